/*
 * Before each row of the remote organizational information table reaches the base binder, fills
 * the OUI, subtype and index keys from the instance part of the information column's reply OID.
 * The OUI's three arcs become six upper-case hex digits.
 */
#include "windows/layer2/LldpRemoteOrgInfoRequest2Edits.h"

#include <cstdio>
#include <string>
#include <vector>

#include "vcl/Controls.h"

namespace {

// Key columns of the table: time mark, local port, index, OUI, subtype,
// index; the information column is the one that is read.
enum OrgInfoColumn { oiTimeMark, oiLocalPort, oiIndex, oiOui, oiSubtype, oiInfoIndex, oiInformation };
constexpr std::size_t kOuiOctets = 3;

// Splits at every dot and keeps empty pieces: "1.2" gives {"1", "2"}, and "1." gives {"1", ""}.
std::vector<std::string> Arcs(const std::string& dotted)
{
    std::vector<std::string> arcs;
    std::size_t start = 0;
    while (start <= dotted.size()) {
        const std::size_t dot = dotted.find('.', start);
        arcs.push_back(dotted.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return arcs;
}

}  // namespace

void LldpRemoteOrgInfoRequest2Edits::RowReceived()
{
    QvSNMPVarList& vars = Request.VarList;
    const QvSNMPVar* information = vars.GetVar(oiInformation);
    const std::string& reply = information->currentOid;
    // Only a reply longer than the column OID plus its dot has an instance to read.
    if (reply.size() > information->oid.size() + 1) {
        const std::vector<std::string> arcs = Arcs(reply.substr(information->oid.size() + 1));
        const std::size_t oui = oiOui;
        // Eight arcs are needed: three keys, three OUI octets, the subtype and the index. For
        // example, "0.5.1.10.11.255.3.2" sets the OUI to "0A0BFF", the subtype to "3" and the
        // index to "2".
        if (arcs.size() >= oui + kOuiOctets + 2) {
            std::string hex;
            for (std::size_t k = 0; k < kOuiOctets; ++k) {
                char octet[3];
                std::snprintf(octet, sizeof octet, "%02X", unsigned(std::stoul(arcs[oui + k]) & 0xFF));
                hex += octet;
            }
            vars.GetVar(oiOui)->value = hex;
            vars.GetVar(oiSubtype)->value = arcs[oui + kOuiOctets];
            vars.GetVar(oiInfoIndex)->value = arcs[oui + kOuiOctets + 1];
        }
    }
    // The row is passed on even when the instance was too short to read.
    QvSNMPRequest2Edits::RowReceived();
}

QvSNMPRequest2Edits* LldpRemoteOrgInfoRequest2Edits::Make(TComponent* owner)
{
    return new LldpRemoteOrgInfoRequest2Edits(dynamic_cast<TWinControl*>(owner));
}
