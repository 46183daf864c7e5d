// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Floating-point errors of the engine's own arithmetic, read from the status
// flags: no hardware traps are unmasked for the process.

namespace squamora {

// Puts the arithmetic unit into the settings that every computation of the
// program relies on: a 64-bit significand for extended values, rounding to
// nearest with ties to even, no traps. Called once at start-up, since a
// library loaded into the process may have left other settings behind.
void SetFloatingPointSettings();

// Clears the status flags on entry; Check() raises EInvalidOp, EZeroDivide or
// EOverflow for a flag raised since, clearing the flags first.
class FpGuard {
public:
    FpGuard();
    void Check() const;
    // True when an invalid operation, a division by zero or an overflow was
    // flagged since the guard began (or since the last ClearFlags).
    bool ErrorFlagged() const;
    void ClearFlags() const;
};

// Single extended operations that the optimiser can neither fold nor move
// across a flag check: operands and result pass through memory at the point
// of the call, so the operation happens exactly there and rounds on its own.
namespace fp {

template <typename T>
inline T Settle(T value) {
    asm volatile("" : "+m"(value) : : "memory");
    return value;
}

inline long double Add(long double a, long double b) {
    return Settle(Settle(a) + Settle(b));
}
inline long double Sub(long double a, long double b) {
    return Settle(Settle(a) - Settle(b));
}
inline long double Mul(long double a, long double b) {
    return Settle(Settle(a) * Settle(b));
}
inline long double Div(long double a, long double b) {
    return Settle(Settle(a) / Settle(b));
}
inline double Narrow(long double a) {
    return Settle(static_cast<double>(Settle(a)));
}

// One extended operation whose error, if any, is raised at once, so that the
// first failing step of a computation decides its outcome.
inline long double Checked(long double (*operation)(long double, long double), long double a, long double b) {
    const FpGuard guard;
    const long double result = operation(a, b);
    guard.Check();
    return result;
}

}  // namespace fp

}  // namespace squamora
