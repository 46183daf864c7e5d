// SPDX-License-Identifier: MIT
#pragma once
// Assessing a catch: the K-factor of a fish that the angler measured and
// weighed, the weight its species is expected to have at that length, and
// how far the catch lies above or below it. Texts in, texts out, in the
// engine's extended arithmetic and with its number text.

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

    std::string catchFactor;     // "K-Faktor des Fangs: 1,28"
    std::string expectedWeight;  // "Erwartet bei 50 cm: 1500 g"; empty for a species without a K-factor
    std::string comparison;      // "7 % schwerer als erwartet", or that the species has no K-factor
};

// kText is the species' K-factor as the main window's K-factor field shows
// it, so the expected weight has the digits of the main window's weight
// calculation. Raises EConvertError (or EOverflow) when kText is not a usable
// number, before the inputs are read, as that calculation does.
CatchAssessment AssessCatch(std::string_view kText, std::string_view lengthText, std::string_view weightText);

}  // namespace squamora
