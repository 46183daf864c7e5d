// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "numtext_shortcut.h"

#include <cstdint>
#include <cstring>

namespace squamora::shortcut {

namespace {

using Wide = unsigned __int128;

// |value| = mantissa / 2^shift, the mantissa with its leading bit set.
struct Binary {
    bool negative;
    std::uint64_t mantissa;
    int shift;
};

constexpr int kExponentBias = 16383;

// The value's binary digits, read from its 80-bit layout, when its
// magnitude lies in [2^lowest, 2^highest): normal numbers only, so zero,
// subnormals, infinities and NaN never take a short cut.
std::optional<Binary> Decompose(Extended value, int lowest, int highest) {
    unsigned char bytes[sizeof(Extended)];
    std::memcpy(bytes, &value, sizeof bytes);
    std::uint64_t mantissa;
    std::memcpy(&mantissa, bytes, sizeof mantissa);
    const unsigned top = bytes[8] | (unsigned{bytes[9]} << 8);
    const int exponent = static_cast<int>(top & 0x7fff) - kExponentBias;
    if (exponent < lowest || exponent >= highest || (mantissa >> 63) == 0) {
        return std::nullopt;
    }
    return Binary{(top & 0x8000) != 0, mantissa, 63 - exponent};
}

constexpr std::uint64_t kPowersOfTen[] = {1, 10, 100, 1000, 10000};
constexpr int kMostDecimals = 4;
constexpr std::uint64_t kGeneralDigitsBound = 1'000'000'000'000'000;  // 10^15
constexpr Wide kTenToTheSixteen = 10'000'000'000'000'000;

// number / 10^decimals as text, the decimals kept to their count.
std::string DecimalText(bool negative, std::uint64_t number, int decimals, char separator) {
    char digits[24];
    int length = 0;
    do {
        digits[length++] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number != 0 || length <= decimals);
    std::string text;
    text.reserve(static_cast<std::size_t>(length) + 2);
    if (negative) {
        text += '-';
    }
    for (int i = length - 1; i >= decimals; --i) {
        text += digits[i];
    }
    if (decimals > 0) {
        text += separator;
        for (int i = decimals - 1; i >= 0; --i) {
            text += digits[i];
        }
    }
    return text;
}

// |x − v| <= 4 × 10^-16 × v, with x = scaled / 2^shift and v = nearest,
// both in units of the decimals' last place: distance × 10^16 <= 4 × v × 2^shift.
bool CloseEnough(Wide scaled, Wide nearest, int shift) {
    const Wide back = nearest << shift;
    const Wide distance = scaled > back ? scaled - back : back - scaled;
    return (distance >> 64) == 0 && distance * kTenToTheSixteen <= 4 * back;
}

}  // namespace

// Why the bound suffices: with v = n / 10^k, n < 10^15, and u the unit of
// v's fifteenth significant digit, v is a multiple of u and 4 × 10^-16 × v
// is below 0.4 u. The eighteen digits stray from x by at most 0.05 u, so
// they lie within 0.45 u of v and, cut half up to fifteen digits, give v.
// Where they begin one place lower than v (v a power of ten, x just below
// it), the bound is 0.4 of their own finer unit, and the cut gives v again.
std::optional<std::string> GeneralForm(Extended value, char separator) {
    // 2^-14 < 10^-4 and 2^50 > 10^15: every decimal the loop can reach.
    const std::optional<Binary> binary = Decompose(value, -14, 50);
    if (!binary) {
        return std::nullopt;
    }
    for (int decimals = 0; decimals <= kMostDecimals; ++decimals) {
        const Wide scaled = Wide{binary->mantissa} * kPowersOfTen[decimals];
        const Wide nearest = (scaled + (Wide{1} << (binary->shift - 1))) >> binary->shift;
        if (nearest >= kGeneralDigitsBound) {
            return std::nullopt;
        }
        if (nearest != 0 && CloseEnough(scaled, nearest, binary->shift)) {
            std::uint64_t number = static_cast<std::uint64_t>(nearest);
            int kept = decimals;
            for (; kept > 0 && number % 10 == 0; --kept) {
                number /= 10;
            }
            return DecimalText(binary->negative, number, kept, separator);
        }
    }
    return std::nullopt;
}

// Below 2^29 the eighteen digits stray from x by less than 5 × 10^-10,
// 5 × 10^-8 in hundredths: a fraction of the hundredfold that is at least
// 10^-6 away from one half rounds the same way from them as from x. One
// exactly on a half has at most twelve digits, which the eighteen hold
// exactly, and is cut up.
std::optional<std::string> FixedForm(Extended value, char separator) {
    const std::optional<Binary> binary = Decompose(value, -14, 29);
    if (!binary) {
        return std::nullopt;
    }
    const Wide scaled = Wide{binary->mantissa} * 100;
    const Wide unit = Wide{1} << binary->shift;
    const Wide rest = scaled & (unit - 1);
    const Wide twice = rest << 1;
    const Wide fromHalf = twice > unit ? twice - unit : unit - twice;
    if (fromHalf != 0 && fromHalf * 1'000'000 < 2 * unit) {
        return std::nullopt;
    }
    const auto hundredths = static_cast<std::uint64_t>((scaled >> binary->shift) + (twice >= unit ? 1 : 0));
    return DecimalText(binary->negative && hundredths != 0, hundredths, 2, separator);
}

}  // namespace squamora::shortcut
