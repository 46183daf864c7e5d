// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Number text: parsing, the general and fixed forms, whole-number rounding,
// powers and the narrowing to double, with the decimal separator passed
// explicitly by every test.

#include "numtext.h"
#include "fishing_types.h"
#include "fpenv.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace squamora {
namespace {

// Pins the number routines to exact texts, exact extended values and exact error messages, mostly
// through tables of cases that a loop runs. The parsing tests compare the message caught by
// ConvertErrorMessage with the one built by ConversionMessage. The arithmetic tests also read the
// floating-point status flags, which belong to the thread and would otherwise carry over from one
// operation to the next.
constexpr Extended kOneThird = 1.0L / 3.0L;

// The number texts under the decimal comma, which each call is given.
class CommaSeparator : public ::testing::Test {};
constexpr char kComma = ',';

// Joins std::string values, so a text with a NUL byte inside appears in the expected message at
// its full length.
std::string ConversionMessage(const std::string& text) {
    return "'" + text + "' ist kein gültiger Gleitkommawert";
}

// Runs the call and returns the message of the EConvertError it raises.
template <typename Call>
std::string ConvertErrorMessage(Call call) {
    try {
        call();
    } catch (const EConvertError& error) {
        return error.Message();
    }
    // Differs from every text ConversionMessage can build, so a call that wrongly succeeds shows
    // up as a mismatch. Exceptions of other types are not caught above and fail the test by
    // themselves.
    return "(no EConvertError)";
}

struct ParseCase {
    std::string text;
    Extended value;
};

// Digits may be missing on either side of the separator, or on both: "," is 0. An exponent mark
// without digits counts as exponent 0, and leading zeros in the exponent do not matter however
// many there are. "-,25e1" is -0.25 × 10 = -2.5. A value too small for the format, as in the last
// case, becomes 0 without an error.
TEST_F(CommaSeparator, AcceptsNumberTexts) {
    const ParseCase cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-12", -12},
        {"12,5", 12.5L},
        {",5", 0.5L},
        {"12,", 12},
        {",", 0},
        {"1E3", 1000},
        {"1e+3", 1000},
        {"1,5E-2", 0.015L},
        {"1E", 1},
        {"  12  ", 12},
        {"1E0005", 100000},
        {"-,25e1", -2.5L},
        {"007", 7},
        {"1E" + std::string(1000, '0'), 1},
        {"1E" + std::string(1000, '0') + "5", 100000},
        {"0," + std::string(10000, '0') + "1", 0},
    };
    for (const auto& c : cases) {
        // Compares exactly, with no tolerance, so the expected values need the L suffix wherever
        // the decimal has no exact binary form: 0.015 as a double would differ from 0.015L.
        EXPECT_EQ(StrToFloat(c.text, kComma), c.value) << c.text;
    }
}

// Looks at the sign bit because -0 compares equal to 0. "-1E-4999" lies below the smallest
// subnormal and becomes zero, yet keeps its minus.
TEST_F(CommaSeparator, KeepsTheSignOfMinusZero) {
    EXPECT_TRUE(std::signbit(StrToFloat("-0", kComma)));
    EXPECT_TRUE(std::signbit(StrToFloat("-1E-4999", kComma)));
    EXPECT_FALSE(std::signbit(StrToFloat("0", kComma)));
}

