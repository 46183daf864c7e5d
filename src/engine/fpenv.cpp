// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "fpenv.h"

#include "fishing_types.h"

#include <cfenv>

#if defined(__i386__) || defined(__x86_64__)
#include <fpu_control.h>
#endif

namespace squamora {

namespace {
constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
}

void SetFloatingPointSettings() {
#if defined(__i386__) || defined(__x86_64__)
    // The x87 unit's precision control, both of its bits set: a 64-bit significand.
    fpu_control_t controlWord;
    _FPU_GETCW(controlWord);
    controlWord |= _FPU_EXTENDED;
    _FPU_SETCW(controlWord);
#endif
    std::fesetround(FE_TONEAREST);
    // Errors are read from the status flags; a trap would end the process instead.
    ::fedisableexcept(FE_ALL_EXCEPT);
}

FpGuard::FpGuard() {
    ClearFlags();
}

void FpGuard::ClearFlags() const {
    std::feclearexcept(FE_ALL_EXCEPT);
}

bool FpGuard::ErrorFlagged() const {
    return std::fetestexcept(kErrorFlags) != 0;
}

void FpGuard::Check() const {
    const int raised = std::fetestexcept(kErrorFlags);
    if (raised == 0) {
        return;
    }
    // The error is handled under clean settings, as after a trapped exception.
    ClearFlags();
    if (raised & FE_INVALID) {
        throw EInvalidOp();
    }
    if (raised & FE_DIVBYZERO) {
        throw EZeroDivide();
    }
    throw EOverflow();
}

}  // namespace squamora
