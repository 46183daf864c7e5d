// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Assessing a catch from the three texts: the result lines with the verdict,
// the line for an unusual weight, the comparison with the angler's own
// catches, the message that names the field at fault, and the limits of the
// arithmetic.

#include "catch_assessment.h"
#include "calculation.h"

#include "fishing_types.h"
#include "numtext.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <string>
#include <vector>

namespace squamora {
namespace {

using Field = CatchAssessment::Field;
using Kind = CatchAssessment::Kind;

struct Measured {
    std::string k;  // as the K-factor field shows it; the number it denotes is assessed with
    std::string length;
    std::string weight;
    std::vector<MeasuredCatch> own = {};
};

std::string Describe(const Measured& in) {
    return "K '" + in.k + "', length '" + in.length + "', weight '" + in.weight + "'";
}

CatchAssessment Assess(const Measured& in, char separator) {
    const double k = ToDouble(StrToFloat(in.k, separator));
    const CatchAssessment outcome = AssessCatch(k, in.length, in.weight, separator, in.own);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0) << Describe(in);
    return outcome;
}

// Reading length and weight alone, as the catch log does for catches read in
// bulk, accepts and rejects what an assessment without a K-factor does, with
// its values and messages, and writes no result line.
void ExpectReadingAloneAgrees(const Measured& in, char separator) {
    const CatchAssessment assessed = AssessCatch(0, in.length, in.weight, separator);
    const CatchAssessment read = MeasureCatch(in.length, in.weight, separator);
    EXPECT_EQ(read.kind, assessed.kind) << Describe(in);
    EXPECT_EQ(read.field, assessed.field) << Describe(in);
    EXPECT_EQ(read.message, assessed.message) << Describe(in);
    EXPECT_EQ(read.measured.length, assessed.measured.length) << Describe(in);
    EXPECT_EQ(read.measured.weight, assessed.measured.weight) << Describe(in);
    EXPECT_EQ(read.catchFactor + read.expectedWeight + read.comparison + read.ownComparison, "")
        << Describe(in);
}

struct ResultCase {
    Measured in;
    std::string catchFactor;
    std::string expectedWeight;
    std::string comparison;
    std::string ownComparison = "";
};

void ExpectResults(const ResultCase& c, char separator) {
    const CatchAssessment outcome = Assess(c.in, separator);
    EXPECT_EQ(outcome.kind, Kind::Result) << Describe(c.in) << ": " << outcome.message;
    EXPECT_EQ(outcome.catchFactor, c.catchFactor) << Describe(c.in);
    EXPECT_EQ(outcome.expectedWeight, c.expectedWeight) << Describe(c.in);
    EXPECT_EQ(outcome.comparison, c.comparison) << Describe(c.in);
    EXPECT_EQ(outcome.ownComparison, c.ownComparison) << Describe(c.in);
    ExpectReadingAloneAgrees(c.in, separator);
}

struct BadCase {
    Measured in;
    Field field;
    std::string message;
};

void ExpectRejected(const BadCase& c, char separator) {
    const CatchAssessment outcome = Assess(c.in, separator);
    EXPECT_EQ(outcome.kind, Kind::BadInput) << Describe(c.in);
    EXPECT_EQ(outcome.field, c.field) << Describe(c.in);
    EXPECT_EQ(outcome.message, c.message) << Describe(c.in);
    EXPECT_EQ(outcome.catchFactor + outcome.expectedWeight + outcome.comparison + outcome.ownComparison, "")
        << Describe(c.in);
    ExpectReadingAloneAgrees(c.in, separator);
}

// Assessments under the decimal comma, which each call is given.
class CommaSeparator : public ::testing::Test {};
constexpr char kComma = ',';

TEST_F(CommaSeparator, ResultLines) {
    const ResultCase cases[] = {
        // A salmon of 50 cm is expected to weigh 1500 g.
        {{"1,2", "50", "1600"},
         "K-Faktor des Fangs: 1,28 (Art: 1,2)",
         "Erwartet bei 50 cm: 1500 g",
         "7 % schwerer als erwartet – normal"},
        {{"1,2", "50", "1320"},
         "K-Faktor des Fangs: 1,06 (Art: 1,2)",
         "Erwartet bei 50 cm: 1500 g",
         "12 % leichter als erwartet – schlank"},
        {{"1,2", "50", "1500"},
         "K-Faktor des Fangs: 1,20 (Art: 1,2)",
         "Erwartet bei 50 cm: 1500 g",
         "wie erwartet – normal"},
        // A pike of 80 cm and 3600 g.
        {{"0,76", "80", "3600"},
         "K-Faktor des Fangs: 0,70 (Art: 0,76)",
         "Erwartet bei 80 cm: 3891 g",
         "7 % leichter als erwartet – normal"},
        // Blanks around a number and trailing zeros: the length as a number.
        {{"1,2", " 50,0 ", " 1600 "},
         "K-Faktor des Fangs: 1,28 (Art: 1,2)",
         "Erwartet bei 50 cm: 1500 g",
         "7 % schwerer als erwartet – normal"},
        {{"1,2", "50,5", "1600"},
         "K-Faktor des Fangs: 1,24 (Art: 1,2)",
         "Erwartet bei 50,5 cm: 1545 g",
         "4 % schwerer als erwartet – normal"},
        // The expected weight is the main window's, rounded: 748,8 g gives 749 g.
        {{"1,17", "40", "800"},
         "K-Faktor des Fangs: 1,25 (Art: 1,17)",
         "Erwartet bei 40 cm: 749 g",
         "7 % schwerer als erwartet – normal"},
        // Half a percent is rounded away from zero, both ways.
        {{"2", "10", "21,5"},
         "K-Faktor des Fangs: 2,15 (Art: 2)",
         "Erwartet bei 10 cm: 20 g",
         "8 % schwerer als erwartet – normal"},
        {{"2", "10", "18,5"},
         "K-Faktor des Fangs: 1,85 (Art: 2)",
         "Erwartet bei 10 cm: 20 g",
         "8 % leichter als erwartet – normal"},
        {{"2", "10", "20,1"},
         "K-Faktor des Fangs: 2,01 (Art: 2)",
         "Erwartet bei 10 cm: 20 g",
         "1 % schwerer als erwartet – normal"},
        {{"2", "10", "19,9"},
         "K-Faktor des Fangs: 1,99 (Art: 2)",
         "Erwartet bei 10 cm: 20 g",
         "1 % leichter als erwartet – normal"},
        {{"2", "10", "20,09"},
         "K-Faktor des Fangs: 2,01 (Art: 2)",
         "Erwartet bei 10 cm: 20 g",
         "wie erwartet – normal"},
        {{"2", "10", "19,91"},
         "K-Faktor des Fangs: 1,99 (Art: 2)",
         "Erwartet bei 10 cm: 20 g",
         "wie erwartet – normal"},
        // A tiny fish: the shown weight rounds to 0 g, the comparison uses
        // the unrounded 0,0022 g, and the fish weighs far more than twice that.
        {{"0,22", "1", "1"},
         "K-Faktor des Fangs: 100,00 (Art: 0,22)",
         "Erwartet bei 1 cm: 0 g",
         "Ungewöhnlich – bitte Länge und Gewicht prüfen."},
        // A species without a K-factor: the catch's factor and a note.
        {{"0", "50", "1600"},
         "K-Faktor des Fangs: 1,28 (Art: 0)",
         "",
         "Für diese Art ist kein K-Faktor hinterlegt."},
        {{"-1,2", "50", "1600"},
         "K-Faktor des Fangs: 1,28 (Art: 0)",
         "",
         "Für diese Art ist kein K-Faktor hinterlegt."},
        // Large numbers in the number forms of the main window.
        {{"1,2", "9160155", "1E19"},
         "K-Faktor des Fangs: 1,30 (Art: 1,2)",
         "Erwartet bei 9160155 cm: 9,22337175317053E18 g (9,22337175317053E15 kg)",
         "8 % schwerer als erwartet – normal"},
        // Beyond 18 digits the fixed form turns general, with 18 digits of the stored double.
        {{"1,2", "1", "1E30"},
         "K-Faktor des Fangs: 1,00000000000000005E32 (Art: 1,2)",
         "Erwartet bei 1 cm: 0 g",
         "Ungewöhnlich – bitte Länge und Gewicht prüfen."},
        // A vanishing K-factor: against its expected weight every catch is unusual.
        {{"1E-307", "50", "1600"},
         "K-Faktor des Fangs: 1,28 (Art: 1E-307)",
         "Erwartet bei 50 cm: 0 g",
         "Ungewöhnlich – bitte Länge und Gewicht prüfen."},
    };
    for (const auto& c : cases) {
        ExpectResults(c, kComma);
    }
}

// Only the comparison line of a catch at 100 cm of a species with K = 1,
// which is expected to weigh exactly 10000 g.
struct ComparisonCase {
    std::string weight;
    std::string comparison;
};

TEST_F(CommaSeparator, VerdictFollowsThePercentageAsShown) {
    const ComparisonCase cases[] = {
        {"10000", "wie erwartet – normal"},
        {"11000", "10 % schwerer als erwartet – normal"},
        {"11049", "10 % schwerer als erwartet – normal"},
        {"11050", "11 % schwerer als erwartet – gut genährt"},  // 10,5 %
        {"12000", "20 % schwerer als erwartet – gut genährt"},
        {"12049", "20 % schwerer als erwartet – gut genährt"},
        {"12050", "21 % schwerer als erwartet – sehr gut genährt"},  // 20,5 %
        {"9000", "10 % leichter als erwartet – normal"},
        {"8951", "10 % leichter als erwartet – normal"},
        {"8950", "11 % leichter als erwartet – schlank"},  // −10,5 %
        {"8000", "20 % leichter als erwartet – schlank"},
        {"7951", "20 % leichter als erwartet – schlank"},
        {"7950", "21 % leichter als erwartet – mager"},  // −20,5 %
    };
    for (const auto& c : cases) {
        const CatchAssessment outcome = Assess({"1", "100", c.weight}, kComma);
        EXPECT_EQ(outcome.comparison, c.comparison) << "weight " << c.weight;
    }
}

// Half and twice the unrounded expected weight are the last usual weights;
// beyond them the line asks to check the inputs, and the other lines stay.
TEST_F(CommaSeparator, UnusualWeightReplacesPercentageAndVerdict) {
    const std::string unusual = "Ungewöhnlich – bitte Länge und Gewicht prüfen.";
    const ComparisonCase atTwenty[] = {
        {"10", "50 % leichter als erwartet – mager"},
        {"9,99", unusual},
        {"40", "100 % schwerer als erwartet – sehr gut genährt"},
        {"40,01", unusual},
    };
    for (const auto& c : atTwenty) {
        const CatchAssessment outcome = Assess({"2", "10", c.weight}, kComma);
        EXPECT_EQ(outcome.comparison, c.comparison) << "weight " << c.weight;
    }
    // A salmon of 1 cm and 1 g would be "8233 % schwerer".
    ExpectResults(
        {{"1,2", "1", "1"}, "K-Faktor des Fangs: 100,00 (Art: 1,2)", "Erwartet bei 1 cm: 0 g", unusual},
        kComma);
    // The weight of a 50 cm salmon typed as that of a 5 cm one.
    ExpectResults(
        {{"1,2", "5", "1500"}, "K-Faktor des Fangs: 1200,00 (Art: 1,2)", "Erwartet bei 5 cm: 2 g", unusual},
        kComma);
}

// From 10 kg on the kilograms follow the grams, to one decimal of the grams
// as shown, half away from zero.
TEST_F(CommaSeparator, ExpectedWeightInKilogramsFromTenOn) {
    struct KilogramCase {
        std::string k;
        std::string length;
        std::string expectedWeight;
    };
    const KilogramCase cases[] = {
        {"0,76", "120", "Erwartet bei 120 cm: 13133 g (13,1 kg)"},
        {"1", "100", "Erwartet bei 100 cm: 10000 g (10 kg)"},
        {"0,9999", "100", "Erwartet bei 100 cm: 9999 g"},
        // 13149,9999… g is shown as 13150 g, so 13,2 kg.
        {"1,315", "100", "Erwartet bei 100 cm: 13150 g (13,2 kg)"},
        {"1,3149", "100", "Erwartet bei 100 cm: 13149 g (13,1 kg)"},
        {"1,2", "300", "Erwartet bei 300 cm: 324000 g (324 kg)"},
    };
    for (const auto& c : cases) {
        const CatchAssessment outcome = Assess({c.k, c.length, "1"}, kComma);
        EXPECT_EQ(outcome.expectedWeight, c.expectedWeight) << "K " << c.k << ", length " << c.length;
    }
}

// Earlier catches of 50 to 90 cm on the curve W = 0,008 × L³.
std::vector<MeasuredCatch> OwnCatches(std::initializer_list<double> lengths) {
    std::vector<MeasuredCatch> catches;
    for (const double length : lengths)
        catches.push_back({length, 0.008 * length * length * length});
    return catches;
}

TEST_F(CommaSeparator, ComparisonWithTheOwnCatches) {
    const std::vector<MeasuredCatch> own = OwnCatches({50, 60, 70, 80, 90});
    // At 80 cm the own curve gives 4096 g, the species' 3891 g.
    ExpectResults({{"0,76", "80", "4301", own},
                   "K-Faktor des Fangs: 0,84 (Art: 0,76)",
                   "Erwartet bei 80 cm: 3891 g",
                   "11 % schwerer als erwartet – gut genährt",
                   "Gegenüber den eigenen Fängen: 5 % schwerer"},
                  kComma);
    const ComparisonCase atEighty[] = {
        {"3600", "Gegenüber den eigenen Fängen: 12 % leichter"},
        {"4096", "Gegenüber den eigenen Fängen: gleich schwer"},
    };
    for (const auto& c : atEighty) {
        const CatchAssessment outcome = Assess({"0,76", "80", c.weight, own}, kComma);
        EXPECT_EQ(outcome.ownComparison, c.comparison) << "weight " << c.weight;
    }
    // A species without a K-factor still has the angler's own curve.
    EXPECT_EQ(Assess({"0", "80", "4301", own}, kComma).ownComparison,
              "Gegenüber den eigenen Fängen: 5 % schwerer");
}

TEST_F(CommaSeparator, NoOwnComparisonWithoutCurveOrForAnUnusualCatch) {
    const struct {
        const char* what;
        Measured in;
    } cases[] = {
        {"no earlier catches", {"0,76", "80", "4301"}},
        {"four earlier catches", {"0,76", "80", "4301", OwnCatches({50, 60, 70, 80})}},
        {"lengths too alike", {"0,76", "80", "4301", OwnCatches({50, 52, 55, 57, 59.99})}},
        {"unusual against the species", {"0,76", "80", "8000", OwnCatches({50, 60, 70, 80, 90})}},
        // Without a K-factor the own curve is what the catch is judged by.
        {"unusual against the own curve", {"0", "80", "9000", OwnCatches({50, 60, 70, 80, 90})}},
        {"unusual far beyond the own catches", {"0", "1", "1", OwnCatches({50, 60, 70, 80, 90})}},
    };
    for (const auto& c : cases) {
        const CatchAssessment outcome = Assess(c.in, kComma);
        EXPECT_EQ(outcome.kind, Kind::Result) << c.what;
        EXPECT_EQ(outcome.ownComparison, "") << c.what;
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
        ExpectRejected(c, kComma);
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
    };
    for (const auto& c : cases) {
        ExpectRejected(c, kComma);
    }
}

// The factor comes as the number the K-factor field shows: its digits are
// the ones written, and the expected weight is the main window's for them.
TEST_F(CommaSeparator, FactorAsTheNumberItsFieldShows) {
    const double k = ToDouble(GeneralFormValue(1.1234567890123456789L));
    const CatchAssessment outcome = AssessCatch(k, "50", "1400", kComma);
    EXPECT_EQ(outcome.catchFactor, "K-Faktor des Fangs: 1,12 (Art: 1,12345678901235)");
    const CalcOutcome mainWindow = WeightFromLength(FloatToStr(k, kComma), "50", kComma);
    EXPECT_EQ(outcome.expectedWeight, "Erwartet bei 50 cm: " + mainWindow.text + " g");
    // From 1E15 g on the grams are shown with 15 digits; the kilograms follow those.
    const CatchAssessment huge = AssessCatch(1.2, "436791", "1E15", kComma);
    EXPECT_EQ(huge.expectedWeight, "Erwartet bei 436791 cm: 1,00000527232394E15 g (1000005272323,9 kg)")
        << huge.message;
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

TEST(PointSeparator, AssessmentReadsAndWritesThePoint) {
    ExpectResults({{"1.2", "50", "1600"},
                   "K-Faktor des Fangs: 1.28 (Art: 1.2)",
                   "Erwartet bei 50 cm: 1500 g",
                   "7 % schwerer als erwartet – normal"},
                  '.');
    ExpectResults({{"1.2", "50.5", "1600"},
                   "K-Faktor des Fangs: 1.24 (Art: 1.2)",
                   "Erwartet bei 50.5 cm: 1545 g",
                   "4 % schwerer als erwartet – normal"},
                  '.');
    ExpectResults({{"0.76", "120", "12000", OwnCatches({50, 60, 70, 80, 90})},
                   "K-Faktor des Fangs: 0.69 (Art: 0.76)",
                   "Erwartet bei 120 cm: 13133 g (13.1 kg)",
                   "9 % leichter als erwartet – normal",
                   "Gegenüber den eigenen Fängen: 13 % leichter"},
                  '.');
    ExpectRejected({{"1.2", "50,5", "1600"}, Field::Length, "Die Länge '50,5' ist keine gültige Zahl."}, '.');
}

}  // namespace
}  // namespace squamora
