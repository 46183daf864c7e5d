// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_assessment.h"

#include "calculation.h"
#include "fishing_types.h"
#include "fpenv.h"
#include "numtext.h"
#include "own_curve.h"

#include <cmath>
#include <limits>
#include <optional>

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
constexpr std::string_view kUnusual = "Ungewöhnlich – bitte Länge und Gewicht prüfen.";
constexpr std::string_view kEstimated = "Gewicht geschätzt, nicht gewogen";

// From this expected weight in g on, its kilograms follow.
constexpr double kKilogramsFrom = 10000;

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
double ReadMeasure(std::string_view text, const Measure& measure, char separator) {
    if (OnlyBlanks(text))
        throw Rejection{measure.field, std::string(measure.missing)};
    Extended value;
    try {
        value = StrToFloat(text, separator);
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

// "(Art: 1,2)": the species' factor as its field shows it; 0 for one that
// has none above zero.
std::string CatchFactorText(double length, double weight, double k, char separator) {
    return Format(separator, "K-Faktor des Fangs: %f (Art: %s)", CatchFactor(length, weight),
                  FloatToStr(k > 0 ? k : 0, separator));
}

// The catch against its species, in words. The percentage is taken against
// the unrounded expected weight K × L³ / 100, so a fish of a few grams is
// judged as finely as a large one.
std::string ComparisonText(double k, MeasuredCatch measured, char separator) {
    const Extended expected = ExpectedWeightAt(k, measured.length);
    if (IsUnusualWeight(expected, measured.weight))
        return std::string(kUnusual);
    const double percent = PercentShown(expected, measured.weight);
    const std::string_view verdict = ConditionVerdict(percent);
    if (percent == 0)
        return Format("wie erwartet – %s", verdict);
    if (percent > 0)
        return Format("%s %% schwerer als erwartet – %s", FloatToStr(percent, separator), verdict);
    return Format("%s %% leichter als erwartet – %s", FloatToStr(-percent, separator), verdict);
}

// The kilograms of a gram figure as shown, to one decimal (half away from
// zero) and in the general number form: "13,1", "10", "9,22337175317053E15".
// They are taken from the shown grams, so that both figures agree.
std::string KilogramsText(double grams, char separator) {
    const Extended tenths = std::roundl(fp::Div(grams, kHundred));
    return FloatToStr(fp::Div(tenths, 10.0L), separator);
}

// The expected weight exactly as the main window's weight calculation gives
// it; where that calculation fails, the length is out of range. From 1E15 g
// on the grams shown have fewer digits than the grams computed: the
// kilograms follow the ones shown.
std::string ExpectedWeightText(double k, double length, std::string_view lengthText, char separator) {
    double grams;
    try {
        grams = WholeWeightAt(k, length);
    } catch (const Exception&) {
        throw Rejection{Field::Length, Format(kLength.outOfRange, lengthText)};
    }
    const std::string line =
        Format("Erwartet bei %s cm: %s g", FloatToStr(length, separator), FloatToStr(grams, separator));
    const Extended shownGrams = GeneralFormValue(grams);
    if (shownGrams < kKilogramsFrom)
        return line;
    return Format("%s (%s kg)", line, KilogramsText(static_cast<double>(shownGrams), separator));
}

// The catch against the angler's own curve, when he has one and the catch
// is not unusual: an unusual catch is compared with nothing.
std::string OwnComparisonText(double k, MeasuredCatch measured, std::span<const MeasuredCatch> ownCatches,
                              char separator) {
    if (k > 0 && IsUnusualWeight(ExpectedWeightAt(k, measured.length), measured.weight))
        return {};
    const std::optional<PowerCurve> curve = FitOwnCurve(k, ownCatches);
    if (!curve)
        return {};
    const std::optional<double> percent = PercentAgainstCurve(*curve, measured);
    if (!percent)
        return {};
    if (*percent == 0)
        return "Gegenüber den eigenen Fängen: gleich schwer";
    if (*percent > 0)
        return Format("Gegenüber den eigenen Fängen: %s %% schwerer", FloatToStr(*percent, separator));
    return Format("Gegenüber den eigenen Fängen: %s %% leichter", FloatToStr(-*percent, separator));
}

// Length and weight, each checked alone and both together: their K-factor
// must be a number a double holds.
MeasuredCatch ReadMeasured(std::string_view lengthText, std::string_view weightText, char separator) {
    const MeasuredCatch measured{ReadMeasure(lengthText, kLength, separator),
                                 ReadMeasure(weightText, kWeight, separator)};
    CatchFactor(measured.length, measured.weight);
    return measured;
}

CatchAssessment Rejected(const Rejection& rejection) {
    CatchAssessment bad;
    bad.kind = CatchAssessment::Kind::BadInput;
    bad.field = rejection.field;
    bad.message = rejection.message;
    return bad;
}

CatchAssessment Assess(double k, std::string_view lengthText, std::string_view weightText, char separator,
                       std::span<const MeasuredCatch> ownCatches) {
    CatchAssessment result;
    result.measured = ReadMeasured(lengthText, weightText, separator);
    result.catchFactor = CatchFactorText(result.measured.length, result.measured.weight, k, separator);
    // Without a K-factor above zero there is nothing to compare with.
    if (k > 0) {
        result.expectedWeight = ExpectedWeightText(k, result.measured.length, lengthText, separator);
        result.comparison = ComparisonText(k, result.measured, separator);
    } else {
        result.comparison = kNoFactor;
    }
    result.ownComparison = OwnComparisonText(k, result.measured, ownCatches, separator);
    return result;
}

// The length read as for a weighed catch, the weight the main window's
// weight calculation gives for it.
CatchAssessment Estimate(double k, std::string_view lengthText, char separator) {
    CatchAssessment result;
    const double length = ReadMeasure(lengthText, kLength, separator);
    result.expectedWeight = ExpectedWeightText(k, length, lengthText, separator);
    result.measured = {length, WholeWeightAt(k, length)};
    result.comparison = kEstimated;
    return result;
}

}  // namespace

CatchAssessment EstimateCatch(double k, std::string_view lengthText, char separator) {
    try {
        return Estimate(k, lengthText, separator);
    } catch (const Rejection& rejection) {
        return Rejected(rejection);
    }
}

CatchAssessment AssessCatch(double k, std::string_view lengthText, std::string_view weightText,
                            char separator, std::span<const MeasuredCatch> ownCatches) {
    try {
        return Assess(k, lengthText, weightText, separator, ownCatches);
    } catch (const Rejection& rejection) {
        return Rejected(rejection);
    }
}

CatchAssessment MeasureCatch(std::string_view lengthText, std::string_view weightText, char separator) {
    try {
        CatchAssessment result;
        result.measured = ReadMeasured(lengthText, weightText, separator);
        return result;
    } catch (const Rejection& rejection) {
        return Rejected(rejection);
    }
}

}  // namespace squamora
