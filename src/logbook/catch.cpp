// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch.h"

#include "catch_assessment.h"
#include "fishing_types.h"
#include "fpenv.h"
#include "numtext.h"
#include "stringlist.h"
#include "utf8.h"

#include <cstdio>
#include <ctime>

namespace squamora {

namespace {

using namespace std::chrono;

constexpr std::string_view kBadDate = "Das Datum ist kein gültiges Datum.";
constexpr std::string_view kFutureDate = "Das Datum liegt in der Zukunft.";
constexpr std::string_view kNoSpecies = "Bitte die Art angeben.";
constexpr std::string_view kNotUtf8 = "Der Text enthält Zeichen, die Squamora nicht lesen kann.";
constexpr std::string_view kBadCount = "Die Anzahl muss eine ganze Zahl von 1 bis 999 sein.";

// What the log keeps: no fish is longer or heavier, and sums and K-factors
// of such numbers would no longer be numbers a person reads.
constexpr double kLongestCatch = 1000;       // cm
constexpr double kHeaviestCatch = 10000000;  // g

// Number fields lose only the blanks that reading a number passes over.
std::string_view TrimNumber(std::string_view text) {
    return Trim(text, " ");
}

// Names lose every kind of white space around them, so that "Hecht " and
// "Hecht" are one species in the filter.
std::string_view TrimName(std::string_view text) {
    return Trim(text, " \t\r\n");
}

bool IsUsableDate(CatchDate date) {
    return date.ok() && date.year() >= year(1) && date.year() <= year(9999);
}

LogbookProblem Rejection(CatchField field, std::string message) {
    return {LogbookProblem::Kind::BadEntry, std::move(message), field};
}

// A whole number of exactly `digits` digits (any number from 1 to `digits`
// where exact is false), from pos on; advances pos.
std::optional<int> ReadDigits(std::string_view text, std::size_t& pos, std::size_t digits, bool exact) {
    const std::size_t start = pos;
    int value = 0;
    while (pos < text.size() && pos - start < digits && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    const std::size_t count = pos - start;
    if (count == 0 || (exact && count != digits))
        return std::nullopt;
    return value;
}

bool Take(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c)
        return false;
    ++pos;
    return true;
}

std::optional<CatchDate> MakeDate(std::optional<int> y, std::optional<int> m, std::optional<int> d) {
    if (!y || !m || !d)
        return std::nullopt;
    const CatchDate date{year(*y), month(static_cast<unsigned>(*m)), day(static_cast<unsigned>(*d))};
    if (!IsUsableDate(date))
        return std::nullopt;
    return date;
}

}  // namespace

double Catch::KFactor() const {
    const Extended cube = fp::Mul(fp::Mul(length, length), length);
    const Extended average = count > 1 ? fp::Div(weight, static_cast<Extended>(count)) : Extended(weight);
    return fp::Narrow(fp::Div(fp::Mul(average, 100.0L), cube));
}

// The angler's own calendar day, not the one at Greenwich: a catch of
// this evening is no catch of tomorrow.
CatchDate Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return year(local.tm_year + 1900) / month(static_cast<unsigned>(local.tm_mon + 1)) /
           day(static_cast<unsigned>(local.tm_mday));
}

Outcome<Catch> CheckEntry(const CatchEntry& entry, CatchDate today) {
    return CheckEntry(CatchEntry(entry), today);
}

namespace {

// The trimmed part of text into a catch's field, taken from text where
// nothing is trimmed away.
void TakeTrimmed(std::string& field, std::string& text, std::string_view trimmed) {
    if (trimmed.size() == text.size())
        field = std::move(text);
    else
        field.assign(trimmed);
}

// The catch of an entry whose texts are trimmed as given and whose numbers
// are read, made in the caller's place: its texts are moved once, not thrice.
void MakeCatch(Catch& made, CatchEntry& entry, std::string_view species, std::string_view lengthText,
               std::string_view weightText, MeasuredCatch measured) {
    made.date = entry.date;
    TakeTrimmed(made.species, entry.species, species);
    made.length = measured.length;
    TakeTrimmed(made.lengthText, entry.lengthText, lengthText);
    made.weight = measured.weight;
    TakeTrimmed(made.weightText, entry.weightText, weightText);
    TakeTrimmed(made.water, entry.water, TrimName(entry.water));
    made.note = std::move(entry.note);
    made.count = entry.count;
    made.released = entry.released;
    made.weightEstimated = entry.weightEstimated;
}

}  // namespace

