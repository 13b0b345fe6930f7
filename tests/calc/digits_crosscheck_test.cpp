// Checks both number formats against an exact decimal expansion of the
// extended value, worked out with integer arithmetic. A long double is
// m x 2^e with a 64-bit integer m, so its decimal digits are those of
// m x 2^e (e >= 0) or of m x 5^-e shifted by -e places (e < 0).

#include "calc_errors.h"
#include "decimal_text.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kestrova::calc {
namespace {

// Unsigned big integer in base 10^9, least significant limb first.
class BigDecimal {
public:
    explicit BigDecimal(std::uint64_t value)
    {
        // A do-while, so zero still gets one limb: digits() reads m_limbs.back() and needs at
        // least one.
        do {
            m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
            value /= kBase;
        } while (value != 0);
    }

    // Long multiplication from the lowest limb up. A limb times any 32-bit factor plus the carry
    // stays under 4.3 x 10^18, so the 64-bit product cannot overflow. The carry left at the end
    // can be 10^9 or more for a large factor, so it is split into limbs too.
    void multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (auto &limb : m_limbs) {
            const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
            carry /= kBase;
        }
    }

    std::string digits() const
    {
        std::string out = std::to_string(m_limbs.back());
        for (auto it = m_limbs.rbegin() + 1; it != m_limbs.rend(); ++it) {
            const std::string part = std::to_string(*it);
            // Every limb but the top one stands for nine digits, so its leading zeros must be put
            // back: limbs 5 and 1 make 1000000005, not 15.
            out += std::string(9 - part.size(), '0') + part;
        }
        return out;
    }

private:
    static constexpr std::uint64_t kBase = 1000000000;
    std::vector<std::uint32_t> m_limbs;
};

// All decimal digits of |v| (no leading zeros) and E with |v| = 0.digits x 10^E.
struct ExactDecimal {
    std::string digits;
    long exponent = 0;
};

// Needs a finite v other than zero; referenceDigits returns early for zero. For 0.5 the mantissa
// is 2^63 and e is -64, so the number is 2^63 x 5^64 = 5 x 10^63. That has 64 digits, and 64 - 64
// gives the exponent 0: 0.5 x 10^0.
ExactDecimal exactDecimal(Extended v)
{
    int binaryExponent = 0;
    const Extended fraction = std::frexp(std::fabs(v), &binaryExponent);
    // frexp gives a fraction in [0.5, 1), so scaled by 2^64 it fits 64 bits and keeps the whole
    // significand.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int e = binaryExponent - 64;
    BigDecimal number(mantissa);
    long shift = 0;
    if (e >= 0) {
        for (int i = 0; i < e; ++i)
            number.multiply(2);
    } else {
        for (int i = 0; i < -e; ++i)
            number.multiply(5);
        shift = e; // divided by 10^-e
    }
    ExactDecimal out;
    out.digits = number.digits();
    out.exponent = static_cast<long>(out.digits.size()) + shift;
    return out;
}

// The reference digit procedure on exact digits: 18 significant digits to
// nearest with ties to even, then half up at min(E + decimals, precision).
struct Reference {
    std::string digits;
    long exponent = 0;
    bool negative = false;
};

// Adds one to the last digit. When all are nines, or there are no digits, the result is the single
// digit 1 with the exponent one higher: 999 with exponent 1 becomes 1 with exponent 2. The string
// may come back shorter, so callers must not count on its length.
void incrementWithCarry(std::string &digits, long &exponent)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0) {
        digits.clear(); // not assigned from a literal: GCC 12 at -O3 warns wrongly on that
        digits.push_back('1');
        ++exponent;
    } else {
        ++digits[i - 1];
    }
}

// A result of zero is the default Reference: no digits, exponent 0, no minus sign. The first
// rounding, to 18 digits, also wipes out the binary error of a value such as 1.9995, so the second
// sees an exact 5 and rounds up to 2.000.
Reference referenceDigits(Extended v, long precision, long decimals)
{
    Reference r;
    if (v == 0 || std::fpclassify(v) == FP_SUBNORMAL)
        return r;
    const ExactDecimal exact = exactDecimal(v);
    r.exponent = exact.exponent;
    r.digits = exact.digits.substr(0, 18);
    r.digits.resize(18, '0');
    if (exact.digits.size() > 18) {
        const char next = exact.digits[18];
        const bool restNonZero = exact.digits.find_first_not_of('0', 19) != std::string::npos;
        const bool odd = (r.digits[17] - '0') % 2 == 1;
        if (next > '5' || (next == '5' && (restNonZero || odd)))
            incrementWithCarry(r.digits, r.exponent);
        // A carry through all nines leaves one digit; the step below indexes up to the 18th.
        r.digits.resize(18, '0');
    }
    // n is how many significant digits are kept. For 0.0006 at 3 decimals E is -3 and n is 0: the
    // 6 rounds up from nothing to 0.001. For 0.00006 n is -1, too small to round up at all.
    const long n = std::min(r.exponent + decimals, precision);
    if (n < 0)
        return Reference{};
    if (n < 18) {
        const bool up = r.digits[static_cast<std::size_t>(n)] >= '5';
        r.digits.resize(static_cast<std::size_t>(n));
        if (up)
            incrementWithCarry(r.digits, r.exponent);
    }
    while (!r.digits.empty() && r.digits.back() == '0')
        r.digits.pop_back();
    if (r.digits.empty())
        return Reference{};
    // Set last, so that a negative value rounded to zero shows no minus sign.
    r.negative = v < 0;
    return r;
}

