/*
 * Checks the integer, text and date conversions of the SysUtils layer. Integer parsing takes
 * decimal and hex forms and throws EConvertError with a fixed message. The case and trim helpers
 * change only ASCII. FloatToStr writes 15 significant digits. Dates are day counts from 30 Dec
 * 1899, with the time of day as the fraction, and FormatDateTime and StrToDateTime read each
 * other's output. The float and date tests run in the NonEnglishLocale fixture, which puts the C
 * locale into German when it can, so that a result that must not follow the locale meets a printf
 * that would write a decimal comma.
 */
#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "test_support.h"
#include "vcl/SysUtils.h"

// Both "$" and "0x" mark hex, so "$1F" and "0x1f" both give 31, and leading spaces and zeros are
// allowed. The lowest int is written -2147483647 - 1 because the literal 2147483648 does not fit
// an int.
TEST(SysUtilsIntegers, StrToIntReadsDecimalAndHexForms) {
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},     {"42", 42},       {"-42", -42},   {"+7", 7},     {"  12", 12}, {"007", 7},
        {"$1F", 31},  {"0x1f", 31},     {"-$10", -16},  {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    EXPECT_EQ(StrToInt64("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(StrToInt64("9223372036854775807"), INT64_MAX);
}

// Every text here must throw EConvertError and must make StrToIntDef return its default. Trailing
// or inner spaces fail though leading ones pass, a bare sign or prefix fails, and one past either
// end of the int range fails.
TEST(SysUtilsIntegers, StrToIntRejectsWhatIsNoInteger) {
    for (const char* text : {"", " ", "abc", "12a", "1 2", "12 ", "-", "$", "0x", "1.5", "2147483648",
                             "-2147483649", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& e) {
            // The message quotes the text as given, so an empty input reads "'' is not a valid
            // integer value".
            EXPECT_EQ(e.Message, "'" + std::string(text) + "' is not a valid integer value");
            // what() must give the same text as Message, so a handler that catches std::exception
            // sees the same words.
            EXPECT_STREQ(e.what(), e.Message.c_str());
        }
        EXPECT_EQ(StrToIntDef(text, -5), -5) << text;
    }
    // One past INT64_MAX must throw rather than wrap.
    EXPECT_THROW(StrToInt64("9223372036854775808"), EConvertError);
    EXPECT_EQ(StrToIntDef("17", -5), 17);
    EXPECT_EQ(IntToStr(-1234567890123LL), "-1234567890123");
}

TEST(SysUtilsTexts, CaseTrimAndCompare) {
    // Only ASCII letters change case: the byte 0xE4 stays as it is in UpperCase.
    EXPECT_EQ(UpperCase("abc-XYZ \xe4"), "ABC-XYZ \xe4");
    EXPECT_EQ(LowerCase("ABC-xyz"), "abc-xyz");
    // Trim strips whitespace and control bytes at both ends, here the tab, CR, LF and the trailing
    // \x01, but keeps the inner space.
    EXPECT_EQ(Trim(" \t\r\n a b \x01"), "a b");
    EXPECT_EQ(TrimLeft("  a  "), "a  ");
    EXPECT_EQ(TrimRight("  a  "), "  a");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("\xa0x\xa0"), "\xa0x\xa0");  // bytes above 127 are text
    EXPECT_EQ(AnsiCompareText("Enabled", "ENABLED"), 0);
    EXPECT_LT(AnsiCompareText("abc", "ABD"), 0);
    EXPECT_GT(AnsiCompareText("b", "A"), 0);
    // AnsiCompareStr tells case apart, unlike AnsiCompareText and SameText.
    EXPECT_NE(AnsiCompareStr("a", "A"), 0);
    EXPECT_TRUE(SameText("Ok", "oK"));
}

namespace {

// Runs its tests under a German locale (decimal comma, other date order),
// building one with localedef when the system has none.
class NonEnglishLocale : public testing::Test {
protected:
    // Tries the system's German locale first. If it is absent, the fixture compiles one with
    // localedef into the run's temporary folder and points LOCPATH there before trying again.
    static void SetUpTestSuite() {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            const std::string dir = kvxtest::tempDir() + "/locales";
            std::filesystem::create_directories(dir);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + dir + "/de_DE.UTF-8' >/dev/null 2>&1";
            if (std::system(command.c_str()) == 0) {
                setenv("LOCPATH", dir.c_str(), 1);
                std::setlocale(LC_ALL, "de_DE.UTF-8");
            }
        }
        // Tests the locale actually in force by printing 1.5. Only "1,5" counts as German;
        // otherwise the suite falls back to C.UTF-8 and still runs, just without a decimal comma
        // to guard against.
        char probe[16];
        std::snprintf(probe, sizeof probe, "%.1f", 1.5);
        german = std::string(probe) == "1,5";
        if (!german) std::setlocale(LC_ALL, "C.UTF-8");
    }
    // Puts back the C locale, so later suites in the same program do not run under German.
    static void TearDownTestSuite() { std::setlocale(LC_ALL, "C"); }
    void SetUp() override {
        if (!german) std::printf("note: no German locale here; running under C.UTF-8\n");
    }

    // Static because SetUpTestSuite is static and runs once for all the suite's tests; SetUp only
    // reads it.
    static bool german;
};

bool NonEnglishLocale::german = false;

}  // namespace

