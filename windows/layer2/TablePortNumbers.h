#pragma once
// Port numbers of the family MIB's port tables: (unit − 1) × 64 + port.
#include <string>

// The unit and the port within it of table port n: 64 is unit 1 port 64,
// 65 unit 2 port 1, and 0 is unit 0 port 0.
void UnitAndPortOf(long n, std::string& unit, std::string& port);