// Needs at least one digit. The exponent drops by one because the point moves behind the first
// digit: digits 25 with exponent 20 give 2.5E19.
std::string referenceScientific(const Reference &r)
{
    std::string out = r.negative ? "-" : "";
    out += r.digits.substr(0, 1);
    if (r.digits.size() > 1)
        out.append(".").append(r.digits, 1);
    return out.append("E").append(std::to_string(r.exponent - 1));
}

std::string referenceFixed(Extended v, int precision, int digits)
{
    const Reference r = referenceDigits(v, precision, digits);
    if (r.exponent > precision)
        return referenceScientific(r);
    std::string whole = "0";
    std::string fraction;
    if (r.exponent > 0) {
        std::string padded = r.digits;
        padded.resize(std::max<std::size_t>(padded.size(), static_cast<std::size_t>(r.exponent)), '0');
        whole = padded.substr(0, static_cast<std::size_t>(r.exponent));
        fraction = padded.substr(static_cast<std::size_t>(r.exponent));
    } else {
        fraction = std::string(static_cast<std::size_t>(-r.exponent), '0') + r.digits;
    }
    // Rounding has already left no more than this many places, so this only pads with zeros and
    // cuts nothing off.
    fraction.resize(static_cast<std::size_t>(digits), '0');
    std::string out = r.negative ? "-" : "";
    out.append(whole);
    if (digits > 0)
        out.append(".").append(fraction);
    return out;
}

std::string referenceGeneral(Extended v)
{
    // So many decimals that the 15 significant digits are the limit for every normal value.
    const Reference r = referenceDigits(v, 15, 1L << 20);
    if (r.digits.empty())
        return "0";
    // The smallest power of ten written out is 0.0001, with exponent -3; 0.00001 has -4 and
    // becomes 1E-5.
    if (r.exponent > 15 || r.exponent < -3)
        return referenceScientific(r);
    std::string out = r.negative ? "-" : "";
    if (r.exponent >= 1) {
        std::string padded = r.digits;
        padded.resize(std::max<std::size_t>(padded.size(), static_cast<std::size_t>(r.exponent)), '0');
        out += padded.substr(0, static_cast<std::size_t>(r.exponent));
        if (padded.size() > static_cast<std::size_t>(r.exponent))
            out.append(".").append(padded, static_cast<std::size_t>(r.exponent));
    } else {
        out.append("0.").append(static_cast<std::size_t>(-r.exponent), '0').append(r.digits);
    }
    return out;
}

// A failed ASSERT leaves only this helper, so the caller's loop goes on with its next value.
void expectAllFormatsAgree(Extended v)
{
    ASSERT_EQ(toUtf8(FormatGeneral(v, kPointFormat)), referenceGeneral(v)) << static_cast<double>(v);
    for (int precision : {8, 15, 18}) {
        for (int digits : {0, 3, 7}) {
            ASSERT_EQ(toUtf8(FormatFixed(v, precision, digits, kPointFormat)), referenceFixed(v, precision, digits))
                << static_cast<double>(v) << " precision " << precision << " digits " << digits;
        }
    }
}

TEST(DigitsCrossCheck, CountsAsTheyAreShown)
{
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<std::int64_t> count(-100000000000, 100000000000);
    for (int i = 0; i < 20000; ++i)
        expectAllFormatsAgree(static_cast<Extended>(count(random)) / 10000);
}

TEST(DigitsCrossCheck, NearTheThreeDecimalHalfway)
{
    // x.xxx5 held in binary lies just above or below the halfway point.
    for (std::int64_t k = 0; k < 20000; ++k) {
        const Extended halfway = (static_cast<Extended>(k) * 10 + 5) / 10000;
        expectAllFormatsAgree(halfway);
        expectAllFormatsAgree(std::nextafter(halfway, 0.0L));
        expectAllFormatsAgree(std::nextafter(halfway, 1.0L));
    }
}

TEST(DigitsCrossCheck, UnitSwitchQuotients)
{
    std::mt19937_64 random(4711);
    std::uniform_int_distribution<std::int64_t> count(-1000000000, 1000000000);
    for (int i = 0; i < 20000; ++i) {
        const auto x = static_cast<Extended>(count(random));
        // An inch count turned into millimetres, then a millimetre count into inches: 10000 gives
        // 25.4, and 254000 gives 1.
        expectAllFormatsAgree(x * 25.4L / 10000);
        expectAllFormatsAgree(x / 254000);
    }
}

TEST(DigitsCrossCheck, RandomBitPatternsOverAWideRange)
{
    std::mt19937_64 random(1234);
    std::uniform_int_distribution<int> exponent(-400, 400);
    for (int i = 0; i < 20000; ++i) {
        // The top bit is set so that all 64 bits of the significand are in use; v then lies
        // between 2^-400 and 2^401 in size.
        const std::uint64_t bits = random() | (1ULL << 63);
        Extended v = std::ldexp(static_cast<Extended>(bits), exponent(random) - 63);
        if (random() & 1)
            v = -v;
        expectAllFormatsAgree(v);
    }
}

TEST(DigitsCrossCheck, TiesInTheEighteenthDigitGoToEven)
{
    // Integers with 19 digits ending in 5 are exact and tie at 18 digits.
    for (std::uint64_t base : {1000000000000000005ULL, 1000000000000000015ULL, 9999999999999999995ULL,
             1234567890123456785ULL, 1234567890123456775ULL}) {
        // With an even 18th digit, as in the first value, the 5 is dropped; with an odd one, as in
        // the second, it rounds up. The third is eighteen nines and a 5, so the carry runs through
        // to 10^19.
        expectAllFormatsAgree(static_cast<Extended>(base));
    }
}

} // namespace
} // namespace kestrova::calc
