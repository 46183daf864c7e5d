#include "fpenv.h"

#include "fishing_types.h"

#include <cfenv>

namespace squamora {

namespace {
constexpr int kErrorFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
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
