// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The weight and length calculations from the field texts to the outcome:
// the result text, the unusable-input message, or the error box's message.

#include "calculation.h"

#include "fishing_types.h"
#include "numtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

namespace squamora {
namespace {

using Kind = CalcOutcome::Kind;

// Runs both calculations on tables of field texts and compares the kind and full text of each
// outcome. Each row passes through ExpectOutcome, which also checks the floating-point flags,
// while the two message builders supply the expected text for refused input. A K factor that
// cannot be read is tested apart, since it leaves as an exception and not as an outcome. The
// separator is an argument of each call, so comma and point are tested without touching a locale.
std::string InvalidLengthMessage(const std::string& input) {
    return "Ungültige Eingabe, soviel geht nicht. MAXIMAL 7 Stellen \r\n"
           "Solche Langen Fische Gibt es nicht!  :-)\r\n"
           "Eingegebene Zahl : " +
           input;
}

// The input is appended as typed, so blanks and percent signs, as in "50%s%%", must come back
// unchanged.
std::string InvalidWeightMessage(const std::string& input) {
    return "Ungültige Eingabe, soviel geht nicht. MAXIMAL 54 Stellen \r\n"
           "Solche schweren Fische Gibt es nicht!  :-)\r\n"
           "Eingegebene Zahl : " +
           input;
}

// K and input are texts, not numbers, so that a row can also hold what no number parser accepts.
struct Case {
    std::string k;
    std::string input;
    Kind kind;
    std::string text;
};

// Both calculations share one signature, so either can be passed in.
void ExpectOutcome(CalcOutcome (*calculation)(std::string_view, std::string_view, char), const Case& c,
                   char separator) {
    const CalcOutcome outcome = calculation(c.k, c.input, separator);
    EXPECT_EQ(outcome.kind, c.kind) << "K " << c.k << ", input " << c.input;
    EXPECT_EQ(outcome.text, c.text) << "K " << c.k << ", input " << c.input;
    // The flags are sticky: one left raised by a calculation, even in a row that expects an
    // overflow error, would also fail the rows after it.
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// The calculations under the decimal comma, which each call is given.
class CommaSeparator : public ::testing::Test {};
constexpr char kComma = ',';

// The results follow K * length³ / 100: 1,2 * 125000 / 100 = 1500. For -10 that is -12, yet -11 is
// expected, which fits adding a half and cutting off the fraction. From 1E15 on the text has an
// exponent, hence the pair 436790 and 436791. 9160155 stays just below 2^63, about 9,22337204E18,
// and 9160156 passes it. 1E103 still gives a finite double, so it is refused as input, while 1E104
// overflows and becomes an error.
TEST_F(CommaSeparator, WeightFromLength) {
    const Case cases[] = {
        {"1,2", "50", Kind::Result, "1500"},
        {"1,17", "40", Kind::Result, "749"},
        {"1,2", "0", Kind::Result, "0"},
        {"1,2", ",", Kind::Result, "0"},
        {"1,2", " 50 ", Kind::Result, "1500"},
        {"1,2", "-10", Kind::Result, "-11"},
        {"1,2", "-1", Kind::Result, "0"},
        {"0", "100", Kind::Result, "0"},
        {"1,2", "436790", Kind::Result, "999998404030068"},
        {"1,2", "436791", Kind::Result, "1,00000527232394E15"},
        {"1,2", "9160155", Kind::Result, "9,22337175317053E18"},
        {"1,2", "9160156", Kind::InvalidInput, InvalidLengthMessage("9160156")},
        {"1,2", "1E103", Kind::InvalidInput, InvalidLengthMessage("1E103")},
        {"1,2", "1E104", Kind::Error, "GewichtClick failed.\nGleitkommaüberlauf"},
        {"1,2", "1E400", Kind::InvalidInput, InvalidLengthMessage("1E400")},
        {"1,2", "1E-400", Kind::Result, "0"},
        {"1,2", "5 0", Kind::InvalidInput, InvalidLengthMessage("5 0")},
        {"1,2", "50 g", Kind::InvalidInput, InvalidLengthMessage("50 g")},
        {"1,2", "1.5", Kind::InvalidInput, InvalidLengthMessage("1.5")},
        {"1,2", "", Kind::InvalidInput, InvalidLengthMessage("")},
        {"1,2", "50%s%%", Kind::InvalidInput, InvalidLengthMessage("50%s%%")},
    };
    for (const auto& c : cases) {
        ExpectOutcome(WeightFromLength, c, kComma);
    }
}

// The reverse, the cube root of 100 * weight / K: 150000 / 1,2 = 125000 gives 50. Two negative
// signs cancel, but a single one is refused. 9,4E54 gives a length just below 2^63 and 9,5E54 one
// above it. With K = 0 a weight of 100 is a division by zero and thus an error, while 0 / 0 counts
// as unusable input.
TEST_F(CommaSeparator, LengthFromWeight) {
    const Case cases[] = {
        {"1,2", "1500", Kind::Result, "50"},
        {"1,17", "749", Kind::Result, "40"},
        {"1,2", "0", Kind::Result, "0"},
        {"1,2", ",", Kind::Result, "0"},
        {"1,2", " 1500 ", Kind::Result, "50"},
        {"-1,2", "-1500", Kind::Result, "50"},
        {"1,2", "1,2E43", Kind::Result, "1E15"},
        {"1,2", "9,4E54", Kind::Result, "9,21825821692711E18"},
        {"1,2", "9,5E54", Kind::InvalidInput, InvalidWeightMessage("9,5E54")},
        {"1,2", "2,2E306", Kind::Error, "LaengeClick failed.\nGleitkommaüberlauf"},
        {"1,2", "1E400", Kind::InvalidInput, InvalidWeightMessage("1E400")},
        {"1,2", "-5", Kind::InvalidInput, InvalidWeightMessage("-5")},
        {"0", "100", Kind::Error, "LaengeClick failed.\nGleitkommadivision durch Null"},
        {"0", "0", Kind::InvalidInput, InvalidWeightMessage("0")},
        {"1,2", "15 00", Kind::InvalidInput, InvalidWeightMessage("15 00")},
        {"1,2", "1500 g", Kind::InvalidInput, InvalidWeightMessage("1500 g")},
        {"1,2", "1.5", Kind::InvalidInput, InvalidWeightMessage("1.5")},
        {"1,2", "", Kind::InvalidInput, InvalidWeightMessage("")},
    };
    for (const auto& c : cases) {
        ExpectOutcome(LengthFromWeight, c, kComma);
    }
}

TEST_F(CommaSeparator, KFactorThatIsNoNumberLeavesBeforeTheInputIsRead) {
    for (const auto calculation : {WeightFromLength, LengthFromWeight}) {
        try {
            // The input is no number either, so the exception about '1.2' shows that K is read
            // first.
            calculation("1.2", "kein Wert", kComma);
            ADD_FAILURE() << "no EConvertError";
        } catch (const EConvertError& error) {
            EXPECT_EQ(error.Message(), "'1.2' ist kein gültiger Gleitkommawert");
        }
        EXPECT_THROW(calculation("", "50", kComma), EConvertError);
        // As K, 1E400 throws; as input the same text gives an InvalidInput outcome.
        EXPECT_THROW(calculation("1E400", "50", kComma), EOverflow);
    }
}

// The separator governs the result text too, as the point in 1.00000527232394E15 shows. A wrong
// separator in the input gives an outcome, one in K an exception.
TEST(PointSeparator, CalculationsReadThePointAndRejectTheComma) {
    ExpectOutcome(WeightFromLength, {"1.17", "40", Kind::Result, "749"}, '.');
    ExpectOutcome(LengthFromWeight, {"1.17", "749", Kind::Result, "40"}, '.');
    ExpectOutcome(WeightFromLength, {"1.2", "436791", Kind::Result, "1.00000527232394E15"}, '.');
    ExpectOutcome(WeightFromLength, {"1.2", "1,5", Kind::InvalidInput, InvalidLengthMessage("1,5")}, '.');
    EXPECT_THROW(LengthFromWeight("1,2", "1500", '.'), EConvertError);
}

}  // namespace
}  // namespace squamora
