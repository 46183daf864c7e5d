#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Das Squamora-Team
# SPDX-License-Identifier: MIT

"""An independent model of Squamora's number text and calculations, in exact
rational arithmetic, compared with the engine on many random inputs.

Every rounding of the x87 extended format (64-bit significand) and of the
double format is modelled on fractions; the engine answers through
numtext_driver. Usage: numtext_model.py DRIVER [--seed N] [--scale F]
"""

import argparse
import decimal
import random
import subprocess
import sys
from fractions import Fraction

# Values of thousands of decimal digits are part of the model.
if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)

# ---------------------------------------------------------------------------
# Binary formats and rounding


class Format:
    def __init__(self, precision, min_exponent, overflow_exponent):
        self.precision = precision
        self.min_exponent = min_exponent            # smallest normal: 2^min_exponent
        self.overflow_exponent = overflow_exponent  # results >= 2^this overflow


EXTENDED = Format(64, -16382, 16384)
DOUBLE = Format(53, -1022, 1024)


class FloatError(Exception):
    """A floating-point error of the engine's arithmetic."""


class InvalidOp(FloatError):
    name = "EInvalidOp"
    message = "Ungültige Gleitkommaoperation"


class ZeroDivide(FloatError):
    name = "EZeroDivide"
    message = "Gleitkommadivision durch Null"


class Overflow(FloatError):
    name = "EOverflow"
    message = "Gleitkommaüberlauf"


class ConvertError(Exception):
    name = "EConvertError"

    def __init__(self, text):
        super().__init__()
        self.message = b"'" + text + "' ist kein gültiger Gleitkommawert".encode()


def floor_log2(q):
    """The e with 2^e <= q < 2^(e+1), for q > 0."""
    e = q.numerator.bit_length() - q.denominator.bit_length()
    if pow2(e) > q:
        e -= 1
    elif pow2(e + 1) <= q:
        e += 1
    return e


def pow2(e):
    return Fraction(2) ** e


def round_to(q, fmt):
    """q rounded to nearest, ties to even, in fmt; Overflow when too large."""
    if q == 0:
        return Fraction(0)
    sign = -1 if q < 0 else 1
    magnitude = abs(q)
    exponent = max(floor_log2(magnitude), fmt.min_exponent)
    quantum = pow2(exponent - (fmt.precision - 1))
    scaled = magnitude / quantum
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    result = whole * quantum
    if result >= pow2(fmt.overflow_exponent):
        raise Overflow()
    return sign * result


def ext(q):
    return round_to(q, EXTENDED)


def dbl(q):
    return round_to(q, DOUBLE)


def ulp_ext(q):
    exponent = max(floor_log2(abs(q)), EXTENDED.min_exponent)
    return pow2(exponent - 63)


# ---------------------------------------------------------------------------
# Parsing


POWER_TABLES = (
    [ext(Fraction(10) ** n) for n in range(32)],
    [ext(Fraction(10) ** (32 * n)) for n in range(16)],
    [ext(Fraction(10) ** (512 * n)) for n in range(10)],
)


