#pragma once
// Checks of the text of an input control: addresses, masks and short hex
// numbers. Each returns non-zero when the control's text has the form and 0
// when it does not; none raises or shows anything. They serve as the custom
// checks of edit constraints ("%s{Z}") and of table columns.
class TControl;

// Four dotted decimal parts 0 to 255 (at most 16 characters).
int IsIPv4Address(TControl* control);
// An IPv4 address whose first part is 224 to 239.
int IsMulticastIPv4Address(TControl* control);
// Exactly 32 hexadecimal digits, no separators.
int IsIPv6HexAddress(TControl* control);
// 32 hexadecimal digits beginning with FF (the multicast prefix ff00::/8).
int IsMulticastIPv6Address(TControl* control);
// Twelve hexadecimal digits, or six groups separated by "-" or "." whose
// first two characters are hexadecimal digits.
int IsMACAddress(TControl* control);
// Group bit set, not the broadcast address, not nearly all zeros; call only
// for a text IsMACAddress accepted.
int IsMulticastMACAddress(TControl* control);
// Group bit clear and not all zeros; call only after IsMACAddress.
int IsUnicastMACAddress(TControl* control);
// A contiguous IPv4 subnet mask other than 0.0.0.0.
int IsSubnetMask(TControl* control);
// Up to four hexadecimal digits (or nothing); when valid the control's text
// becomes exactly four upper-case digits.
int IsHex4(TControl* control);
