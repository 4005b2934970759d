/*
 * Adds bindings to a Pdu and reads them back by index; an out-of-range index gives an empty
 * binding instead of failing.
 */
#include "snmplib/Pdu.h"

Pdu& Pdu::operator+=(const Vb& vb)
{
    vbs_.push_back(vb);
    return *this;
}

Pdu& Pdu::operator+=(Vb&& vb)
{
    vbs_.push_back(std::move(vb));
    return *this;
}

int Pdu::get_vb(Vb& vb, int index) const
{
    if (index < 0 || index >= get_vb_count()) {
        vb = Vb();
        return -1;
    }
    vb = vbs_[static_cast<size_t>(index)];
    return 0;
}

const Vb& Pdu::get_vb(int index) const
{
    // Lives for the whole program, so the returned reference stays usable.
    static const Vb empty;
    if (index < 0 || index >= get_vb_count())
        return empty;
    return vbs_[static_cast<size_t>(index)];
}
