#include "stack_fit.h"

namespace kestrova::calc {

StackFit stackFit(const Stack &stack, bool toleranceAsked)
{
    const TenThousandths by = stack.fromWanted < 0 ? -stack.fromWanted : stack.fromWanted;
    // The exact flag and the tolerance are judged on the exact totals; the
    // thousandth on the figures shown, which is what the user compares.
    const bool answers = stack.exact || (toleranceAsked ? stack.within : by <= kNearestStackAnswers);
    return {!answers, by};
}

} // namespace kestrova::calc
