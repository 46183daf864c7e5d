// SPDX-License-Identifier: MIT
// Assessing a catch from the three texts: the result lines, the message that
// names the field at fault, and the limits of the arithmetic.

#include "catch_assessment.h"

#include "fishing_types.h"
#include "numtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <string>

namespace squamora {
namespace {

using Field = CatchAssessment::Field;
using Kind = CatchAssessment::Kind;

struct Measured {
    std::string k;
    std::string length;
    std::string weight;
};

std::string Describe(const Measured& in) {
    return "K '" + in.k + "', length '" + in.length + "', weight '" + in.weight + "'";
}

CatchAssessment Assess(const Measured& in) {
    const CatchAssessment outcome = AssessCatch(in.k, in.length, in.weight);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << Describe(in);
    return outcome;
}

struct ResultCase {
    Measured in;
    std::string catchFactor;
    std::string expectedWeight;
    std::string comparison;
};

void ExpectResults(const ResultCase& c) {
    const CatchAssessment outcome = Assess(c.in);
    EXPECT_EQ(outcome.kind, Kind::Result) << Describe(c.in) << ": " << outcome.message;
    EXPECT_EQ(outcome.catchFactor, c.catchFactor) << Describe(c.in);
    EXPECT_EQ(outcome.expectedWeight, c.expectedWeight) << Describe(c.in);
    EXPECT_EQ(outcome.comparison, c.comparison) << Describe(c.in);
}

struct BadCase {
    Measured in;
    Field field;
    std::string message;
};

void ExpectRejected(const BadCase& c) {
    const CatchAssessment outcome = Assess(c.in);
    EXPECT_EQ(outcome.kind, Kind::BadInput) << Describe(c.in);
    EXPECT_EQ(outcome.field, c.field) << Describe(c.in);
    EXPECT_EQ(outcome.message, c.message) << Describe(c.in);
    EXPECT_EQ(outcome.catchFactor + outcome.expectedWeight + outcome.comparison, "") << Describe(c.in);
}

class CommaSeparator : public ::testing::Test {
protected:
    void SetUp() override { SetDecimalSeparator(','); }
    void TearDown() override { SetDecimalSeparator('.'); }
};

TEST_F(CommaSeparator, ResultLines) {
    const ResultCase cases[] = {
        // A salmon of 50 cm is expected to weigh 1500 g.
        {{"1,2", "50", "1600"},
         "K-Faktor des Fangs: 1,28",
         "Erwartet bei 50 cm: 1500 g",
         "7 % schwerer als erwartet"},
        {{"1,2", "50", "1320"},
         "K-Faktor des Fangs: 1,06",
         "Erwartet bei 50 cm: 1500 g",
         "12 % leichter als erwartet"},
        {{"1,2", "50", "1500"}, "K-Faktor des Fangs: 1,20", "Erwartet bei 50 cm: 1500 g", "wie erwartet"},
        // Blanks around a number and trailing zeros: the length as a number.
        {{"1,2", " 50,0 ", " 1600 "},
         "K-Faktor des Fangs: 1,28",
         "Erwartet bei 50 cm: 1500 g",
         "7 % schwerer als erwartet"},
        {{"1,2", "50,5", "1600"},
         "K-Faktor des Fangs: 1,24",
         "Erwartet bei 50,5 cm: 1545 g",
         "4 % schwerer als erwartet"},
        // The expected weight is the main window's, rounded: 748,8 g gives 749 g.
        {{"1,17", "40", "800"},
         "K-Faktor des Fangs: 1,25",
         "Erwartet bei 40 cm: 749 g",
         "7 % schwerer als erwartet"},
        // Half a percent is rounded away from zero, both ways.
        {{"2", "10", "21,5"},
         "K-Faktor des Fangs: 2,15",
         "Erwartet bei 10 cm: 20 g",
         "8 % schwerer als erwartet"},
        {{"2", "10", "18,5"},
         "K-Faktor des Fangs: 1,85",
         "Erwartet bei 10 cm: 20 g",
         "8 % leichter als erwartet"},
        {{"2", "10", "20,1"},
         "K-Faktor des Fangs: 2,01",
         "Erwartet bei 10 cm: 20 g",
         "1 % schwerer als erwartet"},
        {{"2", "10", "19,9"},
         "K-Faktor des Fangs: 1,99",
         "Erwartet bei 10 cm: 20 g",
         "1 % leichter als erwartet"},
        {{"2", "10", "20,09"}, "K-Faktor des Fangs: 2,01", "Erwartet bei 10 cm: 20 g", "wie erwartet"},
        {{"2", "10", "19,91"}, "K-Faktor des Fangs: 1,99", "Erwartet bei 10 cm: 20 g", "wie erwartet"},
        // A tiny fish: the shown weight rounds to 0 g, the comparison uses
        // the unrounded 0,0022 g.
        {{"0,22", "1", "1"},
         "K-Faktor des Fangs: 100,00",
         "Erwartet bei 1 cm: 0 g",
         "45355 % schwerer als erwartet"},
        // A species without a K-factor: the catch's factor and a note.
        {{"0", "50", "1600"}, "K-Faktor des Fangs: 1,28", "", "Für diese Art ist kein K-Faktor hinterlegt."},
        {{"-1,2", "50", "1600"},
         "K-Faktor des Fangs: 1,28",
         "",
         "Für diese Art ist kein K-Faktor hinterlegt."},
        // Large numbers in the number forms of the main window.
        {{"1,2", "9160155", "1E19"},
         "K-Faktor des Fangs: 1,30",
         "Erwartet bei 9160155 cm: 9,22337175317053E18 g",
         "8 % schwerer als erwartet"},
        // Beyond 18 digits the fixed form turns general, with 18 digits of the stored double.
        {{"1,2", "1", "1E30"},
         "K-Faktor des Fangs: 1,00000000000000005E32",
         "Erwartet bei 1 cm: 0 g",
         "8,33333333333333E33 % schwerer als erwartet"},
    };
    for (const auto& c : cases) {
        ExpectResults(c);
    }
}

TEST_F(CommaSeparator, BadInputNamesTheFieldAndKeepsItsText) {
    const BadCase cases[] = {
        {{"1,2", "", "1600"}, Field::Length, "Bitte die Länge in cm eingeben."},
        {{"1,2", "   ", "1600"}, Field::Length, "Bitte die Länge in cm eingeben."},
        {{"1,2", "12.5", "1600"}, Field::Length, "Die Länge '12.5' ist keine gültige Zahl."},
        {{"1,2", "50 cm", "1600"}, Field::Length, "Die Länge '50 cm' ist keine gültige Zahl."},
        {{"1,2", "50%s", "1600"}, Field::Length, "Die Länge '50%s' ist keine gültige Zahl."},
        {{"1,2", "0", "1600"}, Field::Length, "Die Länge muss größer als 0 sein."},
        {{"1,2", "-0", "1600"}, Field::Length, "Die Länge muss größer als 0 sein."},
        {{"1,2", ",", "1600"}, Field::Length, "Die Länge muss größer als 0 sein."},
        {{"1,2", "-50", "1600"}, Field::Length, "Die Länge muss größer als 0 sein."},
        {{"1,2", "50", ""}, Field::Weight, "Bitte das Gewicht in g eingeben."},
        {{"1,2", "50", "1.600"}, Field::Weight, "Das Gewicht '1.600' ist keine gültige Zahl."},
        {{"1,2", "50", "viel"}, Field::Weight, "Das Gewicht 'viel' ist keine gültige Zahl."},
        {{"1,2", "50", "0"}, Field::Weight, "Das Gewicht muss größer als 0 sein."},
        {{"1,2", "50", "-1600"}, Field::Weight, "Das Gewicht muss größer als 0 sein."},
        // The length is read first.
        {{"1,2", "lang", "schwer"}, Field::Length, "Die Länge 'lang' ist keine gültige Zahl."},
        // Beyond what the number text accepts at all: no number.
        {{"1,2", "1E5000", "1600"}, Field::Length, "Die Länge '1E5000' ist keine gültige Zahl."},
    };
    for (const auto& c : cases) {
        ExpectRejected(c);
    }
}

TEST_F(CommaSeparator, ValuesOutOfRangeAreReportedNeverShown) {
    const std::string together = "Länge und Gewicht ergeben Werte außerhalb des Rechenbereichs.";
    const BadCase cases[] = {
        // Inputs that a double does not hold: too small, too large.
        {{"1,2", "1E-2000", "1600"},
         Field::Length,
         "Die Länge '1E-2000' liegt außerhalb des Rechenbereichs."},
        {{"1,2", "1E400", "1600"}, Field::Length, "Die Länge '1E400' liegt außerhalb des Rechenbereichs."},
        {{"1,2", "50", "1E4000"}, Field::Weight, "Das Gewicht '1E4000' liegt außerhalb des Rechenbereichs."},
        {{"1,2", "50", "1E-400"}, Field::Weight, "Das Gewicht '1E-400' liegt außerhalb des Rechenbereichs."},
        // The catch's K-factor overflows or underflows a double.
        {{"1,2", "1E-110", "1"}, Field::Length, together},
        {{"1,2", "1E100", "1E-300"}, Field::Length, together},
        {{"0", "1E-110", "1"}, Field::Length, together},
        // The expected weight is beyond the main window's weight calculation.
        {{"1,2", "9160156", "1E19"},
         Field::Length,
         "Die Länge '9160156' liegt außerhalb des Rechenbereichs."},
        {{"1,2", "1E104", "1E300"}, Field::Length, "Die Länge '1E104' liegt außerhalb des Rechenbereichs."},
        // The percentage overflows a double: a vanishing K-factor.
        {{"1E-307", "50", "1600"}, Field::Length, together},
    };
    for (const auto& c : cases) {
        ExpectRejected(c);
    }
}

TEST_F(CommaSeparator, KFactorThatIsNoNumberEndsBeforeTheInputsAreRead) {
    try {
        AssessCatch("1.2", "kein Wert", "");
        ADD_FAILURE() << "no EConvertError";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), "'1.2' ist kein gültiger Gleitkommawert");
    }
    EXPECT_THROW(AssessCatch("", "50", "1600"), EConvertError);
    EXPECT_THROW(AssessCatch("1E400", "50", "1600"), EOverflow);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

TEST(PointSeparator, AssessmentReadsAndWritesThePoint) {
    SetDecimalSeparator('.');
    ExpectResults({{"1.2", "50", "1600"},
                   "K-Faktor des Fangs: 1.28",
                   "Erwartet bei 50 cm: 1500 g",
                   "7 % schwerer als erwartet"});
    ExpectResults({{"1.2", "50.5", "1600"},
                   "K-Faktor des Fangs: 1.24",
                   "Erwartet bei 50.5 cm: 1545 g",
                   "4 % schwerer als erwartet"});
    ExpectRejected({{"1.2", "50,5", "1600"}, Field::Length, "Die Länge '50,5' ist keine gültige Zahl."});
    EXPECT_THROW(AssessCatch("1,2", "50", "1600"), EConvertError);
}

}  // namespace
}  // namespace squamora
