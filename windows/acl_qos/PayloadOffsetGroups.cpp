/*
 * Returns the range caption of offset group 0 to 4, and tells a group text that carries a pattern
 * from an empty or all-zero one.
 */
#include "windows/acl_qos/PayloadOffsetGroups.h"

const std::string& PayloadGroupRange(int group) {
    static const std::string ranges[PayloadGroupCount] = {"[0 to 15]", "[16 to 31]", "[32 to 47]", "[48 to 63]",
                                                          "[64 to 79]"};
    return ranges[group];
}

bool CarriesPattern(const std::string& groupText) {
    return !groupText.empty() && groupText != std::string(PayloadGroupDigits, '0');
}
