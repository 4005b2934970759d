/*
 * Publishes the descriptor arrays for 802.1X extensions, MAC-based access, RADIUS and compound
 * authentication as extern names. Each is declared as an array of unknown bound, so code that
 * includes this header cannot take its size with sizeof and has to walk each array to the null-oid
 * record instead.
 */
#pragma once
// Descriptor tables of Oid_macauth (802.1X extensions, MAC-based access, RADIUS and compound
// authentication).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Port access control and authentication
extern const DescriptorRecord CompoundAuthenticationPortTable[];  // 1.3.6.1.4.1.32473.12.3.11.1.1
// CompoundAuthenticationNetworkSettings sits at the parent OID of the other two compound arrays,
// whose bases extend it with .1.1 and .2.1.
extern const DescriptorRecord CompoundAuthenticationNetworkSettings[];  // 1.3.6.1.4.1.32473.12.3.11
extern const DescriptorRecord CompoundAuthenticationGuestVlanTable[];  // 1.3.6.1.4.1.32473.12.3.11.2.1
extern const DescriptorRecord RadiusAccountingSettings[];  // 1.3.6.1.4.1.32473.12.55.1
extern const DescriptorRecord AuthenticationModeSettings[];  // 1.3.6.1.4.1.32473.12.3.1
extern const DescriptorRecord RadiusServerTable[];  // 1.3.6.1.4.1.32473.12.3.2.4.1
extern const DescriptorRecord MbaStateTable[];  // 1.3.6.1.4.1.32473.12.3.6.1.1
extern const DescriptorRecord MbaMacStatisticsTable[];  // 1.3.6.1.4.1.32473.12.3.6.2.1
extern const DescriptorRecord MbaDiagnosticsTable[];  // 1.3.6.1.4.1.32473.12.3.6.3.1
extern const DescriptorRecord MbaSessionInformationTable[];  // 1.3.6.1.4.1.32473.12.3.6.4.1
// MbaGlobalSettings, MbaGuestVlanSettings, MbaGuestVlanDelete, MbaGuestVlanName and MbaInformation
// all carry the same base 1.3.6.1.4.1.32473.12.35.1, so the base alone does not tell these five
// arrays apart and they are reached by name.
extern const DescriptorRecord MbaGlobalSettings[];  // 1.3.6.1.4.1.32473.12.35.1
extern const DescriptorRecord MbaGuestVlanSettings[];  // 1.3.6.1.4.1.32473.12.35.1
extern const DescriptorRecord MbaGuestVlanDelete[];  // 1.3.6.1.4.1.32473.12.35.1
extern const DescriptorRecord MbaGuestVlanName[];  // 1.3.6.1.4.1.32473.12.35.1
extern const DescriptorRecord MbaAuthenticationInformationTable[];  // 1.3.6.1.4.1.32473.12.35.2.1.1
extern const DescriptorRecord MbaPortTable[];  // 1.3.6.1.4.1.32473.12.35.3.1.1
extern const DescriptorRecord MbaDatabaseTable[];  // 1.3.6.1.4.1.32473.12.35.4.1.1
extern const DescriptorRecord MbaInformation[];  // 1.3.6.1.4.1.32473.12.35.1
extern const DescriptorRecord RadiusCommand[];  // 1.3.6.1.4.1.32473.12.3.7
extern const DescriptorRecord PaeAuthenticatorSettings[];  // 1.3.6.1.4.1.32473.12.3.10
extern const DescriptorRecord PaeAuthenticatorConfigurationTable[];  // 1.3.6.1.4.1.32473.12.3.10.3.1
extern const DescriptorRecord PaeAuthenticatorStateTable[];  // 1.3.6.1.4.1.32473.12.3.10.4.1
extern const DescriptorRecord MacBasedPaePortSettings[];  // 1.3.6.1.4.1.32473.12.3.9.1.1
extern const DescriptorRecord MacBasedAuthenticationPortSettings[];  // 1.3.6.1.4.1.32473.12.3.8.1.1
