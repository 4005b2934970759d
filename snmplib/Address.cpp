/*
 * Holds IPv4 and IPv4-plus-UDP-port address values that can be made from dotted text, a host name
 * or an "address/port" string. IpAddress keeps four bytes in network order and a valid flag, and
 * every way of setting it clears both first. UdpAddress parses its text and hands the host part to
 * IpAddress::setHost. Printing fills the mutable print_ buffer, which the base and derived classes
 * share.
 */
#include "snmplib/Address.h"

#include "snmplib/OctetStr.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

IpAddress::IpAddress(const char* hostOrDotted)
{
    setHost(hostOrDotted);
}

bool IpAddress::setHost(const char* hostOrDotted)
{
    // Resetting first means that any failed parse leaves an invalid, all-zero address.
    valid_ = false;
    std::memset(bytes_, 0, sizeof bytes_);
    if (!hostOrDotted || !*hostOrDotted)
        return false;
    in_addr parsed{};
    // Dotted text is tried first. Only text that is not a dotted IPv4 address goes to getaddrinfo,
    // which is limited to IPv4 datagram results, and the first result found is used.
    if (inet_pton(AF_INET, hostOrDotted, &parsed) == 1) {
        std::memcpy(bytes_, &parsed, 4);
        valid_ = true;
        return true;
    }
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(hostOrDotted, nullptr, &hints, &found) != 0 || !found)
        return false;
    const auto* sin = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    std::memcpy(bytes_, &sin->sin_addr, 4);
    freeaddrinfo(found);
    valid_ = true;
    return true;
}

const char* IpAddress::get_printable() const
{
    print_.clear();
    if (valid_)
        for (int i = 0; i < 4; ++i)
            print_ += (i ? "." : "") + std::to_string(bytes_[i]);
    return print_.c_str();
}

SnmpSyntax& IpAddress::operator=(const SnmpSyntax& other)
{
    if (this == &other)
        return *this;
    valid_ = false;
    std::memset(bytes_, 0, sizeof bytes_);
    if (!other.valid())
        return *this;
    // This also matches UdpAddress and GenAddress, though only their four bytes are taken. An
    // octet string is taken only at exactly four bytes, copied as they stand.
    if (auto* ip = dynamic_cast<const IpAddress*>(&other)) {
        std::memcpy(bytes_, ip->bytes_, 4);
        valid_ = true;
    } else if (auto* octets = dynamic_cast<const OctetStr*>(&other); octets && octets->len() == 4) {
        std::memcpy(bytes_, octets->data(), 4);
        valid_ = true;
    }
    return *this;
}

IpAddress& IpAddress::operator=(const char* hostOrDotted)
{
    setHost(hostOrDotted);
    return *this;
}

void IpAddress::set_bytes(const unsigned char* four)
{
    std::memcpy(bytes_, four, 4);
    valid_ = true;
}

UdpAddress::UdpAddress(const char* text)
{
    if (!text)
        return;
    std::string host = text;
    const size_t sep = host.find_first_of("/:");
    if (sep != std::string::npos) {
        const std::string portText = host.substr(sep + 1);
        char* end = nullptr;
        const unsigned long port = std::strtoul(portText.c_str(), &end, 10);
        host.resize(sep);
        if (portText.empty() || *end || port > 65535)
            return;  // stays invalid
        port_ = static_cast<uint16_t>(port);
    }
    setHost(host.c_str());
}

std::string UdpAddress::host_text() const
{
    return IpAddress::get_printable();
}

const char* UdpAddress::get_printable() const
{
    std::string text = host_text();
    if (valid())
        text += "/" + std::to_string(port_);
    print_ = text;
    return print_.c_str();
}
