// The software extended type against the x87 itself, operation by
// operation: every result bit for bit, on millions of random operands, the
// special values and the boundaries of the format.
#include "decimal_digits.h"
#include "extended_trig.h"
#include "fp_mode.h"
#include "soft_extended.h"

#include <gtest/gtest.h>
#include <quadmath.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace kestrova::calc {
namespace {

using Soft = SoftExtended;

std::string bitsOf(Soft x)
{
    char text[48];
    std::snprintf(text, sizeof text, "%c%04X:%016llX", x.negative() ? '-' : '+', x.biasedExponent(),
        static_cast<unsigned long long>(x.significand()));
    return text;
}

std::string describe(long double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%La (%s)", x, bitsOf(Soft(x)).c_str());
    return text;
}

// Equal bit for bit; two NaNs are equal whatever their payloads.
bool sameResult(Soft soft, long double hardware)
{
    const Soft expected(hardware);
    if (expected.isNaN() || soft.isNaN())
        return expected.isNaN() && soft.isNaN();
    return bitsOf(soft) == bitsOf(expected);
}

long double fromBits(bool negative, std::uint16_t biased, std::uint64_t significand)
{
    return static_cast<long double>(Soft::fromBits(negative, biased, significand));
}

// The values at the edges of the format and of rounding.
std::vector<long double> specialValues()
{
    const std::uint64_t top = Soft::kIntegerBit;
    std::vector<long double> values = {
        0.0L,
        -0.0L,
        1.0L,
        -1.0L,
        0.5L,
        2.0L,
        3.0L,
        10.0L,
        0.1L,
        1e-4000L,
        1e4000L,
        HUGE_VALL,
        -HUGE_VALL,
        std::nanl(""),
        fromBits(false, 0, 1),       // the least subnormal
        fromBits(false, 0, top - 1), // the largest subnormal
        fromBits(false, 1, top),     // the least normal
        fromBits(false, 1, top + 1),
        fromBits(false, 0x7FFE, ~std::uint64_t{0}), // the largest finite
        fromBits(false, 0x7FFE, top),
        fromBits(false, 16383, top + 1),           // 1 + ulp
        fromBits(false, 16382, ~std::uint64_t{0}), // 1 - ulp/2
        0x1p63L,
        0x1p64L,
        -0x1p63L,
        0x1p-16382L,
        0x1p16383L,
        9223372036854775807.0L,
        4.5L,
        -4.5L,
        5.5L,
        0.49999999999999999999L,
    };
    std::vector<long double> all = values;
    for (long double v : values)
        all.push_back(-v);
    return all;
}

// Random operands: anywhere in the format, near 1, or with few significant
// bits (so that ties come up), subnormals included; never the x87's
// unsupported encodings.
class Operands {
public:
    long double next()
    {
        const std::uint64_t choice = m_random() % 16;
        if (choice == 0)
            return m_specials[m_random() % m_specials.size()];
        const bool negative = (m_random() & 1) != 0;
        std::uint64_t significand = m_random();
        if (choice < 4) // few significant bits
            significand = significand >> (m_random() % 64) << (m_random() % 64);
        if (significand == 0)
            significand = 1;
        int biased = 0;
        if (choice < 9)
            biased = 16383 + static_cast<int>(m_random() % 141) - 70;
        else if (choice < 10)
            biased = static_cast<int>(m_random() % 3); // subnormal or barely normal
        else if (choice < 11)
            biased = 0x7FFE - static_cast<int>(m_random() % 3);
        else
            biased = static_cast<int>(m_random() % 0x7FFF);
        if (biased == 0)
            significand &= ~Soft::kIntegerBit;
        else
            significand |= Soft::kIntegerBit;
        return fromBits(negative, static_cast<std::uint16_t>(biased), significand);
    }

