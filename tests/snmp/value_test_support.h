#pragma once
// Small helpers of the value-conversion tests: a request over a list of
// variables made up on the spot, and the code of a raised exception.
#include <string>
#include <vector>

#include "snmp/MibTypes.h"
#include "snmp/QvSNMPRequest.h"
#include "vcl/SysUtils.h"

namespace valuetest {

struct VarSpec {
    int syntax;
    int access = ACC_READWRITE;
    QvOptionList* options = nullptr;
    const char* getExpr = nullptr;
    const char* setExpr = nullptr;
};

// Variable i gets the OID "1.3.6.1.4.1.99.1.<i+1>".
inline void FillList(QvSNMPRequest& request, const std::vector<VarSpec>& specs,
                     std::uint8_t itemType = MVT_FMV, int keyCount = 0)
{
    std::vector<std::string> oids;
    for (std::size_t i = 0; i < specs.size(); ++i)
        oids.push_back("1.3.6.1.4.1.99.1." + std::to_string(i + 1));
    std::vector<DescriptorRecord> records;
    for (std::size_t i = 0; i < specs.size(); ++i)
        records.push_back({oids[i].c_str(), "v", specs[i].syntax, specs[i].access, specs[i].options,
                           specs[i].getExpr, specs[i].setExpr, nullptr, nullptr, nullptr});
    records.push_back({nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    request.VarList = QvSNMPVarList(records.data(), itemType, keyCount);
}

// The help-context code of the Exception `f` raises; 0 when it raises none.
template <typename F>
int CodeOf(F&& f)
{
    try {
        f();
    } catch (const Exception& e) {
        return e.HelpContext;
    }
    return 0;
}

// Bytes from pairs of hex digits ("00A0FF").
inline std::string Bytes(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

} // namespace valuetest
