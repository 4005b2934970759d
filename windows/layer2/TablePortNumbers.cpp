/*
 * Splits a table port number into unit and port strings, at 64 ports per unit.
 */
#include "windows/layer2/TablePortNumbers.h"

void UnitAndPortOf(long n, std::string& unit, std::string& port) {
    if (n % 64 != 0) {
        unit = std::to_string(n / 64 + 1);
        port = std::to_string(n % 64);
    } else {
        unit = std::to_string(n / 64);
        port = n == 0 ? "0" : "64";
    }
}