// Fifteen significant digits. Pi prints as 3.14159265358979, 2/3 rounds up its last digit to
// ...667, and 0.1 + 0.2 rounds to 0.3. Exponent form starts below 1E-5 and at 1E15, so
// 999999999999999.9, rounded to 15 digits, becomes 1E15. The point is a dot under either locale.
TEST_F(NonEnglishLocale, FloatToStrUses15DigitsAndAPoint) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {4094, "4094"},
        {0.1, "0.1"},
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {3.141592653589793, "3.14159265358979"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.25e20, "1.25E20"},
        {4294967296.0, "4294967296"},
        {45001.5, "45001.5"},
        {0.1 + 0.2, "0.3"},
        {999999999999999.9, "1E15"},
    };
    for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
    // Infinities and NaN are written in capitals, with a minus sign for negative infinity.
    EXPECT_EQ(FloatToStr(INFINITY), "INF");
    EXPECT_EQ(FloatToStr(-INFINITY), "-INF");
    EXPECT_EQ(FloatToStr(NAN), "NAN");
}

// Day 0 is 30 Dec 1899, so 1 Jan 1900 is day 2 and a day before the epoch is -1. A time is a
// fraction of a day: 12:00 is 0.5 and 06:00 is 0.25.
TEST_F(NonEnglishLocale, DatesEncodeAndDecodeAroundTheEpoch) {
    EXPECT_EQ(EncodeDate(1899, 12, 30), 0);
    EXPECT_EQ(EncodeDate(1900, 1, 1), 2);
    EXPECT_EQ(EncodeDate(2024, 2, 29), 45351);
    EXPECT_EQ(EncodeDate(1899, 12, 29), -1);
    EXPECT_DOUBLE_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_DOUBLE_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    // Each date must throw: 29 Feb in the common year 2023, month 13 and month 0, 31 April, and
    // year 0.
    for (auto bad : {std::array<int, 3>{2023, 2, 29}, {2024, 13, 1}, {2024, 0, 1}, {2024, 4, 31}, {0, 1, 1}}) {
        EXPECT_THROW(EncodeDate(static_cast<std::uint16_t>(bad[0]), static_cast<std::uint16_t>(bad[1]),
                                static_cast<std::uint16_t>(bad[2])),
                     EConvertError);
    }
    EXPECT_THROW(EncodeTime(24, 0, 0, 0), EConvertError);
    EXPECT_THROW(EncodeTime(0, 60, 0, 0), EConvertError);
    // Milliseconds run from 0 to 999, as minutes run to 59 and hours to 23.
    EXPECT_THROW(EncodeTime(0, 0, 0, 1000), EConvertError);

    std::uint16_t y, m, d, h, n, s, ms;
    // The last millisecond of a leap day must decode back to 29 Feb 23:59:59.999, not roll over
    // into 1 March.
    const TDateTime value = EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 59, 999);
    DecodeDate(value, y, m, d);
    DecodeTime(value, h, n, s, ms);
    EXPECT_EQ((std::array<int, 7>{y, m, d, h, n, s, ms}), (std::array<int, 7>{2024, 2, 29, 23, 59, 59, 999}));
    // Before the epoch the time of day still counts forward: -1.25 is 29 Dec 1899 06:00.
    DecodeDate(-1.25, y, m, d);
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ((std::array<int, 5>{y, m, d, h, n}), (std::array<int, 5>{1899, 12, 29, 6, 0}));
}

