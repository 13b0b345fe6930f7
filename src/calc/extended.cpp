#include "extended.h"

#include "calc_errors.h"

#include <cmath>

namespace kestrova::calc::ext {

namespace {
// Every operand reaching these functions is finite, so a result that is not
// tells exactly which fault the hardware would have trapped.
Extended checked(Extended result)
{
    if (std::isnan(result))
        throw InvalidOperationError();
    if (std::isinf(result))
        throw OverflowError();
    return result;
}
} // namespace

Extended add(Extended a, Extended b) { return checked(a + b); }
Extended sub(Extended a, Extended b) { return checked(a - b); }
Extended mul(Extended a, Extended b) { return checked(a * b); }

Extended div(Extended a, Extended b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw InvalidOperationError();
        throw DivisionByZeroError();
    }
    return checked(a / b);
}

Extended sqrt(Extended a)
{
    if (a < 0)
        throw InvalidOperationError();
    return checked(std::sqrt(a));
}

// Worked out on each call, in the floating-point mode in force then.
Extended sqrt3() { return sqrt(3); }

TenThousandths roundToCount(Extended x)
{
    const Extended rounded = __builtin_rintl(x); // current mode: nearest, ties to even
    constexpr Extended twoTo63 = 0x1p63L;
    if (!(rounded >= -twoTo63 && rounded < twoTo63))
        throw InvalidOperationError();
    return static_cast<TenThousandths>(rounded);
}

} // namespace kestrova::calc::ext
