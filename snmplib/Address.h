#pragma once
#include "snmplib/SnmpSyntax.h"

#include <cstdint>
#include <string>

// IPv4 address value; made from a dotted address or a DNS name (resolved at once).
class IpAddress : public SnmpSyntax {
public:
    IpAddress() = default;
    IpAddress(const char* hostOrDotted);
    IpAddress(const std::string& hostOrDotted) : IpAddress(hostOrDotted.c_str()) {}
    IpAddress(const IpAddress& other) = default;

    // Dotted decimal ("10.1.2.3"); empty when invalid.
    const char* get_printable() const override;
    int get_syntax() const override { return SnmpSyntaxCode::IpAddress; }
    SnmpSyntax* clone() const override { return new IpAddress(*this); }
    // Takes an IP address, or an octet string of exactly four bytes; else invalid.
    SnmpSyntax& operator=(const SnmpSyntax& other) override;
    bool valid() const override { return valid_; }

    IpAddress& operator=(const IpAddress& other) = default;
    IpAddress& operator=(const char* hostOrDotted);
    // The four bytes in network order.
    const unsigned char* bytes() const { return bytes_; }
    void set_bytes(const unsigned char* four);

protected:
    bool setHost(const char* hostOrDotted);
    mutable std::string print_;

private:
    unsigned char bytes_[4] = {0, 0, 0, 0};
    bool valid_ = false;
};

// IPv4 address with a UDP port; printed "host/port".
class UdpAddress : public IpAddress {
public:
    UdpAddress() = default;
    // "host", "host/port" or "host:port"; the port is 0 when not given.
    UdpAddress(const char* text);
    UdpAddress(const std::string& text) : UdpAddress(text.c_str()) {}
    UdpAddress(const IpAddress& ip, uint16_t port = 0) : IpAddress(ip), port_(port) {}
    UdpAddress(const UdpAddress& other) = default;

    const char* get_printable() const override;
    SnmpSyntax* clone() const override { return new UdpAddress(*this); }
    using IpAddress::operator=;
    UdpAddress& operator=(const UdpAddress& other) = default;

    void set_port(uint16_t port) { port_ = port; }
    uint16_t get_port() const { return port_; }
    // "a.b.c.d" without the port.
    std::string host_text() const;

private:
    uint16_t port_ = 0;
};

// An address of any kind the library supports: here always an IPv4 UDP address.
class GenAddress : public UdpAddress {
public:
    GenAddress() = default;
    GenAddress(const char* text) : UdpAddress(text) {}
    GenAddress(const std::string& text) : UdpAddress(text) {}
    GenAddress(const UdpAddress& address) : UdpAddress(address) {}
    SnmpSyntax* clone() const override { return new GenAddress(*this); }
    using UdpAddress::operator=;
};
