#pragma once
// An RFC 2579 DateAndTime as its eleven packed bytes. The year is in host
// order in memory and in network order on the wire; SwapYearBytes converts.
#include <cstdint>
#include <string>

#pragma pack(push, 1)
struct QvDateTime {
    std::uint16_t year;
    std::uint8_t month;
    std::uint8_t day;
    std::uint8_t hour;
    std::uint8_t minutes;
    std::uint8_t seconds;
    std::uint8_t deciSeconds;
    char utcDirection;  // '+' or '-'
    std::uint8_t utcHours;
    std::uint8_t utcMinutes;

    // The local date and time now, tenths 0, zone "+0:0".
    QvDateTime();
    // Reads "y-m-d,h:m:s.d" with an optional ",+h:m" or ",-h:m"; a field the
    // text does not supply is 0.
    explicit QvDateTime(const std::string& text);

    // "y-m-d,h:m:s.d", plus ",±h:m" when the zone is not zero.
    std::string ToText() const;
    void SwapYearBytes();

    // The eleven bytes as they lie in memory, and back.
    std::string Bytes() const;
    static QvDateTime FromBytes(const unsigned char* bytes, std::size_t count);
};
#pragma pack(pop)

static_assert(sizeof(QvDateTime) == 11, "DateAndTime is eleven bytes");