TEST_F(NonEnglishLocale, FormatDateTimeWritesTheGivenSeparators) {
    const TDateTime value = EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 45);
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", value), "2024/03/05 07:08:09");
    EXPECT_EQ(FormatDateTime("hh:nn:ss", value), "07:08:09");
    EXPECT_EQ(FormatDateTime("hh:mm", value), "07:08");  // m after h is minutes
    EXPECT_EQ(FormatDateTime("d.m.yy", value), "5.3.24");
    // zzz writes milliseconds as three digits, so 45 ms shows as 045.
    EXPECT_EQ(FormatDateTime("hh:nn:ss.zzz", value), "07:08:09.045");
    // Text in single or double quotes is copied as it stands, and a single quote inside double
    // quotes is kept.
    EXPECT_EQ(FormatDateTime("'at' hh \"o'clock\"", value), "at 07 o'clock");
    // Month names come out in English although the locale is German.
    EXPECT_EQ(FormatDateTime("mmm mmmm", value), "Mar March");
    // A time a hair before midnight rounds to the next day, not to 24:00.
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", EncodeDate(2024, 12, 31) + 0.99999999999),
              "2025/01/01 00:00:00");
}

TEST_F(NonEnglishLocale, StrToDateTimeReadsWhatFormatDateTimeWrote) {
    const TDateTime now = Now();
    const std::string text = FormatDateTime("yyyy/mm/dd hh:nn:ss", now);
    const TDateTime back = StrToDateTime(text);
    EXPECT_EQ(FormatDateTime("yyyy/mm/dd hh:nn:ss", back), text);
    // The text drops the milliseconds, so the round trip may lose less than a second, which is
    // 1/86400 of a day.
    EXPECT_LT(std::fabs(back - now), 1.0 / 86400);

    const struct {
        const char* text;
        TDateTime value;
    } cases[] = {
        {"2024/03/05 07:08:09", EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 9, 0)},
        {" 2024-3-5 7:08 ", EncodeDate(2024, 3, 5) + EncodeTime(7, 8, 0, 0)},
        {"2024.03.05", EncodeDate(2024, 3, 5)},
        {"1899/12/29 06:00:00", -1.25},
        {"23:59:59.5", EncodeTime(23, 59, 59, 500)},
        {"2000/01/01 00:00:00.123", EncodeDate(2000, 1, 1) + EncodeTime(0, 0, 0, 123)},
    };
    // The parser takes '/', '-' or '.' between date parts, one-digit fields, surrounding spaces, a
    // time with no date, and fractional seconds.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToDateTime(c.text), c.value) << c.text;

    // Each must throw: 30 Feb, mixed separators, day-first order, hour 25, trailing characters, a
    // time run into the date with no space, minute 60, and a word.
    for (const char* bad : {"", "2024/02/30", "2024/03-05", "05.03.2024", "2024/03/05 25:00:00", "2024/03/05x",
                            "2024/03/0507:08:09", "12:60", "now"}) {
        try {
            StrToDateTime(bad);
            ADD_FAILURE() << "accepted '" << bad << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message, "'" + std::string(bad) + "' is not a valid date and time");
        }
    }
}