// Blanks are skipped at the ends only, and a tab is not a blank. The exponent has a limit of its
// own: "1E-4999" parses in the test above, while "1E-5000" is refused although both lie below the
// smallest subnormal. "1E4933" fails because the largest extended value is about 1.19E4932. The
// text with a NUL is given its length, 3, and its literal is split because "\02" would be read as
// one octal escape.
TEST_F(CommaSeparator, RejectsTextsThatAreNoNumbers) {
    const std::string cases[] = {
        "",
        "   ",
        "+",
        "-",
        "12.5",
        "1.000",
        "1.000,5",
        "1 2",
        "- 12",
        "\t12",
        "0x10",
        "E5",
        "1E4933",
        "1E5000",
        "1E+5000",
        "1E-5000",
        "12\xff",
        std::string("1\0"
                    "2",
                    3),
        "1E-+5",
        "++1",
        "1E3,5",
        "1,2,3",
        "\xc3\xa4",
        std::string(10000, '9'),
        "1E" + std::string(1000, '9'),
    };
    for (const auto& text : cases) {
        EXPECT_EQ(ConvertErrorMessage([&] { StrToFloat(text, kComma); }), ConversionMessage(text))
            << "text of " << text.size() << " bytes";
    }
}

// The message quotes the text with its blanks, although parsing skips them, and a "%s" in the text
// must not be taken for a format directive.
TEST_F(CommaSeparator, ConversionMessageHoldsTheWholeTextUnchanged) {
    EXPECT_EQ(ConvertErrorMessage([] { StrToFloat(" 12.5 ", kComma); }),
              "' 12.5 ' ist kein gültiger Gleitkommawert");
    EXPECT_EQ(ConvertErrorMessage([] { StrToFloat("100%s", kComma); }),
              "'100%s' ist kein gültiger Gleitkommawert");
}

// The two ends behave differently: too large is an error, too small becomes zero. 1E400 fits the
// extended format and fails only on narrowing to double. 1E-4940 lies below LDBL_MIN, about
// 3.36E-4932, but above the smallest subnormal, about 3.6E-4951; 1E-4960 lies below both.
TEST_F(CommaSeparator, ExtendedRangeBoundsTheParse) {
    const Extended large = StrToFloat("1E400", kComma);
    EXPECT_GT(large, 1e399L);
    EXPECT_THROW(ToDouble(large), EOverflow);
    EXPECT_EQ(ToDouble(StrToFloat("1E-400", kComma)), 0.0);
    EXPECT_GT(StrToFloat("1E-4940", kComma), 0.0L);  // subnormal, no failure
    EXPECT_EQ(StrToFloat("1E-4960", kComma), 0.0L);
    EXPECT_GT(StrToFloat("1,1E4932", kComma), 1e4932L);
}

TEST_F(CommaSeparator, ThousandsOfDecimalsStillGiveTheValueTheTextDenotes) {
    // 10^300 × 10^−4999, written with 121 decimals: the scaling of the
    // accumulated 10^421 would need the factor 10^5120.
    const std::string text = "1" + std::string(300, '0') + "," + std::string(121, '0') + "E-4999";
    EXPECT_EQ(StrToFloat(text, kComma), 1e-4699L);
    // The 4200 sevens alone make a number near 7.8E4199, which fits, but the 5200 decimals call
    // for a scaling by 10^5200, which does not fit in one factor. The last check of this test has
    // 5100 sevens, near 7.8E5099, and fails although the value denoted is only about 7.8E-101.
    const std::string decimals = "0," + std::string(1000, '0') + std::string(4200, '7');
    EXPECT_EQ(StrToFloat(decimals, kComma), 7.777777777777777777777777777e-1001L);
    EXPECT_EQ(StrToFloat("-" + decimals, kComma), -7.777777777777777777777777777e-1001L);
    // The digits themselves still have to fit the extended range.
    EXPECT_THROW(StrToFloat("0," + std::string(100, '0') + std::string(5100, '7'), kComma), EConvertError);
}

TEST_F(CommaSeparator, EachDigitStepRoundsOnItsOwn) {
    // value × 10 and + digit round separately: for these 21 digits the
    // result lies one unit in the last place below the nearest extended value.
    const Extended nearest = 945807302157368193036.0L;
    EXPECT_EQ(nearest, 0xcd16da28d751e9c0p6L);
    // Written in hexadecimal because a decimal literal would be rounded to the nearest value. Here
    // one unit in the last place is 2^6 = 64, so e9bf instead of e9c0 means 64 less.
    EXPECT_EQ(StrToFloat("945807302157368193036", kComma), 0xcd16da28d751e9bfp6L);
}

