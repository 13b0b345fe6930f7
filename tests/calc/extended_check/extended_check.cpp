// The same random operations, from the same seed, on the x87 of a native
// build and on the software model of a WebAssembly build: each prints a
// digest of every result's bits per operation, and the two outputs must be
// identical. A first differing result is found with --list.
//   extended_check [cases]          the digests
//   extended_check --list OP [n]    every result of OP, one a line
#include <decimal_digits.h>
#include <extended.h>
#include <extended_trig.h>
#include <fp_mode.h>
#include <soft_extended.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using kestrova::calc::Extended;
using kestrova::calc::SoftExtended;
namespace ext = kestrova::calc::ext;

namespace {

// Both builds assemble the value in the model, and the x87 build then converts it, so the operands
// start from the same bits.
Extended fromBits(bool negative, std::uint16_t biased, std::uint64_t significand)
{
    const SoftExtended x = SoftExtended::fromBits(negative, biased, significand);
#ifdef KESTROVA_X87_EXTENDED
    return static_cast<long double>(x);
#else
    return x;
#endif
}

// A NaN's payload is the one thing the model may set differently.
std::string bitsOf(Extended value)
{
    const SoftExtended x(value);
    if (x.isNaN())
        return "NaN";
    char text[32];
    // Four hex digits of sign and exponent, then sixteen of significand: 1 prints as
    // 3FFF8000000000000000.
    std::snprintf(text, sizeof text, "%04X%016llX", x.negative() << 15 | x.biasedExponent(),
        static_cast<unsigned long long>(x.significand()));
    return text;
}

// Operands from integers alone, so both builds draw the same ones.
class Operands {
public:
    // Of sixteen choices, one takes a special value, eight stay within 2^70 of 1 either way, one
    // lies at the bottom of the exponent range, one at the top, and five fall anywhere among the
    // finite exponents. No operand is a NaN, though a result may be.
    Extended next()
    {
        const std::uint64_t choice = m_random() % 16;
        const bool negative = (m_random() & 1) != 0;
        std::uint64_t significand = m_random();
        // Shifting both ways leaves runs of zero bits at the ends, for short significands that
        // give exact results and ties more often than random bits do.
        if (choice < 4)
            significand = significand >> (m_random() % 64) << (m_random() % 64);
        if (significand == 0)
            significand = 1;
        int biased = 0;
        if (choice == 0)
            return kSpecials[m_random() % std::size(kSpecials)] * (negative ? -1 : 1);
        if (choice < 9)
            biased = 16383 + static_cast<int>(m_random() % 141) - 70;
        else if (choice < 10)
            biased = static_cast<int>(m_random() % 3);
        else if (choice < 11)
            biased = 0x7FFE - static_cast<int>(m_random() % 3);
        else
            biased = static_cast<int>(m_random() % 0x7FFF);
        // The integer bit must agree with the exponent: clear for a subnormal or zero, set
        // otherwise. The x87 rejects a nonzero exponent without it as an invalid operand.
        significand = biased == 0 ? significand & ~SoftExtended::kIntegerBit : significand | SoftExtended::kIntegerBit;
        return fromBits(negative, static_cast<std::uint16_t>(biased), significand);
    }

    // Often close in size to the first: sums and differences that cancel.
    Extended near(Extended a)
    {
        const SoftExtended sa(a);
        if (m_random() % 2 == 0 || !sa.isNormal())
            return next();
        const int shift = static_cast<int>(m_random() % 5) - 2;
        int biased = sa.biasedExponent() + shift;
        // Kept to the exponents of normal numbers, so a step from either end gives neither a
        // subnormal nor an infinity.
        biased = biased < 1 ? 1 : biased > 0x7FFE ? 0x7FFE : biased;
        // The random bits are shifted down by 0 to 63 before the XOR. A shift of 60 changes at
        // most the last four bits, so a difference from the first operand can lose nearly all its
        // digits.
        const std::uint64_t significand =
            (sa.significand() ^ (m_random() >> (m_random() % 64))) | SoftExtended::kIntegerBit;
        return fromBits((m_random() & 1) != 0, static_cast<std::uint16_t>(biased), significand);
    }

