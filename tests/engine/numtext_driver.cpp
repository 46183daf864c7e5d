// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Answers requests of the model comparison (numtext_model.py), one per line:
// the engine's results for texts and values that the model chose. Texts travel
// as hexadecimal bytes ("-" for the empty text), extended values as their 80
// bits, doubles as their 64 bits.

#include "calculation.h"
#include "fishing_types.h"
#include "numtext.h"

#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

using namespace squamora;

namespace {

// Turns each input line into one output line: main hands the line to Answer, which splits it at
// blanks, decodes the operands, calls the engine and encodes the outcome. The hex and bit helpers
// come in pairs that undo each other, so texts with blanks and values down to their last bit
// survive the trip. An engine Exception becomes an answer of its own, and the loop goes on.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    if (hex == "-") {
        return bytes;
    }
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return bytes;
}

// Walks the bytes as unsigned char: a signed 0xe4 would be widened with its sign and print as
// ffffffe4, more than the two digits the buffer has room for.
std::string ToHex(const std::string& bytes) {
    if (bytes.empty()) {
        return "-";
    }
    std::string hex;
    char buffer[3];
    for (const unsigned char c : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", c);
        hex += buffer;
    }
    return hex;
}

// Takes 20 digits, sign and exponent first: 1.0 is 3fff followed by 8000000000000000. In memory
// the x87 format holds the significand in bytes 0 to 7 and the sign with the exponent in bytes 8
// and 9, hence two copies.
Extended ExtendedFromBits(const std::string& hex) {
    const std::uint16_t signAndExponent =
        static_cast<std::uint16_t>(std::stoul(hex.substr(0, 4), nullptr, 16));
    const std::uint64_t significand = std::stoull(hex.substr(4, 16), nullptr, 16);
    Extended value = 0;
    std::memcpy(&value, &significand, 8);
    std::memcpy(reinterpret_cast<char*>(&value) + 8, &signAndExponent, 2);
    return value;
}

std::string BitsOfExtended(Extended value) {
    std::uint64_t significand;
    std::uint16_t signAndExponent;
    std::memcpy(&significand, &value, 8);
    std::memcpy(&signAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%04x%016llx", signAndExponent,
                  static_cast<unsigned long long>(significand));
    return buffer;
}

double DoubleFromBits(const std::string& hex) {
    const std::uint64_t bits = std::stoull(hex, nullptr, 16);
    double value;
    std::memcpy(&value, &bits, 8);
    return value;
}

std::string BitsOfDouble(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, 8);
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(bits));
    return buffer;
}

std::string ErrorClass(const Exception& error) {
    if (dynamic_cast<const EConvertError*>(&error))
        return "EConvertError";
    if (dynamic_cast<const EInvalidOp*>(&error))
        return "EInvalidOp";
    if (dynamic_cast<const EZeroDivide*>(&error))
        return "EZeroDivide";
    if (dynamic_cast<const EOverflow*>(&error))
        return "EOverflow";
    return "Exception";
}

// The outcome's kind is the first word of the answer, so these lines carry no "ok" in front, even
// for a result.
std::string OutcomeLine(const CalcOutcome& outcome) {
    switch (outcome.kind) {
        case CalcOutcome::Kind::Result:
            return "result " + ToHex(outcome.text);
        case CalcOutcome::Kind::InvalidInput:
            return "invalid " + ToHex(outcome.text);
        case CalcOutcome::Kind::Error:
            return "error " + ToHex(outcome.text);
    }
    return "?";
}

std::string Answer(const std::string& request) {
    std::istringstream in(request);
    std::string command, separator, first, second;
    in >> command >> separator >> first >> second;
    // The separator comes as a decimal character code: 44 for the comma, 46 for the full stop.
    const char decimal = static_cast<char>(std::stoi(separator));
    try {
        if (command == "parse")
            return "ok " + BitsOfExtended(StrToFloat(FromHex(first), decimal));
        if (command == "general")
            return "ok " + ToHex(FloatToStr(ExtendedFromBits(first), decimal));
        if (command == "fixed")
            return "ok " + ToHex(Format(decimal, "%f", ExtendedFromBits(first)));
        if (command == "round")
            return "ok " + BitsOfDouble(SimpleRoundTo(DoubleFromBits(first), 0));
        // A negative value meets a fractional exponent in Power, which raises EInvalidOp, so the
        // answer is an err line.
        if (command == "cuberoot")
            return "ok " + BitsOfExtended(Power(ExtendedFromBits(first), 1.0L / 3));
        if (command == "weight")
            return OutcomeLine(WeightFromLength(FromHex(first), FromHex(second), decimal));
        if (command == "length")
            return OutcomeLine(LengthFromWeight(FromHex(first), FromHex(second), decimal));
    } catch (const Exception& error) {
        // In hex the message stays one blank-free word, whatever text it quotes.
        return "err " + ErrorClass(error) + " " + ToHex(error.Message());
    }
    return "unknown request";
}

}  // namespace

int main() {
    // As the program does at start-up: the C library follows the user's locale.
    std::setlocale(LC_ALL, "");
    std::string request;
    while (std::getline(std::cin, request)) {
        // The newline does not flush, but cin is tied to cout, so the next read pushes this answer
        // out first.
        std::cout << Answer(request) << '\n';
    }
    return 0;
}