// The separator counts for one call only, and the other character is then no part of a number, not
// a thousands mark.
TEST_F(CommaSeparator, SeparatorChangeSwitchesWhatParses) {
    EXPECT_EQ(StrToFloat("1,5", kComma), 1.5L);
    EXPECT_THROW(StrToFloat("1,5", '.'), EConvertError);
    EXPECT_EQ(StrToFloat("1.5", '.'), 1.5L);
    EXPECT_EQ(FloatToStr(1.5L, '.'), "1.5");
    EXPECT_EQ(Format('.', "%f", 0.759), "0.76");
}

// A literal without L is a double before it is widened to value, so 2.675 arrives as the double
// just below 2.675, and the expected text depends on that.
struct TextCase {
    Extended value;
    std::string text;
};

// The form keeps 15 significant digits and switches to an exponent below 0.0001 and from 1E15 on.
// Halves go away from zero: 1234567890123445 ends on a 5 after 15 digits and gives ...345, where
// rounding to even would give ...344. Rounding comes before the choice of form, so
// 999999999999999.5 turns into 1E15. Minus zero and the smallest subnormal both show as "0".
TEST_F(CommaSeparator, GeneralForm) {
    const TextCase cases[] = {
        {0, "0"},
        {-0.0L, "0"},
        {123, "123"},
        {1.5, "1,5"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {-0.25, "-0,25"},
        {1.17, "1,17"},
        {1.2, "1,2"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {1234567890123456, "1,23456789012346E15"},
        {1234567890123445, "1,23456789012345E15"},
        {1.5e20, "1,5E20"},
        {9223372036854774784.0, "9,22337203685477E18"},
        {999999999999999.5L, "1E15"},
        {0.1L, "0,1"},
        {1.0L / 3, "0,333333333333333"},
        {-2.0L / 3, "-0,666666666666667"},
        {1e-300, "1E-300"},
        {1.75e300, "1,75E300"},
        {LDBL_TRUE_MIN, "0"},
        {LDBL_MIN, "3,36210314311209E-4932"},
        {LDBL_MAX, "1,18973149535723E4932"},
        {100, "100"},
        {10.5, "10,5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FloatToStr(c.value, kComma), c.text);
    }
}

TEST_F(CommaSeparator, WholeNumbersBelowTenToTheFifteenKeepAllTheirDigits) {
    std::mt19937_64 random(20261216);
    std::uniform_int_distribution<std::int64_t> numbers(0, 999999999999999);
    for (int i = 0; i < 100000; ++i) {
        // The first thousand rounds cover 0 to 999 without gaps; after that the numbers are
        // random, from a fixed seed so that a failure can be repeated.
        const std::int64_t n = i < 1000 ? i : numbers(random);
        ASSERT_EQ(FloatToStr(static_cast<Extended>(n), kComma), std::to_string(n));
    }
    EXPECT_EQ(FloatToStr(999999999999999.0L, kComma), "999999999999999");
}

// Two decimals, halves away from zero: 0.125 is an exact tie and gives 0,13, while the double
// 2.675 lies just below its tie and gives 2,67. A result that rounds to zero loses its minus. From
// 1E18 on the text changes to an exponent, with up to 18 significant digits instead of the general
// form's 15.
TEST_F(CommaSeparator, FixedForm) {
    const TextCase cases[] = {
        {1.166, "1,17"},     {0.759, "0,76"},
        {1.6, "1,60"},       {1.2, "1,20"},
        {0.125, "0,13"},     {-0.125, "-0,13"},
        {2.675, "2,67"},     {9.995, "9,99"},
        {0.999, "1,00"},     {0.005, "0,01"},
        {-0.004, "0,00"},    {0, "0,00"},
        {-0.0L, "0,00"},     {1234, "1234,00"},
        {0.0049, "0,00"},    {0.04, "0,04"},
        {99.995L, "100,00"}, {1e17L, "100000000000000000,00"},
        {1e18L, "1E18"},     {123456789012345678901.0L, "1,23456789012345679E20"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Format(kComma, "%f", c.value), c.text);
    }
}

// An inserted text is not scanned again, so its own "%s" stays as it is. An unknown directive or a
// missing argument raises std::invalid_argument.
TEST_F(CommaSeparator, FormatInsertsTextsUnchanged) {
    EXPECT_EQ(Format(kComma, "%s=%f", "Aal", 0.759), "Aal=0,76");
    EXPECT_EQ(Format("Zahl : %s", std::string("50%s\r\n")), "Zahl : 50%s\r\n");
    EXPECT_EQ(Format("100%%"), "100%");
    EXPECT_THROW(Format("%d", 1.0), std::invalid_argument);
    EXPECT_THROW(Format("%s"), std::invalid_argument);
    // A number in the fixed form needs a separator, which this form lacks.
    EXPECT_THROW(Format("%f", 1.0), std::invalid_argument);
}

// The number a field shows is the one its text reads back as, to the last
// bit, without the text: for round and odd values, every magnitude, and
// under either separator.
TEST(GeneralFormValue, IsWhatTheGeneralFormReadsBackAs) {
    std::vector<Extended> values = {0,
                                    -0.0L,
                                    1.17,
                                    0.22,
                                    1.2,
                                    1.0L / 3,
                                    -2.0L / 3,
                                    1e15,
                                    1234567890123456,
                                    999999999999999.5L,
                                    1e-300,
                                    1.75e300,
                                    LDBL_MIN,
                                    LDBL_MAX,
                                    DBL_MAX,
                                    DBL_TRUE_MIN,
                                    0.0001,
                                    0.00001,
                                    9223372036854774784.0};
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> mantissa(1, 10);
    // The factor stays below 10, so the largest product is under 1E308 and within DBL_MAX; at the
    // low end the products become subnormal doubles.
    std::uniform_int_distribution<int> exponent(-320, 307);  // below the double limit
    for (int i = 0; i < 20000; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        values.push_back(i % 2 ? -value : value);
    }
    for (const char separator : {',', '.'}) {
        for (const Extended value : values) {
            const Extended readBack = StrToFloat(FloatToStr(value, separator), separator);
            const Extended shown = GeneralFormValue(value);
            ASSERT_EQ(shown, readBack) << FloatToStr(value, '.');
            // Equality cannot tell the zeros apart. Minus zero is written as "0" and reads back as
            // plus zero, so GeneralFormValue has to drop the sign as well.
            ASSERT_EQ(std::signbit(shown), std::signbit(readBack)) << FloatToStr(value, '.');
        }
    }
    // A 15-digit factor of the settings file is carried as the 15 digits shown.
    EXPECT_EQ(GeneralFormValue(1.1234567890123456789L), StrToFloat("1.12345678901235", '.'));
    // Widened, the double 1.17 is not the extended value nearest to 1.17. Going through the 15
    // digits gives that nearest value, and narrowing it returns the same double.
    EXPECT_EQ(ToDouble(GeneralFormValue(1.17)), 1.17);
    EXPECT_TRUE(std::isinf(GeneralFormValue(HUGE_VALL)));
    EXPECT_TRUE(std::isnan(GeneralFormValue(NAN)));
}

struct RoundCase {
    double value;
    double rounded;
};

// Negative halves show the rule best: -12 becomes -11.5 and then -11, and -1.6 becomes -1.1 and
// then -1. The sum needs extended precision: as doubles, 0.49999999999999994 + 0.5 would round up
// to 1, and 4503599627370497 + 0.5 to the next even number.
TEST(SimpleRoundTo, AddsOneHalfAndDropsTheFractionTowardZero) {
    const RoundCase cases[] = {
        {2.5, 3},
        {0.5, 1},
        {0.49, 0},
        {748.8, 749},
        {-12, -11},
        {-2.5, -2},
        {-1.6, -1},
        {-0.6, 0},
        {-0.4, 0},
        {0.49999999999999994, 0},  // + 0.5 is exact in extended precision
        {4503599627370497.0, 4503599627370497.0},
        {9223372036854774784.0, 9223372036854774784.0},
        {-9223372036854775808.0, -9223372036854775808.0},
        {1e-320, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SimpleRoundTo(c.value, 0), c.rounded) << c.value;
    }
}

// The first two cases are the nearest doubles outside the range: 2^63 itself, and the one just
// below -2^63, which the test above still accepts.
TEST(SimpleRoundTo, OutsideTheSigned64BitRangeIsAnInvalidOperation) {
    const double cases[] = {9223372036854775808.0, -9223372036854777856.0, 1e300, -1e300, HUGE_VAL,
                            std::nan("")};
    for (const double value : cases) {
        EXPECT_THROW(SimpleRoundTo(value, 0), EInvalidOp) << value;
        // The failure must not leave its status flag behind, or a later check would report it
        // again. Inexact is left out because ordinary rounding sets it.
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
    }
}

// A positive digit counts places left of the decimal separator: 1250 / 100 + 0.5 = 13, which gives
// 1300. With -2, 1.2345 becomes 123.95, then 123, then 1.23; hundredths are not exact in binary,
// hence the comparison with tolerance.
TEST(SimpleRoundTo, OtherDigitsRoundToTheirPowerOfTen) {
    EXPECT_EQ(SimpleRoundTo(1234.0, 2), 1200.0);
    EXPECT_EQ(SimpleRoundTo(1250.0, 2), 1300.0);
    EXPECT_DOUBLE_EQ(SimpleRoundTo(1.2345, -2), 1.23);
}

// The exponent 0 is decided before the base is looked at, so 0^0 is 1. A zero base with a positive
// exponent gives 0, and a whole exponent permits a negative base.
TEST(Power, FollowsTheFirstRuleThatApplies) {
    EXPECT_EQ(Power(-5, 0), 1.0L);
    EXPECT_EQ(Power(0, 0), 1.0L);
    EXPECT_EQ(Power(0, kOneThird), 0.0L);
    EXPECT_EQ(Power(-0.0L, 2.5L), 0.0L);
    EXPECT_EQ(Power(2, 10), 1024.0L);
    EXPECT_EQ(Power(2, -2), 0.25L);
    EXPECT_EQ(Power(-2, 3), -8.0L);
    EXPECT_EQ(Power(1e3000L, 1), 1e3000L);
    // kOneThird is only the nearest extended value to a third, so the root may miss 50 in its last
    // bits; narrowing to double absorbs that.
    EXPECT_EQ(ToDouble(Power(125000, kOneThird)), 50.0);
    EXPECT_EQ(ToDouble(Power(64, 0.5L)), 8.0);
    EXPECT_NEAR(static_cast<double>(Power(2, kOneThird)), std::cbrt(2.0), 1e-15);
}

// A negative base fails only with a fractional exponent. 1e3000 squared would be 1e6000, beyond
// the extended range, by the whole-number way and by the fractional one.
TEST(Power, ErrorsOfTheArithmetic) {
    EXPECT_THROW(Power(-1, kOneThird), EInvalidOp);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
    EXPECT_THROW(Power(1e3000L, 2), EOverflow);
    EXPECT_THROW(Power(1e3000L, 2.5L), EOverflow);
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT & ~FE_INEXACT), 0);
}

TEST(ToDouble, NarrowsToNearestAndFailsBeyondTheDoubleRange) {
    EXPECT_EQ(ToDouble(1.0L / 3), 1.0 / 3);
    EXPECT_EQ(ToDouble(DBL_MAX), DBL_MAX);
    EXPECT_EQ(ToDouble(1e-400L), 0.0);
    EXPECT_THROW(ToDouble(1e400L), EOverflow);
    EXPECT_THROW(ToDouble(-1e309L), EOverflow);
}

TEST(FpGuard, RaisesTheFlaggedErrorWithCleanFlagsAndNoTraps) {
    struct Case {
        long double a, b;
        const char* message;
    };
    const Case cases[] = {
        {0, 0, "Ungültige Gleitkommaoperation"},
        {1, 0, "Gleitkommadivision durch Null"},
        {1e4000L, 1e-4000L, "Gleitkommaüberlauf"},
    };
    for (const auto& c : cases) {
        // The guard has to exist before the division, since Check reports what the status flags
        // recorded under it.
        const FpGuard guard;
        fp::Div(c.a, c.b);
        try {
            guard.Check();
            ADD_FAILURE() << c.message;
        } catch (const EMathError& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        // The guard is still alive here, so Check itself has to clear the flags before it throws,
        // this time inexact included.
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(fegetexcept(), 0);
    }
}

// 1e-4000 / 1e1000 would be 1e-5000 and underflows to 0, and 1 / 3 is merely rounded; Check has to
// pass over both flags.
TEST(FpGuard, UnderflowAndInexactAreNoErrors) {
    const FpGuard guard;
    EXPECT_EQ(fp::Div(1e-4000L, 1e1000L), 0.0L);
    EXPECT_EQ(fp::Div(1, 3), 1.0L / 3);
    EXPECT_NO_THROW(guard.Check());
}

TEST(ErrorClasses, DeriveAndSpeakAsThePlatformDid) {
    const EInvalidOp invalid;
    const EZeroDivide zeroDivide;
    const EOverflow overflow;
    const EUnderflow underflow;
    EXPECT_EQ(invalid.Message(), "Ungültige Gleitkommaoperation");
    EXPECT_EQ(zeroDivide.Message(), "Gleitkommadivision durch Null");
    EXPECT_EQ(overflow.Message(), "Gleitkommaüberlauf");
    EXPECT_EQ(underflow.Message(), "Gleitkommaunterlauf");
    for (const Exception* error :
         {static_cast<const Exception*>(&invalid), static_cast<const Exception*>(&zeroDivide),
          static_cast<const Exception*>(&overflow), static_cast<const Exception*>(&underflow)}) {
        EXPECT_NE(dynamic_cast<const EMathError*>(error), nullptr);
        EXPECT_NE(dynamic_cast<const EExternal*>(error), nullptr);
    }
    const EConvertError convert("x");
    // A handler for EMathError therefore does not catch a text that failed to parse.
    EXPECT_EQ(dynamic_cast<const EMathError*>(static_cast<const Exception*>(&convert)), nullptr);
}

// The last byte decides: a code above that of the full stop, 0x2e, gets one appended. So "/"
// (0x2f) does and "-" (0x2d) does not. The bytes have to be compared as unsigned: in UTF-8 "ß"
// ends on 0x9f, which is negative as a signed char and would go without its stop. An empty message
// has no last byte and stays empty.
TEST(ErrorBoxText, AppendsAFullStopAfterCharactersAboveIt) {
    const std::pair<std::string, std::string> cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"GewichtClick failed.\nGleitkommaüberlauf", "GewichtClick failed.\nGleitkommaüberlauf."},
        {"Ende)", "Ende)"},
        {"Ende!", "Ende!"},
        {"Ende ", "Ende "},
        {"Ende.", "Ende."},
        {"Ende-", "Ende-"},
        {"Ende/", "Ende/."},
        {"Ende0", "Ende0."},
        {"Größe", "Größe."},
        {"Maß", "Maß."},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(ErrorBoxText(message), shown);
    }
}

}  // namespace
}  // namespace squamora
