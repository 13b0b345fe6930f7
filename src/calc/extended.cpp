#include "extended.h"

#include "calc_errors.h"

#include <cmath>
#include <cstring>

namespace kestrova::calc::ext {

namespace {
// Every operand reaching these functions is finite, so a result that is not
// tells exactly which fault the hardware would have trapped.
Extended checked(Extended result)
{
    if (isNaN(result))
        throw InvalidOperationError();
    if (isInfinite(result))
        throw OverflowError();
    return result;
}

Extended squareRoot(Extended a)
{
#ifdef KESTROVA_X87_EXTENDED
    return std::sqrt(a);
#else
    return a.squareRoot();
#endif
}
} // namespace

Extended add(Extended a, Extended b) { return checked(a + b); }
Extended sub(Extended a, Extended b) { return checked(a - b); }
Extended mul(Extended a, Extended b) { return checked(a * b); }

Extended div(Extended a, Extended b)
{
    if (b == 0) {
        if (a == 0 || isNaN(a))
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return checked(a / b);
}

Extended sqrt(Extended a)
{
    if (a < 0)
        throw InvalidOperationError();
    return checked(squareRoot(a));
}

// Worked out on each call, in the floating-point mode in force then.
Extended sqrt3() { return sqrt(3); }

TenThousandths roundToCount(Extended x)
{
    const Extended rounded = roundToEven(x);
    const Extended twoTo63 = 0x1p63L;
    if (!(rounded >= -twoTo63 && rounded < twoTo63))
        throw InvalidOperationError();
    return static_cast<TenThousandths>(rounded);
}

std::int64_t roundHalfAway(Extended x)
{
    // The part below the whole number is exact, so is its comparison with
    // a half.
    const Extended whole = x < 0 ? -floor(-x) : floor(x);
    const Extended rest = abs(x - whole);
    const auto count = static_cast<std::int64_t>(whole);
    if (rest >= 0.5L)
        return x < 0 ? count - 1 : count + 1;
    return count;
}

#ifdef KESTROVA_X87_EXTENDED
Extended abs(Extended x) { return __builtin_fabsl(x); }
Extended floor(Extended x) { return __builtin_floorl(x); }
Extended roundToEven(Extended x) { return __builtin_rintl(x); } // current mode: nearest, ties to even
bool isNaN(Extended x) { return std::isnan(x); }
bool isInfinite(Extended x) { return std::isinf(x); }
bool signBit(Extended x) { return std::signbit(x); }
bool isNormal(Extended x) { return std::fpclassify(x) == FP_NORMAL; }
Extended infinity() { return HUGE_VALL; }

BinaryParts binaryParts(Extended x)
{
    // The significand and the sign and exponent as the x87 stores them.
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, &x, sizeof significand);
    std::memcpy(
        &signAndExponent, reinterpret_cast<const unsigned char *>(&x) + sizeof significand, sizeof signAndExponent);
    const int biased = signAndExponent & 0x7FFF;
    return {significand, (biased == 0 ? 1 : biased) - 16383 - 63};
}
#else
Extended abs(Extended x) { return x.abs(); }
Extended floor(Extended x) { return x.floored(); }
Extended roundToEven(Extended x) { return x.roundedToInteger(); }
bool isNaN(Extended x) { return x.isNaN(); }
bool isInfinite(Extended x) { return x.isInfinite(); }
bool signBit(Extended x) { return x.negative(); }
bool isNormal(Extended x) { return x.isNormal(); }
Extended infinity() { return Extended::infinity(); }
BinaryParts binaryParts(Extended x) { return {x.significand(), x.exponentOfLastBit()}; }
#endif

} // namespace kestrova::calc::ext
