#include "decimal_digits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace kestrova::calc {

namespace {
void dropTrailingZeros(DecimalDigits &d)
{
    const auto last = d.digits.find_last_not_of('0');
    d.digits.erase(last == std::string::npos ? 0 : last + 1);
    if (d.digits.empty())
        d = DecimalDigits{};
}
} // namespace

namespace {

// GCC and Clang on x86-64 have a 128-bit integer; it holds a 64-bit
// significand times a power of ten up to 10^19 exactly.
__extension__ typedef unsigned __int128 Wide;

constexpr std::uint64_t kTenTo17 = 100000000000000000ULL;
constexpr std::uint64_t kTenTo18 = 1000000000000000000ULL;

std::uint64_t powerOfTen(int k)
{
    std::uint64_t p = 1;
    while (k-- > 0)
        p *= 10;
    return p;
}

// The exact significand and binary exponent: |value| = significand x 2^exponent.
struct BinaryParts {
    std::uint64_t significand;
    int exponent;
};

BinaryParts binaryParts(Extended value)
{
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(value), &exponent);
    return {static_cast<std::uint64_t>(std::ldexp(fraction, 64)), exponent - 64};
}

// Exact 18-digit rounding in 128-bit integers, for values from 0.01 up to
// 10^18 (the lengths the program shows). Returns false outside that range.
bool eighteenDigitsExact(Extended value, DecimalDigits &d)
{
    const BinaryParts parts = binaryParts(value);
    if (parts.exponent > 0 || parts.exponent < -127)
        return false;
    const int shift = -parts.exponent;
    // log10(|v|) lies within 0.302 of (exponent + 64) x log10(2).
    int decimalExponent = static_cast<int>(std::floor((parts.exponent + 64) * 0.30102999566398120)) + 1;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int scale = 18 - decimalExponent;
        if (scale < 0 || scale > 19)
            return false;
        const Wide scaled = static_cast<Wide>(parts.significand) * powerOfTen(scale);
        Wide quotient = shift == 0 ? scaled : scaled >> shift;
        if (quotient >= kTenTo18) {
            ++decimalExponent;
            continue;
        }
        if (quotient < kTenTo17) {
            --decimalExponent;
            continue;
        }
        if (shift > 0) {
            const Wide remainder = scaled & ((Wide{1} << shift) - 1);
            const Wide half = Wide{1} << (shift - 1);
            if (remainder > half || (remainder == half && (quotient & 1) != 0))
                ++quotient;
        }
        if (quotient == kTenTo18) {
            quotient = kTenTo17;
            ++decimalExponent;
        }
        char buffer[18];
        auto q = static_cast<std::uint64_t>(quotient);
        for (int i = 17; i >= 0; --i) {
            buffer[i] = static_cast<char>('0' + q % 10);
            q /= 10;
        }
        d.digits.assign(buffer, sizeof buffer);
        d.exponent = decimalExponent;
        d.negative = std::signbit(value);
        return true;
    }
    return false;
}

} // namespace

DecimalDigits eighteenDigits(Extended value)
{
    DecimalDigits d;
    const int kind = std::fpclassify(value);
    if (kind == FP_ZERO || kind == FP_SUBNORMAL || kind == FP_NAN || kind == FP_INFINITE)
        return d;
    if (eighteenDigitsExact(value, d))
        return d;

    // glibc prints the exact binary value correctly rounded (nearest, ties to
    // even). The radix character follows the C locale in force, so only the
    // digits and the exponent are taken from the text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    const char *p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    }
    const long printedExponent = *p == 'e' ? std::strtol(p + 1, nullptr, 10) : 0;
    d.exponent = static_cast<int>(printedExponent) + 1;
    d.negative = std::signbit(value);
    return d;
}

DecimalDigits decimalDigits(Extended value, int precision, int decimals)
{
    DecimalDigits d = eighteenDigits(value);
    if (d.isZero())
        return d;

    const long long wanted = std::min<long long>(static_cast<long long>(d.exponent) + decimals, precision);
    if (wanted < 0)
        return DecimalDigits{};
    const auto n = static_cast<std::size_t>(std::min<long long>(wanted, 18));
    if (n < 18) {
        const bool roundUp = d.digits[n] >= '5';
        d.digits.resize(n);
        if (roundUp) {
            std::size_t i = n;
            while (i > 0 && d.digits[i - 1] == '9') {
                d.digits[i - 1] = '0';
                --i;
            }
            if (i == 0) {
                d.digits.assign(1, '1');
                ++d.exponent;
            } else {
                ++d.digits[i - 1];
            }
        }
    }
    dropTrailingZeros(d);
    return d;
}

} // namespace kestrova::calc
