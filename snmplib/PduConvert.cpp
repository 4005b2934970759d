/*
 * Converts between the library's Pdu and net-snmp's netsnmp_pdu. toNetSnmpPdu checks every
 * binding's OID first, then creates a net-snmp PDU and adds each binding through addBinding. For
 * SNMPv3 it also copies the security level, context name and context engine ID. Any failure frees
 * what it built and reports a status instead. copyReply goes the other way, turning each reply
 * variable into a Vb through bindingOf and copying the error status and index; NetSnmpIds and
 * oidOf carry sub-identifiers across the two widths.
 */
#include "snmplib/Address.h"
#include "snmplib/NetSnmpInternal.h"
#include "snmplib/OctetStr.h"
#include "snmplib/Pdu.h"
#include "snmplib/SnmpStatus.h"
#include "snmplib/TimeTicks.h"

#include <algorithm>
#include <vector>

namespace snmplib_detail {
namespace {

// Sub-identifiers in net-snmp's width; on the stack for the usual lengths.
class NetSnmpIds {
public:
    // OIDs of up to MAX_OID_LEN arcs are copied into the fixed array; longer ones go to the
    // vector, and data_ is pointed at whichever holds them.
    explicit NetSnmpIds(const Oid& name)
    {
        const std::vector<uint32_t>& source = name.ids();
        if (source.size() > MAX_OID_LEN) {
            long_.assign(source.begin(), source.end());
            data_ = long_.data();
        } else {
            std::copy(source.begin(), source.end(), short_);
        }
        size_ = source.size();
    }
    oid* data() { return data_; }
    size_t size() const { return size_; }

private:
    oid short_[MAX_OID_LEN];
    std::vector<oid> long_;
    oid* data_ = short_;
    size_t size_ = 0;
};

bool addBinding(netsnmp_pdu* pdu, const Vb& vb)
{
    NetSnmpIds ids(vb.get_oid());
    const SnmpSyntax* value = vb.value();
    const int syntax = vb.get_syntax();
    // A binding with no value or with Null syntax is added as a null variable under its OID.
    if (!value || syntax == SnmpSyntaxCode::Null)
        return snmp_add_null_var(pdu, ids.data(), ids.size()) != nullptr;

    switch (syntax) {
    case SnmpSyntaxCode::Integer32: {
        SnmpInt32 number;
        // Each case assigns the stored value to the type its tag needs and hands net-snmp a
        // pointer to a local copy together with its byte size.
        number = *value;
        long v = number;
        return snmp_pdu_add_variable(pdu, ids.data(), ids.size(), ASN_INTEGER, &v, sizeof v) != nullptr;
    }
    case SnmpSyntaxCode::Counter32:
    case SnmpSyntaxCode::Gauge32:
    case SnmpSyntaxCode::TimeTicks: {
        SnmpUInt32 number;
        number = *value;
        u_long v = number;
        const u_char tag = syntax == SnmpSyntaxCode::Counter32   ? ASN_COUNTER
                           : syntax == SnmpSyntaxCode::Gauge32   ? ASN_GAUGE
                                                                 : ASN_TIMETICKS;
        return snmp_pdu_add_variable(pdu, ids.data(), ids.size(), tag, &v, sizeof v) != nullptr;
    }
    case SnmpSyntaxCode::Counter64: {
        Counter64 number;
        number = *value;
        counter64 v{};
        v.high = number.high();
        v.low = number.low();
        return snmp_pdu_add_variable(pdu, ids.data(), ids.size(), ASN_COUNTER64, &v, sizeof v) != nullptr;
    }
    case SnmpSyntaxCode::OctetString:
    case SnmpSyntaxCode::Opaque: {
        OctetStr octets;
        octets = *value;
        // An empty string still passes a non-null pointer, with length 0.
        static const u_char none = 0;
        const u_char tag = syntax == SnmpSyntaxCode::Opaque ? ASN_OPAQUE : ASN_OCTET_STR;
        return snmp_pdu_add_variable(pdu, ids.data(), ids.size(), tag, octets.len() ? octets.data() : &none,
                                     octets.len()) != nullptr;
    }
    case SnmpSyntaxCode::IpAddress: {
        IpAddress ip;
        ip = *value;
        // An IP address that does not convert to a valid value fails the binding without adding
        // anything.
        return ip.valid() &&
               snmp_pdu_add_variable(pdu, ids.data(), ids.size(), ASN_IPADDRESS, ip.bytes(), 4) != nullptr;
    }
    case SnmpSyntaxCode::ObjectId: {
        Oid target;
        target = *value;
        NetSnmpIds v(target);
        // The value length is in bytes: a three-arc OID passes 3 * sizeof(oid).
        return target.valid() && snmp_pdu_add_variable(pdu, ids.data(), ids.size(), ASN_OBJECT_ID, v.data(),
                                                       v.size() * sizeof(oid)) != nullptr;
    }
    default:
        // A syntax with no case here, such as an exception value, fails the whole conversion.
        return false;
    }
}

// net-snmp's sub-identifiers as an Oid.
Oid oidOf(const oid* ids, size_t count)
{
    uint32_t narrow[MAX_OID_LEN];
    if (count > MAX_OID_LEN) {
        const std::vector<uint32_t> wide(ids, ids + count);
        return Oid(wide.data(), wide.size());
    }
    // Each net-snmp sub-identifier is converted to uint32_t; counts above MAX_OID_LEN use a heap
    // copy instead of the stack array.
    std::copy(ids, ids + count, narrow);
    return Oid(narrow, count);
}

Vb bindingOf(const netsnmp_variable_list* var)
{
    Vb vb(oidOf(var->name, var->name_length));
    switch (var->type) {
    case ASN_INTEGER:
        vb.set_value(SnmpInt32(*var->val.integer));
        break;
    case ASN_OCTET_STR:
        vb.set_value(OctetStr(var->val.string, var->val_len));
        break;
    case ASN_OPAQUE:
        vb.set_value(OctetStr(var->val.string, var->val_len), SnmpSyntaxCode::Opaque);
        break;
    case ASN_OBJECT_ID:
        // val_len is in bytes, so it is divided by sizeof(oid) to get the arc count.
        vb.set_value(oidOf(var->val.objid, var->val_len / sizeof(oid)));
        break;
    case ASN_IPADDRESS: {
        IpAddress ip;
        // Any length other than 4 leaves the address at its default.
        if (var->val_len == 4)
            ip.set_bytes(var->val.string);
        vb.set_value(ip);
        break;
    }
    case ASN_COUNTER:
        vb.set_value(Counter32(static_cast<unsigned long>(*var->val.integer)));
        break;
    case ASN_GAUGE:
        vb.set_value(Gauge32(static_cast<unsigned long>(*var->val.integer)));
        break;
    case ASN_TIMETICKS:
        vb.set_value(TimeTicks(static_cast<unsigned long>(*var->val.integer)));
        break;
    case ASN_COUNTER64:
        vb.set_value(Counter64(var->val.counter64->high, var->val.counter64->low));
        break;
    case SNMP_NOSUCHOBJECT:
        vb.set_syntax(SnmpSyntaxCode::NoSuchObject);
        break;
    case SNMP_NOSUCHINSTANCE:
        vb.set_syntax(SnmpSyntaxCode::NoSuchInstance);
        break;
    case SNMP_ENDOFMIBVIEW:
        vb.set_syntax(SnmpSyntaxCode::EndOfMibView);
        break;
    default:
        // Unknown tags become a null value under the same OID.
        vb.set_null();
        break;
    }
    return vb;
}
}  // namespace

netsnmp_pdu* toNetSnmpPdu(const Pdu& pdu, int command, bool v3, int& status)
{
    status = SnmpStatus::Success;
    for (const Vb& vb : pdu.vbs()) {
        // Checked before the net-snmp PDU is created, so a bad OID returns with nothing to free;
        // OIDs shorter than two arcs are rejected along with invalid ones.
        if (!vb.get_oid().valid() || vb.get_oid().len() < 2) {
            status = SnmpStatus::InvalidOid;
            return nullptr;
        }
    }
    netsnmp_pdu* out = snmp_pdu_create(command);
    if (!out) {
        status = SnmpStatus::ResourceUnavailable;
        return nullptr;
    }
    for (const Vb& vb : pdu.vbs()) {
        if (!addBinding(out, vb)) {
            // The partly filled PDU is freed here, so a null return never leaves net-snmp memory
            // with the caller.
            snmp_free_pdu(out);
            status = SnmpStatus::InvalidPdu;
            return nullptr;
        }
    }
    if (v3) {
        out->securityLevel = pdu.get_security_level();
        const OctetStr& context = pdu.get_context_name();
        if (context.len()) {
            // The context name gets a terminating zero byte; the engine ID below is copied as raw
            // bytes without one.
            out->contextName = static_cast<char*>(malloc(context.len() + 1));
            memcpy(out->contextName, context.data(), context.len());
            out->contextName[context.len()] = 0;
            out->contextNameLen = context.len();
        }
        const OctetStr& engine = pdu.get_context_engine_id();
        if (engine.len()) {
            out->contextEngineID = static_cast<u_char*>(malloc(engine.len()));
            memcpy(out->contextEngineID, engine.data(), engine.len());
            out->contextEngineIDLen = engine.len();
        }
    }
    return out;
}

void copyReply(const netsnmp_pdu* reply, Pdu& pdu)
{
    std::vector<Vb> vbs;
    size_t count = 0;
    for (const netsnmp_variable_list* var = reply->variables; var; var = var->next_variable)
        ++count;
    vbs.reserve(count);
    for (const netsnmp_variable_list* var = reply->variables; var; var = var->next_variable)
        vbs.push_back(bindingOf(var));
    // Replaces all bindings; the Pdu's security level and context fields are left as they were.
    pdu.set_vbs(std::move(vbs));
    pdu.set_error_status(static_cast<int>(reply->errstat));
    pdu.set_error_index(static_cast<int>(reply->errindex));
}

}  // namespace snmplib_detail
