// SPDX-License-Identifier: MIT
#include "catch_assessment.h"

#include "calculation.h"
#include "fishing_types.h"
#include "fpenv.h"
#include "numtext.h"

#include <cmath>
#include <limits>

namespace squamora {

namespace {

using Field = CatchAssessment::Field;

constexpr Extended kHundred = 100.0L;

// How the messages name an input field.
struct Measure {
    Field field;
    std::string_view missing;   // the field holds nothing but blanks
    std::string_view noNumber;  // %s: the field's text
    std::string_view notPositive;
    std::string_view outOfRange;  // %s: the field's text
};

constexpr Measure kLength{
    Field::Length,
    "Bitte die Länge in cm eingeben.",
    "Die Länge '%s' ist keine gültige Zahl.",
    "Die Länge muss größer als 0 sein.",
    "Die Länge '%s' liegt außerhalb des Rechenbereichs.",
};

constexpr Measure kWeight{
    Field::Weight,
    "Bitte das Gewicht in g eingeben.",
    "Das Gewicht '%s' ist keine gültige Zahl.",
    "Das Gewicht muss größer als 0 sein.",
    "Das Gewicht '%s' liegt außerhalb des Rechenbereichs.",
};

constexpr std::string_view kTogetherOutOfRange =
    "Länge und Gewicht ergeben Werte außerhalb des Rechenbereichs.";
constexpr std::string_view kNoFactor = "Für diese Art ist kein K-Faktor hinterlegt.";

// An input that cannot be assessed: ends the assessment with its message.
struct Rejection {
    Field field;
    std::string message;
};

bool OnlyBlanks(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The value of a length or weight field: a number above zero that a double
// holds without turning into zero.
double ReadMeasure(std::string_view text, const Measure& measure) {
    if (OnlyBlanks(text))
        throw Rejection{measure.field, std::string(measure.missing)};
    Extended value;
    try {
        value = StrToFloat(text);
    } catch (const EConvertError&) {
        throw Rejection{measure.field, Format(measure.noNumber, text)};
    }
    if (!(value > 0))
        throw Rejection{measure.field, std::string(measure.notPositive)};
    try {
        const double narrowed = ToDouble(value);
        if (narrowed > 0)
            return narrowed;
    } catch (const EOverflow&) {
    }
    throw Rejection{measure.field, Format(measure.outOfRange, text)};
}

// W × 100 / L³, stored as a double; too large or too small for one, the pair
// of inputs is out of range.
double CatchFactor(double length, double weight) {
    try {
        Extended cube = fp::Checked(fp::Mul, length, length);
        cube = fp::Checked(fp::Mul, cube, length);
        const Extended factor = fp::Checked(fp::Div, fp::Checked(fp::Mul, weight, kHundred), cube);
        const double stored = ToDouble(factor);
        if (stored >= std::numeric_limits<double>::min())
            return stored;
    } catch (const EMathError&) {
    }
    throw Rejection{Field::Length, std::string(kTogetherOutOfRange)};
}

// The catch's weight against the weight expected at its length, in percent
// above (positive) or below (negative), rounded half away from zero. It
// compares with the unrounded expected weight K × L³ / 100, so a fish of a
// few grams is judged as finely as a large one.
double PercentAboveExpected(double k, double length, double weight) {
    try {
        Extended expected = fp::Checked(fp::Mul, k, length);
        expected = fp::Checked(fp::Mul, expected, length);
        expected = fp::Checked(fp::Mul, expected, length);
        expected = fp::Checked(fp::Div, expected, kHundred);
        const Extended ratio = fp::Checked(fp::Div, fp::Checked(fp::Mul, weight, kHundred), expected);
        return ToDouble(std::roundl(fp::Checked(fp::Sub, ratio, kHundred)));
    } catch (const EMathError&) {
        throw Rejection{Field::Length, std::string(kTogetherOutOfRange)};
    }
}

std::string ComparisonText(double percent) {
    if (percent == 0)
        return "wie erwartet";
    if (percent > 0)
        return Format("%s %% schwerer als erwartet", FloatToStr(percent));
    return Format("%s %% leichter als erwartet", FloatToStr(-percent));
}

// The expected weight exactly as the main window's weight calculation gives it.
std::string ExpectedWeightText(std::string_view kText, std::string_view lengthText, double length) {
    const CalcOutcome expected = WeightFromLength(kText, lengthText);
    if (expected.kind != CalcOutcome::Kind::Result)
        throw Rejection{Field::Length, Format(kLength.outOfRange, lengthText)};
    return Format("Erwartet bei %s cm: %s g", FloatToStr(length), expected.text);
}

CatchAssessment Assess(double k, std::string_view kText, std::string_view lengthText,
                       std::string_view weightText) {
    const double length = ReadMeasure(lengthText, kLength);
    const double weight = ReadMeasure(weightText, kWeight);
    CatchAssessment result;
    result.catchFactor = Format("K-Faktor des Fangs: %f", CatchFactor(length, weight));
    // Without a K-factor above zero there is nothing to compare with.
    if (!(k > 0)) {
        result.comparison = kNoFactor;
        return result;
    }
    result.expectedWeight = ExpectedWeightText(kText, lengthText, length);
    result.comparison = ComparisonText(PercentAboveExpected(k, length, weight));
    return result;
}

}  // namespace

CatchAssessment AssessCatch(std::string_view kText, std::string_view lengthText,
                            std::string_view weightText) {
    const double k = ToDouble(StrToFloat(kText));
    try {
        return Assess(k, kText, lengthText, weightText);
    } catch (const Rejection& rejection) {
        CatchAssessment bad;
        bad.kind = CatchAssessment::Kind::BadInput;
        bad.field = rejection.field;
        bad.message = rejection.message;
        return bad;
    }
}

}  // namespace squamora
