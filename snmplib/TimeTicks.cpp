#include "snmplib/TimeTicks.h"

// Defined first in the class so that the class's virtual table lives here.
int TimeTicks::get_syntax() const
{
    return SnmpSyntaxCode::TimeTicks;
}

TimeTicks& TimeTicks::operator=(unsigned long hundredths)
{
    setNumber(hundredths);
    return *this;
}