Outcome<Catch> CheckEntry(CatchEntry&& entry, CatchDate today) {
    if (!IsUsableDate(entry.date))
        return Rejection(CatchField::Date, std::string(kBadDate));
    if (sys_days(entry.date) > sys_days(today))
        return Rejection(CatchField::Date, std::string(kFutureDate));
    const std::string_view species = TrimName(entry.species);
    if (species.empty())
        return Rejection(CatchField::Species, std::string(kNoSpecies));
    const std::pair<std::string_view, CatchField> texts[] = {
        {entry.species, CatchField::Species},
        {entry.water, CatchField::Water},
        {entry.note, CatchField::Note},
    };
    for (const auto& [text, field] : texts)
        if (!IsValidUtf8(text))
            return Rejection(field, std::string(kNotUtf8));
    if (entry.count < kFewestFish || entry.count > kMostFish)
        return Rejection(CatchField::Count, std::string(kBadCount));

    // Length and weight are checked, alone and together, as the window
    // "Fang bewerten" checks them.
    const std::string_view lengthText = TrimNumber(entry.lengthText);
    const std::string_view weightText = TrimNumber(entry.weightText);
    const CatchAssessment assessment = MeasureCatch(lengthText, weightText, entry.decimalSeparator);
    if (assessment.kind == CatchAssessment::Kind::BadInput) {
        const CatchField field =
            assessment.field == CatchAssessment::Field::Weight ? CatchField::Weight : CatchField::Length;
        return Rejection(field, assessment.message);
    }
    if (assessment.measured.length > kLongestCatch)
        return Rejection(CatchField::Length,
                         Format("Die Länge %s cm ist zu groß: Das Fangbuch nimmt höchstens %s cm auf.",
                                lengthText, FloatToStr(kLongestCatch, entry.decimalSeparator)));
    if (assessment.measured.weight > kHeaviestCatch)
        return Rejection(CatchField::Weight,
                         Format("Das Gewicht %s g ist zu groß: Das Fangbuch nimmt höchstens %s g auf.",
                                weightText, FloatToStr(kHeaviestCatch, entry.decimalSeparator)));

    Outcome<Catch> outcome{Catch{}};
    MakeCatch(outcome.Value(), entry, species, lengthText, weightText, assessment.measured);
    return outcome;
}

std::optional<Catch> RemadeCatch(CatchEntry&& entry) {
    const std::string_view lengthText = TrimNumber(entry.lengthText);
    const std::string_view weightText = TrimNumber(entry.weightText);
    MeasuredCatch measured;
    try {
        measured = {ToDouble(StrToFloat(lengthText, entry.decimalSeparator)),
                    ToDouble(StrToFloat(weightText, entry.decimalSeparator))};
    } catch (const Exception&) {
        return std::nullopt;
    }
    // The bounds cost next to nothing: even bytes changed unnoticed never
    // give the log a number it would refuse.
    if (!(measured.length > 0 && measured.weight > 0) || measured.length > kLongestCatch ||
        measured.weight > kHeaviestCatch)
        return std::nullopt;
    std::optional<Catch> made(std::in_place);
    MakeCatch(*made, entry, TrimName(entry.species), lengthText, weightText, measured);
    return made;
}

CatchEntry EntryOf(const Catch& logged, char separator) {
    return {logged.date, logged.species, logged.lengthText, logged.weightText, logged.water,
            logged.note, separator,      logged.count,      logged.released,   logged.weightEstimated};
}

std::string ShownDate(CatchDate date) {
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

std::string ShownLength(const Catch& logged, char separator) {
    return FloatToStr(logged.length, separator);
}

std::string ShownWeight(const Catch& logged, char separator) {
    return FloatToStr(logged.weight, separator);
}

std::string ShownKFactor(const Catch& logged, char separator) {
    if (logged.weightEstimated)
        return {};
    return Format(separator, "%f", logged.KFactor());
}

// Written digit by digit rather than formatted: the log writes one for every
// catch it saves or imports.
std::string IsoDate(CatchDate date) {
    std::string text = "0000-00-00";
    const auto put = [&text](std::size_t end, unsigned value) {
        for (std::size_t i = end; value > 0; value /= 10)
            text[--i] = static_cast<char>('0' + value % 10);
    };
    put(4, static_cast<unsigned>(static_cast<int>(date.year())) % 10000);
    put(7, static_cast<unsigned>(date.month()) % 100);
    put(10, static_cast<unsigned>(date.day()) % 100);
    return text;
}

std::optional<CatchDate> ReadIsoDate(std::string_view text) {
    std::size_t pos = 0;
    const std::optional<int> y = ReadDigits(text, pos, 4, true);
    const bool dash1 = Take(text, pos, '-');
    const std::optional<int> m = ReadDigits(text, pos, 2, true);
    const bool dash2 = Take(text, pos, '-');
    const std::optional<int> d = ReadDigits(text, pos, 2, true);
    if (!dash1 || !dash2 || pos != text.size())
        return std::nullopt;
    return MakeDate(y, m, d);
}

std::optional<CatchDate> ReadGermanDate(std::string_view text) {
    std::size_t pos = 0;
    const std::optional<int> d = ReadDigits(text, pos, 2, false);
    const bool dot1 = Take(text, pos, '.');
    const std::optional<int> m = ReadDigits(text, pos, 2, false);
    const bool dot2 = Take(text, pos, '.');
    const std::optional<int> y = ReadDigits(text, pos, 4, true);
    if (!dot1 || !dot2 || pos != text.size())
        return std::nullopt;
    return MakeDate(y, m, d);
}

}  // namespace squamora
