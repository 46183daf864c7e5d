#pragma once
// Floating-point errors of the engine's own arithmetic, read from the status
// flags: no hardware traps are unmasked for the process.

namespace squamora {

// Clears the status flags on entry; Check() raises EInvalidOp, EZeroDivide or
// EOverflow for a flag raised since, clearing the flags first.
class FpGuard {
public:
    FpGuard();
    void Check() const;
};

}  // namespace squamora
