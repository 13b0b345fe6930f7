#pragma once

#include "extended.h"

namespace kestrova::calc::ext {

// Circular functions built from the basic operations alone, so that every
// target, the x87 and its software model, gives them bit for bit alike.
// Accurate to about an ulp of the extended format; nothing is checked.

// The sine and cosine of x radians, |x| <= pi.
struct SineCosine {
    Extended sine, cosine;
};
SineCosine sineCosine(Extended x);

// The angle of (x, y) in radians, in [-pi, pi], as atan2 gives it, with its
// signed zeros.
Extended atan2(Extended y, Extended x);

// pi, rounded to the extended format.
Extended pi();

} // namespace kestrova::calc::ext
