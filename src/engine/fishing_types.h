// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The program's error classes. Every error carries its message as UTF-8
// text; the windows show it in the error box.

#include <stdexcept>
#include <string>

namespace squamora {

class Exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    virtual ~Exception() = default;
    const std::string& Message() const { return FMessage; }

private:
    std::string FMessage;
};

// A text that is not a number.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// Errors raised by the processor (floating-point exceptions).
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
};

class EOverflow : public EMathError {
public:
    EOverflow();
};

// Never raised: underflow is not an error. Kept for completeness of the family.
class EUnderflow : public EMathError {
public:
    EUnderflow();
};

// The text of the error box: the message, with a full stop appended when it
// is not empty and its last character's code is greater than that of the
// full stop, so that "...)", "...!", "... " and "..." stay as they are.
std::string ErrorBoxText(const std::string& message);

}  // namespace squamora
