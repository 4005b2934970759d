/*
 * Copies the UDP address into a GenAddress and returns -1 when it is invalid.
 */
#include "snmplib/Target.h"

int SnmpTarget::get_address(GenAddress& out) const
{
    out = GenAddress(address_);
    return address_.valid() ? 0 : -1;
}
