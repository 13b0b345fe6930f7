#include "stack_fit.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace kestrova::calc {
namespace {

constexpr Unit mm = Unit::Millimetre;

// A drawer of 1.000 and 0.500 mm blades, one of each, and a 0.002 mm one:
// its stacks are 0.002 apart at best.
const std::vector<StockShim> kDrawer{{mm, 10000, 1}, {mm, 5000, 1}, {mm, 20, 1}};

struct FitCase {
    const char *name;
    TenThousandths wanted;
    std::optional<TenThousandths> within;
    bool misses;
    TenThousandths by;
};
void PrintTo(const FitCase &row, std::ostream *os) { *os << row.name; }

class StackFitTest : public testing::TestWithParam<FitCase> { };

TEST_P(StackFitTest, SaysWhetherTheStackAnswersForItsShim)
{
    const FitCase &row = GetParam();
    const std::optional<Stack> stack = stackFor(row.wanted, mm, kDrawer, row.within);
    ASSERT_TRUE(stack.has_value());
    const StackFit fit = stackFit(*stack, row.within.has_value());
    EXPECT_EQ(fit.misses, row.misses);
    EXPECT_EQ(fit.by, row.by);
}

INSTANTIATE_TEST_SUITE_P(Stacks, StackFitTest,
    testing::Values(FitCase{"exact", 15000, std::nullopt, false, 0},
        // 1.5005 shows as 1.501: the 1.500 stack is a thousandth under, as near as a figure tells.
        FitCase{"a thousandth off, nearest", 15005, std::nullopt, false, 10},
        FitCase{"0.003 off, nearest", 15050, std::nullopt, true, 30},
        // The drawer cannot reach the shim: its every blade is the nearest, far under.
        FitCase{"far under, nearest", 28500, std::nullopt, true, 13480},
        FitCase{"within the tolerance", 15050, TenThousandths{50}, false, 50},
        FitCase{"past the tolerance", 15050, TenThousandths{20}, true, 30},
        // A tolerance of nothing takes only an exact stack, even one showing alike.
        FitCase{"under a thousandth off, tolerance 0", 15004, TenThousandths{0}, true, 0},
        FitCase{"far under, with a tolerance", 28500, TenThousandths{100}, true, 13480}),
    [](const testing::TestParamInfo<FitCase> &row) {
        std::string name = row.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

} // namespace
} // namespace kestrova::calc
