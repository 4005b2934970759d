#pragma once
// What the dialogs test before a write: that the boxes of the dialogs with
// one check box per object leave something to send (a set without a value
// changes nothing on the switch yet would be reported as done), and the
// numbers the IPv4 and IPv6 route dialogs share.
#include <cctype>
#include <string>

#include "shell/TextChecks.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/Dialogs.h"

namespace layer3 {

// True when a value other than the row's key is still to be sent; otherwise
// says so and sends nothing.
inline bool CheckSomethingToWrite(const QvSNMPVarList& list) {
    const bool table = list.itemType == MVT_FMV || list.itemType == MVT_UMV;
    for (int i = table ? list.keyCount : 0; i < list.GetCount(); ++i)
        if (list.IsWritable(i)) return true;
    ShowMessage(kNothingChecked);
    return false;
}

// A whole decimal number from low to high.
inline bool DecimalIn(const std::string& text, long low, long high) {
    if (text.empty() || text.size() > 9) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    const long value = std::stol(text);
    return value >= low && value <= high;
}

// A route's metric: empty (left out of the write) or 1 to 65535.
inline constexpr const char* kRouteMetricRange = "Metric should between 1-65535";
inline bool RouteMetricHolds(const std::string& metric) {
    return metric.empty() || DecimalIn(metric, 1, 65535);
}

}  // namespace layer3