    std::uint64_t raw() { return m_random(); }

private:
    // The smallest normal and subnormal numbers, then the largest finite one and infinity, stand
    // at the end of the list.
    static inline const Extended kSpecials[] = {0, 1, 0.5, 3, 10, 0x1p63L, 0x1p64L, 0x1p-16382L, 0x1p-16445L,
        fromBits(false, 0x7FFE, ~std::uint64_t{0}), fromBits(false, 0x7FFF, SoftExtended::kIntegerBit)};
    std::mt19937_64 m_random{20261218};
};

struct Operation {
    const char *name;
    std::function<std::string(Operands &)> result;
    // Zero means a fixed 4000 cases whatever was asked for. Otherwise the cases are divided by 16
    // first: 100 cases give 96 at a share of 16, and 6 at a share of 1.
    int share; // of the cases given, in sixteenths
};

std::vector<Operation> operations()
{
    const auto binary = [](Extended (*op)(Extended, Extended)) {
        // op is captured by value because the returned function outlives this call.
        return [op](Operands &o) {
            // Drawn in its own statement, since near() needs it and the draws must come in the
            // same order on both builds.
            const Extended a = o.next();
            return bitsOf(op(a, o.near(a)));
        };
    };
    const auto unary = [](Extended (*op)(Extended)) { return [op](Operands &o) { return bitsOf(op(o.next())); }; };
    return {
        {"add", binary([](Extended a, Extended b) { return a + b; }), 16},
        {"subtract", binary([](Extended a, Extended b) { return a - b; }), 16},
        {"multiply", binary([](Extended a, Extended b) { return a * b; }), 16},
        {"divide", binary([](Extended a, Extended b) { return a / b; }), 16},
        {"sqrt",
            [](Operands &o) {
                const Extended a = ext::abs(o.next());
                // Infinity and NaN are passed through as they are; only finite values reach
                // ext::sqrt.
                return bitsOf(a < 0 || ext::isNaN(a) || ext::isInfinite(a) ? a : ext::sqrt(a));
            },
            16},
        {"round to even", unary([](Extended a) { return ext::roundToEven(a); }), 16},
        {"floor", unary([](Extended a) { return ext::floor(a); }), 16},
        {"compare",
            [](Operands &o) {
                const Extended a = o.next(), b = o.near(a);
                // One place for each comparison: a smaller than b gives <--l, and equal values
                // give -=-l.
                return std::string{a < b ? '<' : '-', a == b ? '=' : '-', a > b ? '>' : '-', a <= b ? 'l' : '-'};
            },
            16},
        {"integers",
            [](Operands &o) {
                // The random shift varies the length of the integer; with no shift the top bit may
                // make it negative. The second figure checks that the conversion back drops the
                // fraction.
                const auto whole = static_cast<std::int64_t>(o.raw() >> (o.raw() % 64));
                const Extended x = whole;
                return bitsOf(x) + ' ' + std::to_string(static_cast<std::int64_t>(x / 3));
            },
            16},
        {"sine and cosine",
            [](Operands &o) {
                const Extended x = Extended(static_cast<std::int64_t>(o.raw() >> 1)) * 0x1p-61L - 2; // in [-2, 2)
                // Angles from -3 up to 3 radians, just inside half a turn either way.
                const ext::SineCosine both = ext::sineCosine(x * 1.5);
                return bitsOf(both.sine) + bitsOf(both.cosine);
            },
            1},
        {"atan2",
            [](Operands &o) {
                const Extended y = Extended(static_cast<std::int64_t>(o.raw() >> 1)) - 0x1p62L;
                // The shift varies the size of x against y. At 40 only 24 bits are left, so x is
                // close to -2^40; small shifts mostly give positive x.
                const Extended x = Extended(static_cast<std::int64_t>(o.raw() >> (1 + o.raw() % 40))) - 0x1p40L;
                return bitsOf(ext::atan2(y, x));
            },
            1},
        {"eighteen digits",
            [](Operands &o) {
                const kestrova::calc::DecimalDigits d = kestrova::calc::eighteenDigits(o.next());
                return d.digits + 'e' + std::to_string(d.exponent) + (d.negative ? '-' : '+');
            },
            0},
    };
}

// The line end closes each result, so the same characters divided differently between results give
// another digest. The hash carries over from call to call, so the order of results counts too.
std::uint64_t fnv(std::uint64_t hash, const std::string &text)
{
    for (unsigned char c : text)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return (hash ^ '\n') * 0x100000001b3ULL;
}

} // namespace

int main(int argc, char **argv)
{
    kestrova::calc::useExtendedFloatingPointMode();
    const bool list = argc >= 3 && std::strcmp(argv[1], "--list") == 0;
    // argv ends in a null pointer, so a count left out reads as null and the default applies.
    const long cases = std::strtol(argv[list ? 3 : 1] ? argv[list ? 3 : 1] : "4194304", nullptr, 10);
    for (const Operation &op : operations()) {
        if (list && std::strcmp(argv[2], op.name) != 0)
            continue;
        // Fresh operands for each operation restart the seed, so --list for one operation draws
        // the same cases as the full run.
        Operands operands;
        // The decimal digits of huge and tiny values are slow to expand:
        // a few thousand of them.
        const long count = op.share == 0 ? 4000 : cases / 16 * op.share;
        std::uint64_t digest = 0xcbf29ce484222325ULL;
        for (long i = 0; i < count; ++i) {
            const std::string result = op.result(operands);
            if (list)
                std::printf("%ld %s\n", i, result.c_str());
            digest = fnv(digest, result);
        }
        if (!list)
            std::printf("%-16s %9ld %016llx\n", op.name, count, static_cast<unsigned long long>(digest));
    }
    return 0;
}
