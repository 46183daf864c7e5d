// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Assessing a catch: the K-factor of a fish that the angler measured and
// weighed beside its species' own, the weight the species is expected to
// have at that length, how far the catch lies above or below it with a
// verdict in words, and, given the angler's earlier catches of the species,
// how it compares with his own curve. The species' factor comes in as a
// number, length and weight as the texts typed; texts out, in the engine's
// extended arithmetic and with its number text.

#include "condition.h"

#include <span>
#include <string>
#include <string_view>

namespace squamora {

struct CatchAssessment {
    enum class Kind {
        Result,    // the three result lines
        BadInput,  // message: what the message box says; field: where the focus goes
    };
    enum class Field { None, Length, Weight };

    Kind kind = Kind::Result;
    Field field = Field::None;
    std::string message;

    MeasuredCatch measured;  // the length and weight read, for a result

    // "K-Faktor des Fangs: 1,28 (Art: 1,2)"; "(Art: 0)" for a species without a K-factor.
    std::string catchFactor;
    // "Erwartet bei 50 cm: 1500 g", from 10 kg on with the kilograms after
    // the grams: "Erwartet bei 120 cm: 13133 g (13,1 kg)"; empty for a
    // species without a K-factor.
    std::string expectedWeight;
    // "7 % schwerer als erwartet – normal"; for an unusual weight the request
    // to check the inputs; or that the species has no K-factor.
    std::string comparison;
    // "Gegenüber den eigenen Fängen: 4 % schwerer"; empty without an own
    // curve or when the catch is unusual, against the species or the curve.
    std::string ownComparison;
};

// k is the species' K-factor as the main window's K-factor field shows it
// (GeneralFormValue of the factor looked up), so the expected weight has the
// digits of the main window's weight calculation. Length and weight are read
// with separator as their decimal sign, and the result lines are written
// with it. ownCatches are the angler's earlier catches of the species, for
// the comparison with his own curve (see FitOwnCurve).
CatchAssessment AssessCatch(double k, std::string_view lengthText, std::string_view weightText,
                            char separator, std::span<const MeasuredCatch> ownCatches = {});

// A fish measured but not weighed, of a species whose K-factor k is above
// zero: the length read and checked as AssessCatch reads it, expectedWeight
// as there, comparison "Gewicht geschätzt, nicht gewogen" and no other
// line; measured holds the length and the expected weight in whole grams,
// exactly as the main window's weight calculation gives it.
CatchAssessment EstimateCatch(double k, std::string_view lengthText, char separator);

// Reads and checks length and weight exactly as AssessCatch does, with the
// same messages, but writes none of the result lines: for catches read in
// bulk, where only the values count.
CatchAssessment MeasureCatch(std::string_view lengthText, std::string_view weightText, char separator);

}  // namespace squamora
