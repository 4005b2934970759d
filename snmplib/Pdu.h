#pragma once
#include "snmplib/OctetStr.h"
#include "snmplib/Vb.h"

#include <vector>

// A request's or reply's variable bindings with the error fields and the
// SNMPv3 scope of the request.
class Pdu {
public:
    Pdu() = default;

    Pdu& operator+=(const Vb& vb);
    Pdu& operator+=(Vb&& vb);
    // Copies binding `index` into `vb`; 0, or -1 with an empty binding when out of range.
    int get_vb(Vb& vb, int index) const;
    // Binding `index`; an empty binding when out of range.
    const Vb& get_vb(int index) const;
    int get_vb_count() const { return static_cast<int>(vbs_.size()); }
    void clear_vbs() { vbs_.clear(); }
    // Room for `count` bindings, so that adding them moves none.
    void reserve_vbs(int count) { vbs_.reserve(static_cast<std::size_t>(count > 0 ? count : 0)); }
    const std::vector<Vb>& vbs() const { return vbs_; }
    void set_vbs(std::vector<Vb> vbs) { vbs_ = std::move(vbs); }

    // The agent's error status (1 to 18) or a library status carried by a completion.
    int get_error_status() const { return errorStatus_; }
    int get_error_index() const { return errorIndex_; }
    void set_error_status(int status) { errorStatus_ = status; }
    void set_error_index(int index) { errorIndex_ = index; }

    // 1 no authentication, 2 authentication, 3 authentication and privacy.
    void set_security_level(int level) { securityLevel_ = level; }
    int get_security_level() const { return securityLevel_; }
    void set_context_name(const OctetStr& name) { contextName_ = name; }
    const OctetStr& get_context_name() const { return contextName_; }
    // The bytes as given (a text's characters, not read as hex).
    void set_context_engine_id(const OctetStr& id) { contextEngineId_ = id; }
    const OctetStr& get_context_engine_id() const { return contextEngineId_; }

private:
    std::vector<Vb> vbs_;
    int errorStatus_ = 0;
    int errorIndex_ = 0;
    int securityLevel_ = 1;
    OctetStr contextName_;
    OctetStr contextEngineId_;
};
