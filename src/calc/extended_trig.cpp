#include "extended_trig.h"

namespace kestrova::calc::ext {

namespace {

// pi/2 as a rounded part and the rest.
const Extended kHalfPi = 0xC90FDAA22168C235p-63L;
const Extended kHalfPiRest = -0xECE675D1FC8F8CBBp-129L;
const Extended kQuarterPi = 0xC90FDAA22168C235p-64L;
const Extended kQuarterPiRest = -0xECE675D1FC8F8CBBp-130L;

// Taylor series of sine and cosine on |r| <= pi/4: the terms left out are
// below 2^-70 of the result.
SineCosine nearZero(Extended r)
{
    const Extended z = r * r;
    Extended sine = 0, cosine = 0;
    // Horner's rule from the last term: 1/(2n+1)! and 1/(2n)! built down.
    constexpr int kTerms = 12;
    for (int n = kTerms; n >= 1; --n) {
        sine = (Extended{1} - z * sine) / ((2 * n) * (2 * n + 1));
        cosine = (Extended{1} - z * cosine) / ((2 * n - 1) * (2 * n));
    }
    // sine = 1/1! - z/3! + ... ; cosine = 1/2! - z/4! + ...
    return {r - (r * z) * sine, Extended{1} - z * cosine};
}

// atan(t) for 0 <= t <= 1.
Extended atanUpToOne(Extended t)
{
    Extended base = 0, baseRest = 0;
    if (t > 0.5L) {
        // atan(t) = pi/4 + atan((t - 1) / (t + 1)), the argument within 1/3.
        t = (t - 1) / (t + 1);
        base = kQuarterPi;
        baseRest = kQuarterPiRest;
    }
    // atan(u) = 2 atan(u / (1 + sqrt(1 + u^2))): within 0.17 after once.
    const Extended halved = t / (Extended{1} + sqrt(Extended{1} + t * t));
    const Extended z = halved * halved;
    Extended series = 0;
    constexpr int kTerms = 20;
    for (int n = kTerms; n >= 1; --n)
        series = Extended{1} / (2 * n + 1) - z * series;
    const Extended atanHalved = halved - halved * z * series;
    return base + (2 * atanHalved + baseRest);
}

} // namespace

Extended pi() { return 2 * kHalfPi; }

SineCosine sineCosine(Extended x)
{
    const bool negative = x < 0;
    Extended r = abs(x);
    // The quarter turn nearest: r - k pi/2, the first step exact.
    int quarter = 0;
    if (r > kQuarterPi) {
        quarter = r > 3 * kQuarterPi ? 2 : 1;
        r = (r - quarter * kHalfPi) - quarter * kHalfPiRest;
    }
    SineCosine near = nearZero(r);
    SineCosine result = quarter == 0 ? near
        : quarter == 1               ? SineCosine{near.cosine, -near.sine}
                                     : SineCosine{-near.sine, -near.cosine};
    if (negative)
        result.sine = -result.sine;
    return result;
}

Extended atan2(Extended y, Extended x)
{
    const Extended halfPi = kHalfPi + kHalfPiRest;
    const Extended wholePi = 2 * kHalfPi + 2 * kHalfPiRest;
    const bool below = signBit(y);
    if (y == 0) {
        if (signBit(x))
            return below ? -wholePi : wholePi;
        return y; // its signed zero
    }
    if (x == 0)
        return below ? -halfPi : halfPi;
    const Extended ay = abs(y), ax = abs(x);
    Extended angle = ay <= ax ? atanUpToOne(ay / ax) : (kHalfPi - atanUpToOne(ax / ay)) + kHalfPiRest;
    if (x < 0)
        angle = (2 * kHalfPi - angle) + 2 * kHalfPiRest;
    return below ? -angle : angle;
}

} // namespace kestrova::calc::ext
