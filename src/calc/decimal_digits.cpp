#include "decimal_digits.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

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

// The exact significand and binary exponent, the significand's top bit
// set: |value| = significand x 2^exponent.
ext::BinaryParts binaryParts(Extended value)
{
    ext::BinaryParts parts = ext::binaryParts(value);
    const int leading = __builtin_clzll(parts.significand);
    return {parts.significand << leading, parts.exponent - leading};
}

// A whole number in base 10^9, least significant part first.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t n)
    {
        do {
            m_parts.push_back(static_cast<std::uint32_t>(n % kBase));
            n /= kBase;
        } while (n != 0);
    }

    // Multiplies by factor^count, a factor below 2^32 at a time.
    void multiplyByPower(std::uint32_t factor, int count, int perStep)
    {
        std::uint64_t stepFactor = 1;
        for (int i = 0; i < perStep; ++i)
            stepFactor *= factor;
        for (; count >= perStep; count -= perStep)
            multiply(stepFactor);
        for (; count > 0; --count)
            multiply(factor);
    }

    std::string digits() const
    {
        std::string out = std::to_string(m_parts.back());
        for (auto part = m_parts.rbegin() + 1; part != m_parts.rend(); ++part) {
            const std::string nine = std::to_string(*part);
            out.append(9 - nine.size(), '0');
            out += nine;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;

    void multiply(std::uint64_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &part : m_parts) {
            const std::uint64_t product = part * factor + carry;
            part = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        for (; carry != 0; carry /= kBase)
            m_parts.push_back(static_cast<std::uint32_t>(carry % kBase));
    }

    std::vector<std::uint32_t> m_parts;
};

// Exact 18-digit rounding in 128-bit integers, for values from 0.01 up to
// 10^18 (the lengths the program shows). Returns false outside that range.
bool eighteenDigitsExact(Extended value, DecimalDigits &d)
{
    const ext::BinaryParts parts = binaryParts(value);
    if (parts.exponent > 0 || parts.exponent < -127)
        return false;
    const int shift = -parts.exponent;
    // log10(|v|) lies within 0.302 of (exponent + 64) x log10(2).
    int decimalExponent = static_cast<int>(__builtin_floor((parts.exponent + 64) * 0.30102999566398120)) + 1;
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
        d.negative = ext::signBit(value);
        return true;
    }
    return false;
}

} // namespace

DecimalDigits eighteenDigitsOf(std::uint64_t significand, int exponent)
{
    // The whole number significand x 2^exponent, or significand x 5^-exponent
    // with the decimal point moved -exponent places: every digit exact.
    BigDecimal whole(significand);
    if (exponent >= 0)
        whole.multiplyByPower(2, exponent, 31);
    else
        whole.multiplyByPower(5, -exponent, 13);
    std::string all = whole.digits();
    DecimalDigits d;
    d.exponent = static_cast<int>(all.size()) + std::min(exponent, 0);
    if (all.size() <= 18) {
        all.append(18 - all.size(), '0');
        d.digits = all;
        return d;
    }
    // Nearest, ties to even, on the exact digits.
    const char next = all[18];
    const bool beyond = all.find_first_not_of('0', 19) != std::string::npos;
    std::string kept = all.substr(0, 18);
    const bool up = next > '5' || (next == '5' && (beyond || (kept.back() - '0') % 2 != 0));
    if (up) {
        std::size_t i = kept.size();
        while (i > 0 && kept[i - 1] == '9')
            kept[--i] = '0';
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++d.exponent;
        } else {
            ++kept[i - 1];
        }
    }
    d.digits = kept;
    return d;
}

DecimalDigits eighteenDigits(Extended value)
{
    DecimalDigits d;
    if (!ext::isNormal(value))
        return d;
    if (eighteenDigitsExact(value, d))
        return d;
#ifndef KESTROVA_X87_EXTENDED
    const ext::BinaryParts parts = ext::binaryParts(value);
    d = eighteenDigitsOf(parts.significand, parts.exponent);
    d.negative = ext::signBit(value);
    return d;
#else
    // glibc prints the exact binary value correctly rounded (nearest, ties to
    // even). The radix character follows the C locale in force, so only the
    // digits and the exponent are taken from the text.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", ext::abs(value));
    const char *p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p) {
        if (*p >= '0' && *p <= '9')
            d.digits += *p;
    }
    const long printedExponent = *p == 'e' ? std::strtol(p + 1, nullptr, 10) : 0;
    d.exponent = static_cast<int>(printedExponent) + 1;
    d.negative = ext::signBit(value);
    return d;
#endif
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
