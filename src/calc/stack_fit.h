#pragma once

#include "shim_stack.h"
#include "tenthousandths.h"

namespace kestrova::calc {

// Whether a stack answers for its shim, the one rule every face words.
// With a tolerance asked for, a stack answers when it is within it; with
// none (the nearest stack), when it is no further than a thousandth of the
// unit from the shim, as near as a figure shows. Any other stack is only
// the nearest the drawer holds and misses the shim: the faces say so as
// plainly as they show the stack, not in the small type of its distance.
inline constexpr TenThousandths kNearestStackAnswers = 10; // 0.001 of the unit

struct StackFit {
    bool misses = false;
    TenThousandths by = 0; // how far the stack is from the shim as they are shown, unsigned
};

// `toleranceAsked`: the stack was searched for with a tolerance (whose
// verdict the stack carries in `within`).
StackFit stackFit(const Stack &stack, bool toleranceAsked);

} // namespace kestrova::calc