    // A second operand, often close in size to the first: the sums and
    // differences that cancel.
    long double near(long double a)
    {
        if (m_random() % 2 == 0 || !std::isfinite(a) || a == 0)
            return next();
        const Soft sa(a);
        const int shift = static_cast<int>(m_random() % 5) - 2;
        const int biased = std::clamp(sa.biasedExponent() + shift, 1, 0x7FFE);
        std::uint64_t significand = sa.significand() ^ (m_random() >> (m_random() % 64));
        significand |= Soft::kIntegerBit;
        return fromBits((m_random() & 1) != 0, static_cast<std::uint16_t>(biased), significand);
    }

private:
    std::mt19937_64 m_random{20261218};
    std::vector<long double> m_specials = specialValues();
};

// Millions in an optimised build; fewer where the build is slow to run
// (sanitisers, Wine), which the cross-target check makes up for.
#ifdef NDEBUG
constexpr int kRandomCases = 1 << 21;
#else
constexpr int kRandomCases = 1 << 16;
#endif

class SoftExtendedAgainstX87 : public ::testing::Test {
protected:
    void SetUp() override { useExtendedFloatingPointMode(); }
};

struct BinaryCase {
    const char *name;
    std::function<Soft(Soft, Soft)> soft;
    std::function<long double(long double, long double)> hardware;
};

TEST_F(SoftExtendedAgainstX87, ArithmeticIsBitForBitTheHardwares)
{
    const BinaryCase cases[] = {
        {"+", [](Soft a, Soft b) { return a + b; }, [](long double a, long double b) { return a + b; }},
        {"-", [](Soft a, Soft b) { return a - b; }, [](long double a, long double b) { return a - b; }},
        {"*", [](Soft a, Soft b) { return a * b; }, [](long double a, long double b) { return a * b; }},
        {"/", [](Soft a, Soft b) { return a / b; }, [](long double a, long double b) { return a / b; }},
    };
    const std::vector<long double> specials = specialValues();
    for (const BinaryCase &op : cases) {
        SCOPED_TRACE(op.name);
        int failures = 0;
        const auto check = [&](long double a, long double b) {
            const long double expected = op.hardware(a, b);
            if (!sameResult(op.soft(Soft(a), Soft(b)), expected) && ++failures <= 5)
                ADD_FAILURE() << describe(a) << ' ' << op.name << ' ' << describe(b) << " gives " << describe(expected)
                              << ", the model " << bitsOf(op.soft(Soft(a), Soft(b)));
        };
        for (long double a : specials)
            for (long double b : specials)
                check(a, b);
        Operands operands;
        for (int i = 0; i < kRandomCases; ++i) {
            const long double a = operands.next();
            check(a, operands.near(a));
        }
        EXPECT_EQ(failures, 0);
    }
}

struct UnaryCase {
    const char *name;
    std::function<Soft(Soft)> soft;
    std::function<long double(long double)> hardware;
};

TEST_F(SoftExtendedAgainstX87, OneOperandOperationsAreBitForBitTheHardwares)
{
    const UnaryCase cases[] = {
        {"sqrt", [](Soft a) { return a.squareRoot(); }, [](long double a) { return std::sqrt(a); }},
        {"rint", [](Soft a) { return a.roundedToInteger(); }, [](long double a) { return __builtin_rintl(a); }},
        {"trunc", [](Soft a) { return a.truncated(); }, [](long double a) { return std::trunc(a); }},
        {"floor", [](Soft a) { return a.floored(); }, [](long double a) { return std::floor(a); }},
        {"-", [](Soft a) { return -a; }, [](long double a) { return -a; }},
        {"abs", [](Soft a) { return a.abs(); }, [](long double a) { return std::fabs(a); }},
        {"through double", [](Soft a) { return Soft(static_cast<double>(static_cast<long double>(a))); },
            [](long double a) { return static_cast<long double>(static_cast<double>(a)); }},
    };
    for (const UnaryCase &op : cases) {
        SCOPED_TRACE(op.name);
        int failures = 0;
        const auto check = [&](long double a) {
            const long double expected = op.hardware(a);
            if (!sameResult(op.soft(Soft(a)), expected) && ++failures <= 5)
                ADD_FAILURE() << op.name << ' ' << describe(a) << " gives " << describe(expected) << ", the model "
                              << bitsOf(op.soft(Soft(a)));
        };
        for (long double a : specialValues())
            check(a);
        Operands operands;
        for (int i = 0; i < kRandomCases; ++i)
            check(operands.next());
        EXPECT_EQ(failures, 0);
    }
}

TEST_F(SoftExtendedAgainstX87, ComparisonsAndConversionsAgree)
{
    int failures = 0;
    const auto expectSame = [&](bool same, const std::string &what) {
        if (!same && ++failures <= 5)
            ADD_FAILURE() << what;
    };
    Operands operands;
    std::mt19937_64 random(7);
    for (int i = 0; i < kRandomCases; ++i) {
        const long double a = operands.next(), b = operands.near(a);
        const Soft sa(a), sb(b);
        expectSame((sa < sb) == (a < b) && (sa == sb) == (a == b) && (sa <= sb) == (a <= b) && (sa > sb) == (a > b)
                && (sa >= sb) == (a >= b),
            "comparing " + describe(a) + " with " + describe(b));
        // Whole numbers of every size to and from 64-bit integers.
        const auto whole = static_cast<std::int64_t>(random() >> (random() % 64)) * ((random() & 1) != 0 ? -1 : 1);
        expectSame(sameResult(Soft(whole), static_cast<long double>(whole)), "from " + std::to_string(whole));
        if (std::isfinite(a) && std::fabs(a) < 0x1p63L)
            expectSame(static_cast<std::int64_t>(sa) == static_cast<std::int64_t>(a), "to an integer " + describe(a));
    }
    EXPECT_EQ(failures, 0);
}

// Binary128 values as WebAssembly's long double holds them, rounded to the
// format as the x87 rounds a decimal constant: the double-rounding cases
// (a 113-bit value just off a 64-bit tie) are where they could differ.
TEST(SoftExtended, RoundsWiderValuesOnceToNearestEven)
{
    using Wide = Soft::Wide;
    struct Case {
        Wide magnitude;
        int exponent;
        std::uint64_t significand;
        int biased;
    };
    // 1 at exponent -127: an ulp is 2^64 of the units, half an ulp 2^63.
    const Wide one = Wide{1} << 127;
    const Wide half = Wide{1} << 63;
    const Case cases[] = {
        {one | half, -127, Soft::kIntegerBit, 16383},                          // 1 + half an ulp: tie to even, down
        {one | (3 * half), -127, Soft::kIntegerBit + 2, 16383},                // 1 + 3/2 ulp: tie to even, up
        {one | half | 1, -127, Soft::kIntegerBit + 1, 16383},                  // just past the tie: up
        {one | (half - 1), -127, Soft::kIntegerBit, 16383},                    // just short of it: down
        {one - 1, -127, Soft::kIntegerBit, 16383},                             // just under 1 rounds up to 1
        {1, Soft::kLeastExponent - 1, 0, 0},                                   // half the least subnormal: 0
        {3, Soft::kLeastExponent - 1, 2, 0},                                   // one and a half: 2, even
        {(Wide{1} << 64) - 1, Soft::kLeastExponent - 1, Soft::kIntegerBit, 1}, // up into the normals
        {1, 16384, Soft::kIntegerBit, 0x7FFF},                                 // past the range: infinity
    };
    for (const Case &c : cases) {
        const Soft x = Soft::fromMagnitude(false, c.magnitude, c.exponent);
        EXPECT_EQ(bitsOf(x), bitsOf(Soft::fromBits(false, static_cast<std::uint16_t>(c.biased), c.significand)))
            << "exponent " << c.exponent;
    }
}

// The circular functions are built from the basic operations; here they
// are held to binary128 references (libquadmath's), rounded to the format:
// sine and cosine within two units in the last place, atan2, which divides
// and reduces its argument first, within four. The C library's own long double
// functions are no reference: on Windows they are the x87's fsin and fcos,
// thousands of units out near pi.
TEST(ExtendedTrigonometry, AgreeWithAWiderReferenceToTheLastPlaces)
{
    const auto ulpsApart = [](long double a, __float128 reference) {
        const auto b = static_cast<long double>(reference);
        if (a == b)
            return 0.0L;
        return std::fabs(a - b) / std::ldexp(1.0L, std::ilogb(std::fmax(std::fabs(a), std::fabs(b))) - 63);
    };
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> turn(-3.14159, 3.14159);
    long double worstSine = 0, worstAngle = 0;
    for (int i = 0; i < 200000; ++i) {
        const long double x = static_cast<long double>(turn(random)) * (1 + 0x1p-40L);
        const ext::SineCosine both = ext::sineCosine(x);
        const auto wide = static_cast<__float128>(x);
        worstSine = std::max({worstSine, ulpsApart(both.sine, sinq(wide)), ulpsApart(both.cosine, cosq(wide))});
        const long double y = turn(random), z = turn(random);
        worstAngle = std::max(
            worstAngle, ulpsApart(ext::atan2(y, z), atan2q(static_cast<__float128>(y), static_cast<__float128>(z))));
    }
    EXPECT_LE(worstSine, 2);
    EXPECT_LE(worstAngle, 4);
    // The axes, the diagonals and the signed zeros as atan2 has them.
    const long double points[][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {0.0L, -0.0L}, {-0.0L, -0.0L}, {-0.0L, -1},
        {1, 1}, {-1, 1}, {-1, -1}, {1e-4000L, 1}, {1, 1e-4000L}};
    for (const auto &p : points) {
        const long double angle = ext::atan2(p[0], p[1]);
        EXPECT_LE(ulpsApart(angle, atan2q(static_cast<__float128>(p[0]), static_cast<__float128>(p[1]))), 1)
            << p[0] << ", " << p[1];
        EXPECT_EQ(std::signbit(angle), std::signbit(std::atan2(p[0], p[1]))) << p[0] << ", " << p[1];
    }
}

// The exact decimal expansion the WebAssembly build prints with, against
// the C library's printing of the same values.
TEST(ExactDecimalDigits, AreTheCLibrarysEighteen)
{
    Operands operands;
    int failures = 0;
    for (int i = 0; i < 4000; ++i) {
        const long double x = std::fabs(operands.next());
        if (!std::isnormal(x))
            continue;
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.17Le", x);
        std::string digits;
        const char *p = printed;
        for (; *p != 'e'; ++p)
            if (*p >= '0' && *p <= '9')
                digits += *p;
        const int exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10)) + 1;
        const Soft s(x);
        const DecimalDigits d = eighteenDigitsOf(s.significand(), s.exponentOfLastBit());
        if ((d.digits != digits || d.exponent != exponent) && ++failures <= 5)
            ADD_FAILURE() << describe(x) << ": " << printed << " but " << d.digits << "e" << d.exponent;
    }
    EXPECT_EQ(failures, 0);
}

} // namespace
} // namespace kestrova::calc
