#pragma once
#include "snmplib/Address.h"
#include "snmplib/OctetStr.h"

// Where and how a request goes: agent address, SNMP version, retries and time-out.
class SnmpTarget {
public:
    virtual ~SnmpTarget() = default;
    virtual SnmpTarget* clone() const = 0;

    bool valid() const { return address_.valid(); }
    void set_address(const UdpAddress& address) { address_ = address; }
    const UdpAddress& get_address() const { return address_; }
    int get_address(GenAddress& out) const;

    // 0 SNMPv1, 1 SNMPv2c, 3 SNMPv3.
    void set_version(int version) { version_ = version; }
    int get_version() const { return version_; }
    // Retries after the first try.
    void set_retry(int retries) { retries_ = retries < 0 ? 0 : retries; }
    int get_retry() const { return retries_; }
    // Time-out of one try in hundredths of a second.
    void set_timeout(unsigned long hundredths) { timeout_ = hundredths; }
    unsigned long get_timeout() const { return timeout_; }

protected:
    SnmpTarget() = default;
    explicit SnmpTarget(const UdpAddress& address) : address_(address) {}
    SnmpTarget(const SnmpTarget&) = default;
    SnmpTarget& operator=(const SnmpTarget&) = default;

private:
    UdpAddress address_;
    int version_ = 0;
    int retries_ = 1;
    unsigned long timeout_ = 100;
};

// SNMPv1/v2c target: gets use the read community, sets the write community.
class CTarget : public SnmpTarget {
public:
    CTarget() = default;
    explicit CTarget(const UdpAddress& address) : SnmpTarget(address) {}
    CTarget(const UdpAddress& address, const OctetStr& readCommunity, const OctetStr& writeCommunity)
        : SnmpTarget(address), read_(readCommunity), write_(writeCommunity) {}
    SnmpTarget* clone() const override { return new CTarget(*this); }

    void set_readcommunity(const OctetStr& community) { read_ = community; }
    void set_writecommunity(const OctetStr& community) { write_ = community; }
    const OctetStr& get_readcommunity() const { return read_; }
    const OctetStr& get_writecommunity() const { return write_; }

private:
    OctetStr read_;
    OctetStr write_;
};

// SNMPv3 target: user-based security with a user entered by usmAddUserName.
class UTarget : public SnmpTarget {
public:
    UTarget() { set_version(3); }
    explicit UTarget(const UdpAddress& address) : SnmpTarget(address) { set_version(3); }
    SnmpTarget* clone() const override { return new UTarget(*this); }

    // Kept as given; the user-based security model is the one used.
    void set_security_model(int model) { model_ = model; }
    int get_security_model() const { return model_; }
    void set_security_name(const OctetStr& name) { name_ = name; }
    const OctetStr& get_security_name() const { return name_; }

private:
    int model_ = 3;
    OctetStr name_;
};