def parse(text, separator):
    """(negative, magnitude) of the text, or ConvertError."""
    n = len(text)
    i = 0

    def skip_blanks(i):
        while i < n and text[i] == 0x20:
            i += 1
        return i

    def digits(i):
        start = i
        while i < n and 0x30 <= text[i] <= 0x39:
            i += 1
        return text[start:i], i

    i = skip_blanks(i)
    negative = False
    if i < n and text[i] in b"+-":
        negative = text[i] == ord("-")
        i += 1
    integer, i = digits(i)
    fraction = b""
    seen_separator = i < n and text[i] == separator
    if seen_separator:
        fraction, i = digits(i + 1)
    if not integer and not seen_separator:
        raise ConvertError(text)
    exponent = 0
    if i < n and text[i] in b"Ee":
        i += 1
        exponent_negative = False
        if i < n and text[i] in b"+-":
            exponent_negative = text[i] == ord("-")
            i += 1
        while i < n and 0x30 <= text[i] <= 0x39 and exponent < 500:
            exponent = exponent * 10 + text[i] - 0x30
            i += 1
        if exponent_negative:
            exponent = -exponent
    i = skip_blanks(i)
    if i != n:
        raise ConvertError(text)
    try:
        value = Fraction(0)
        for d in integer + fraction:
            value = ext(value * 10)
            value = ext(value + (d - 0x30))
        power = exponent - len(fraction)
        magnitude = abs(power)
        if magnitude // 512 >= 10:
            denoted = Fraction(int((integer + fraction).decode() or "0")) * Fraction(10) ** power
            value = ext(denoted)
        else:
            for factor in (POWER_TABLES[0][magnitude % 32],
                           POWER_TABLES[1][(magnitude // 32) % 16],
                           POWER_TABLES[2][magnitude // 512]):
                if factor != 1:
                    value = ext(value * factor) if power > 0 else ext(value / factor)
    except Overflow:
        raise ConvertError(text) from None
    return negative, value


def str_to_float(text, separator):
    negative, magnitude = parse(text, separator)
    return -magnitude if negative else magnitude


# ---------------------------------------------------------------------------
# Writing


def decimal_digits(value, precision, decimals):
    """(negative, digits, E) with value ~ 0.digits × 10^E; no digits is zero."""
    magnitude = abs(value)
    if magnitude < pow2(EXTENDED.min_exponent):  # zero and subnormal values
        return False, "", 0
    e = len(str(magnitude.numerator)) - len(str(magnitude.denominator))
    while Fraction(10) ** e <= magnitude:
        e += 1
    while Fraction(10) ** (e - 1) > magnitude:
        e -= 1
    scaled = magnitude * Fraction(10) ** (18 - e)
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    if whole == 10 ** 18:
        whole //= 10
        e += 1
    digits = str(whole)
    cut = precision if decimals is None else min(e + decimals, precision)
    if decimals is not None and e + decimals < 0:
        return False, "", 0
    if cut < 18:
        round_up = digits[cut] >= "5"
        digits = digits[:cut]
        if round_up:
            if digits and digits != "9" * len(digits):
                digits = str(int(digits) + 1).rjust(len(digits), "0")
            else:
                digits = "1"
                e += 1
    digits = digits.rstrip("0")
    if not digits:
        return False, "", 0
    return value < 0, digits, e


def general_text(negative, digits, e, precision, separator):
    if not digits:
        return "0"
    text = "-" if negative else ""
    if e > precision or e < -3:
        text += digits[0]
        if len(digits) > 1:
            text += separator + digits[1:]
        return text + "E" + str(e - 1)
    if e > 0:
        text += digits[:e].ljust(e, "0")
        if len(digits) > e:
            text += separator + digits[e:]
        return text
    return text + "0" + separator + "0" * (-e) + digits


def float_to_str(value, separator):
    return general_text(*decimal_digits(value, 15, None), 15, separator)


def fixed_text(value, separator):
    negative, digits, e = decimal_digits(value, 18, 2)
    if e > 18:
        return general_text(negative, digits, e, 18, separator)
    text = "-" if negative and digits else ""
    padded = lambda place: digits[place] if 0 <= place < len(digits) else "0"
    text += "0" if e <= 0 else "".join(padded(k) for k in range(e))
    return text + separator + padded(e) + padded(e + 1)


# ---------------------------------------------------------------------------
# Rounding, powers and the calculations


def simple_round(value):
    shifted = ext(value + Fraction(1, 2))
    if not (-(2 ** 63) - 1 < shifted < 2 ** 63):
        raise InvalidOp()
    whole = shifted.numerator // shifted.denominator if shifted >= 0 else -((-shifted.numerator) // shifted.denominator)
    return dbl(Fraction(whole))


ONE_THIRD = ext(Fraction(1, 3))
DECIMAL = decimal.Context(prec=120)
LN2 = Fraction(DECIMAL.ln(decimal.Decimal(2)))
LOG2E = ext(1 / LN2)


def to_decimal(q):
    return DECIMAL.divide(decimal.Decimal(q.numerator), decimal.Decimal(q.denominator))


def neighbours(q):
    """q and the extended values one unit in the last place either side."""
    if q == 0:
        return [q]
    step = ulp_ext(q)
    return [q - step, q, q + step]


def cube_roots(base):
    """The extended results that Power(base, one third) may give, by the
    steps of the general rule: ln base; y = one third × ln base; t = y ×
    log2 e; m the nearest integer and r = t − m; ((2^r − 1) + 1) × 2^m. The
    last places of the logarithm and of 2^r − 1 are left open, so each is
    taken as the nearest extended value or one of its neighbours."""
    if base == 0:
        return [Fraction(0)]
    if base < 0:
        raise InvalidOp()
    roots = set()
    for logarithm in neighbours(ext(Fraction(DECIMAL.ln(to_decimal(base))))):
        t = ext(ext(ONE_THIRD * logarithm) * LOG2E)
        m = round(t)  # to nearest, ties to even
        r = t - m
        power_minus_one = Fraction(DECIMAL.exp(to_decimal(r * LN2))) - 1 if r else Fraction(0)
        for f in neighbours(ext(power_minus_one)):
            roots.add(ext(ext(f + 1) * pow2(m)))
    return sorted(roots)


def read_double(text, separator):
    return dbl(str_to_float(text, separator))


INVALID_LENGTH = ("Ungültige Eingabe, soviel geht nicht. MAXIMAL 7 Stellen \r\n"
                  "Solche Langen Fische Gibt es nicht!  :-)\r\n"
                  "Eingegebene Zahl : ").encode()
INVALID_WEIGHT = ("Ungültige Eingabe, soviel geht nicht. MAXIMAL 54 Stellen \r\n"
                  "Solche schweren Fische Gibt es nicht!  :-)\r\n"
                  "Eingegebene Zahl : ").encode()


def weight_outcomes(k_text, length_text, separator):
    k = read_double(k_text, separator)  # ConvertError / Overflow leave
    try:
        length = read_double(length_text, separator)
    except (ConvertError, FloatError):
        return {("invalid", INVALID_LENGTH + length_text)}
    try:
        product = ext(k * length)
        product = ext(product * length)
        product = ext(product * length)
        product = ext(product / 100)
        rounded = simple_round(dbl(product))
        return {("result", float_to_str(rounded, chr(separator)).encode())}
    except InvalidOp:
        return {("invalid", INVALID_LENGTH + length_text)}
    except FloatError as error:
        return {("error", ("GewichtClick failed.\n" + error.message).encode())}


def length_outcomes(k_text, weight_text, separator):
    k = read_double(k_text, separator)
    try:
        weight = read_double(weight_text, separator)
    except (ConvertError, FloatError):
        return {("invalid", INVALID_WEIGHT + weight_text)}
    try:
        quotient = ext(weight * 100)
        if k == 0:
            raise InvalidOp() if quotient == 0 else ZeroDivide()
        base = dbl(ext(quotient / k))
        outcomes = set()
        for root in cube_roots(base):
            rounded = simple_round(dbl(root))
            outcomes.add(("result", float_to_str(rounded, chr(separator)).encode()))
        return outcomes
    except InvalidOp:
        return {("invalid", INVALID_WEIGHT + weight_text)}
    except FloatError as error:
        return {("error", ("LaengeClick failed.\n" + error.message).encode())}


# ---------------------------------------------------------------------------
# Encoding for the driver


def hex_text(data):
    return data.hex() if data else "-"


def from_hex_text(field):
    return b"" if field == "-" else bytes.fromhex(field)


def extended_bits(q):
    if q == 0:
        return "0000" + "0" * 16
    sign = 0x8000 if q < 0 else 0
    magnitude = abs(q)
    exponent = floor_log2(magnitude)
    if exponent < EXTENDED.min_exponent:  # subnormal: biased exponent 0
        significand = magnitude / pow2(EXTENDED.min_exponent - 63)
        assert significand.denominator == 1
        return "%04x%016x" % (sign, significand.numerator)
    significand = magnitude / pow2(exponent - 63)
    assert significand.denominator == 1
    return "%04x%016x" % (sign | (exponent + 16383), significand.numerator)


def from_extended_bits(field):
    sign_exponent = int(field[:4], 16)
    significand = int(field[4:], 16)
    exponent = sign_exponent & 0x7FFF
    value = significand * pow2(max(exponent, 1) - 16383 - 63)
    return -value if sign_exponent & 0x8000 else value


def double_bits(q):
    import struct
    return struct.pack(">d", float(q)).hex()


def from_double_bits(field):
    import struct
    return Fraction(struct.unpack(">d", bytes.fromhex(field))[0])


# ---------------------------------------------------------------------------
# Expected answers, in the driver's words


def expected_answers(request):
    """The set of answers the engine may give to a request."""
    command, separator, *fields = request.split()
    separator = int(separator)
    try:
        if command == "parse":
            negative, magnitude = parse(from_hex_text(fields[0]), separator)
            bits = extended_bits(magnitude)
            if negative:
                bits = "%04x" % (int(bits[:4], 16) | 0x8000) + bits[4:]
            return {"ok " + bits}
        if command == "general":
            text = float_to_str(from_extended_bits(fields[0]), chr(separator))
            return {"ok " + hex_text(text.encode())}
        if command == "fixed":
            text = fixed_text(from_extended_bits(fields[0]), chr(separator))
            return {"ok " + hex_text(text.encode())}
        if command == "round":
            return {"ok " + double_bits(simple_round(from_double_bits(fields[0])))}
        if command == "cuberoot":
            return {"ok " + extended_bits(root) for root in cube_roots(from_extended_bits(fields[0]))}
        if command in ("weight", "length"):
            outcomes = (weight_outcomes if command == "weight" else length_outcomes)(
                from_hex_text(fields[0]), from_hex_text(fields[1]), separator)
            return {kind + " " + hex_text(text) for kind, text in outcomes}
    except ConvertError as error:
        return {"err EConvertError " + hex_text(error.message)}
    except FloatError as error:
        return {"err %s %s" % (error.name, hex_text(error.message.encode()))}
    raise ValueError(request)


# ---------------------------------------------------------------------------
# Random inputs


class Inputs:
    def __init__(self, rng):
        self.rng = rng

    def digits(self, low, high):
        return "".join(self.rng.choice("0123456789") for _ in range(self.rng.randint(low, high)))

    def separator(self):
        return self.rng.choice(",,,.")

    def number_text(self, sep):
        r = self.rng
        text = r.choice(["", "", "", " ", "  "]) + r.choice(["", "", "", "+", "-"])
        shape = r.random()
        if shape < 0.35:
            text += self.digits(1, 8)
            if r.random() < 0.6:
                text += sep + self.digits(0, 6)
        elif shape < 0.6:
            text += self.digits(0, 30) + sep + self.digits(0, 30)
        elif shape < 0.75:
            text += self.digits(18, 60)
        else:
            text += self.digits(0, 4) + r.choice([sep, ""]) + self.digits(0, 20)
        if r.random() < 0.4:
            text += r.choice("Ee") + r.choice(["", "", "+", "-"])
            text += r.choice([self.digits(0, 3), str(r.randint(4800, 4999)), self.digits(4, 6),
                              "0" * r.randint(1, 600) + self.digits(1, 3)])
        if r.random() < 0.25:
            text += " " * r.randint(1, 3)
        if r.random() < 0.15:  # damage it
            position = r.randint(0, len(text))
            text = text[:position] + r.choice(list(" \t.,+-eEx0\x00ä") + [sep]) + text[position:]
        return text.encode("utf-8")

    def long_decimals(self, sep):
        """Texts whose scaling reaches beyond 10^4608."""
        r = self.rng
        zeros = r.randint(5100, 5600)
        significant = self.digits(1, r.choice([3, 30, 300, 3000]))
        text = r.choice(["", "-"]) + self.digits(0, 2) + sep + "0" * zeros + significant
        if r.random() < 0.5:
            text += "E" + r.choice(["", "-"]) + str(r.randint(0, 4999))
        return text.encode()

    def extended_value(self):
        r = self.rng
        choice = r.random()
        if choice < 0.4:
            exponent = r.randint(-70, 70)
        elif choice < 0.7:
            exponent = r.randint(-400, 400)
        elif choice < 0.9:
            exponent = r.randint(-16445, 16383)
        else:
            return self.decimal_value()
        significand = r.getrandbits(63) | (1 << 63)
        value = significand * pow2(exponent - 63)
        if value < pow2(EXTENDED.min_exponent):
            value = ext(value)
        return -value if r.random() < 0.3 else value

    def decimal_value(self):
        """Values nearest to short decimals: ties of the cut live here."""
        r = self.rng
        value = Fraction(int(self.digits(1, 20)), 10 ** r.randint(0, 22))
        value = dbl(value) if r.random() < 0.5 else ext(value)
        return -value if r.random() < 0.3 else value

    def double_value(self):
        r = self.rng
        choice = r.random()
        if choice < 0.3:
            value = Fraction(r.randint(-10 ** 6, 10 ** 6), 2)
        elif choice < 0.5:
            value = Fraction(r.randint(2 ** 62, 2 ** 64)) * r.choice([1, -1])
        elif choice < 0.8:
            value = Fraction(r.uniform(-1e20, 1e20))
        else:
            value = Fraction(r.uniform(-1, 1)) * Fraction(10) ** r.randint(-30, 30)
        return dbl(value)

    def k_text(self, sep):
        r = self.rng
        choice = r.random()
        if choice < 0.5:
            return r.choice(["1,2", "1,17", "0,759", "1,6", "1,166", "0,95", "1"]).replace(",", sep)
        if choice < 0.9:
            return self.digits(1, 1) + sep + self.digits(1, 3)
        return r.choice(["0", "-1" + sep + "2", "1E-300", "1E300", "x", "1E400", "1E-400", ""])

    def length_text(self, sep):
        r = self.rng
        choice = r.random()
        if choice < 0.5:
            return str(r.randint(0, 10 ** r.randint(1, 7)))
        if choice < 0.7:
            return self.digits(1, 4) + sep + self.digits(1, 4)
        if choice < 0.85:
            return str(r.randint(9000000, 9300000)) + r.choice(["", sep + self.digits(1, 3)])
        return self.number_text(sep).decode("utf-8", "replace")

    def weight_text(self, sep):
        r = self.rng
        choice = r.random()
        if choice < 0.5:
            return str(r.randint(0, 10 ** r.randint(1, 12)))
        if choice < 0.7:
            return self.digits(1, 6) + sep + self.digits(1, 4)
        if choice < 0.85:
            return r.choice(["9", "1", "2"]) + sep + self.digits(1, 3) + "E" + str(r.randint(40, 310))
        return self.number_text(sep).decode("utf-8", "replace")


def requests(rng, scale):
    inputs = Inputs(rng)

    def count(n):
        return max(1, int(n * scale))

    def request(command, sep, *fields):
        return " ".join([command, str(ord(sep))] + list(fields))

    for _ in range(count(12000)):
        sep = inputs.separator()
        yield request("parse", sep, hex_text(inputs.number_text(sep)))
    for _ in range(count(40)):
        sep = inputs.separator()
        yield request("parse", sep, hex_text(inputs.long_decimals(sep)))
    for _ in range(count(8000)):
        yield request("general", inputs.separator(), extended_bits(inputs.extended_value()))
    for _ in range(count(6000)):
        value = inputs.decimal_value() if rng.random() < 0.7 else inputs.extended_value()
        yield request("fixed", inputs.separator(), extended_bits(value))
    for _ in range(count(4000)):
        yield request("round", ".", double_bits(inputs.double_value()))
    for _ in range(count(2000)):
        value = inputs.extended_value()
        yield request("cuberoot", ".", extended_bits(value))
    for _ in range(count(6000)):
        sep = inputs.separator()
        yield request("weight", sep, hex_text(inputs.k_text(sep).encode()),
                      hex_text(inputs.length_text(sep).encode()))
    for _ in range(count(6000)):
        sep = inputs.separator()
        yield request("length", sep, hex_text(inputs.k_text(sep).encode()),
                      hex_text(inputs.weight_text(sep).encode()))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("driver")
    parser.add_argument("--seed", type=int, default=20261216)
    parser.add_argument("--scale", type=float, default=1.0)
    args = parser.parse_args()

    all_requests = list(requests(random.Random(args.seed), args.scale))
    answers = subprocess.run([args.driver], input="\n".join(all_requests) + "\n",
                             capture_output=True, text=True, check=True).stdout.splitlines()
    if len(answers) != len(all_requests):
        print("driver gave %d answers to %d requests" % (len(answers), len(all_requests)))
        return 1
    differences = 0
    by_command = {}
    for request, answer in zip(all_requests, answers):
        expected = expected_answers(request)
        if answer not in expected:
            differences += 1
            command = request.split()[0]
            by_command[command] = by_command.get(command, 0) + 1
            if differences <= 20:
                print("request:  " + request[:300])
                print("engine:   " + answer[:300])
                print("model:    " + " | ".join(sorted(expected))[:300])
    print("%d requests, %d differences %s" % (len(all_requests), differences, by_command or ""))
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
