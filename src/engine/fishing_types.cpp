// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "fishing_types.h"

namespace squamora {

EInvalidOp::EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}

EZeroDivide::EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}

EOverflow::EOverflow() : EMathError("Gleitkommaüberlauf") {}

EUnderflow::EUnderflow() : EMathError("Gleitkommaunterlauf") {}

std::string ErrorBoxText(const std::string& message) {
    constexpr unsigned char kFullStop = '.';
    // Every byte of a multi-byte UTF-8 character is above the full stop, as
    // is the character's code: the last byte decides as the character would.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > kFullStop) {
        return message + '.';
    }
    return message;
}

}  // namespace squamora
