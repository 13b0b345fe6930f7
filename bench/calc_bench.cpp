// The number conversions and a whole calculation, each beside the C
// library's nearest equivalent in the same run.

#include "chuck.h"
#include "decimal_text.h"
#include "packing.h"
#include "shim_chart.h"
#include "shim_stack.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {
using namespace kestrova::calc;

constexpr NumberFormat kFormat{u'.', u','};
const std::array<const char *, 4> kTexts = {"25.400", "0.150", "1234.567", "12.34565"};
const std::array<long double, 4> kValues = {25.4L, 0.1495L, 1234.5678L, 9.99998L};

void BM_ParseDecimalText(benchmark::State &state)
{
    std::array<std::u16string, kTexts.size()> texts;
    for (std::size_t i = 0; i < kTexts.size(); ++i)
        texts[i] = std::u16string(kTexts[i], kTexts[i] + std::char_traits<char>::length(kTexts[i]));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ParseDecimalText(texts[i++ % texts.size()], kFormat));
    }
}
BENCHMARK(BM_ParseDecimalText);

void BM_strtold(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::strtold(kTexts[i++ % kTexts.size()], nullptr));
    }
}
BENCHMARK(BM_strtold);

void BM_FormatFixed_18_3(benchmark::State &state)
{
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FormatFixed(kValues[i++ % kValues.size()], 18, 3, kFormat));
    }
}
BENCHMARK(BM_FormatFixed_18_3);

void BM_snprintf_3Lf(benchmark::State &state)
{
    char buffer[64];
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.3Lf", kValues[i++ % kValues.size()]));
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_snprintf_3Lf);

// Calculate on the worked mm example that takes the edge formula, result
// text included.
void BM_Button3Click(benchmark::State &state)
{
    for (auto _ : state) {
        StoredLengths values{500000, 50000, 50000, 0, 0};
        benchmark::DoNotOptimize(calculatePacking(values, {u"50.000", u"5.000", u"5.000"}, 1, kFormat));
    }
}
BENCHMARK(BM_Button3Click);

// The same formula with plain long double and the C library's formatting.
void BM_Button3Click_libc(benchmark::State &state)
{
    char buffer[64];
    for (auto _ : state) {
        volatile long double O = 50000, W = 50000, D = 500000;
        const long double R = __builtin_nearbyintl(0.5L * D);
        const long double s3 = __builtin_sqrtl(3.0L);
        const long double q = ((s3 * (2 * O * W) + (4 * R * R - 3 * O * O)) - W * W) / 1e8L;
        const long double P = __builtin_nearbyintl(__builtin_sqrtl(q) * 0.5L * 10000 + (1.5L * O - R));
        std::snprintf(buffer, sizeof buffer, "%.3Lfmm", P / 10000);
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(BM_Button3Click_libc);

// Stacks from a drawer, as the windows work one out on every key: the
// metric gauge-block set toward 300 mm (one count short of it, so no
// single block answers at once), 32-blade feeler sets toward 10 mm, the
// inch set in a mm stack, and a drawer holding many of each blade.
std::vector<StockShim> heldEach(std::vector<StockShim> stock, int held)
{
    for (StockShim &shim : stock)
        shim.held = held;
    return stock;
}

void BM_Stack(
    benchmark::State &state, std::vector<StockShim> stock, TenThousandths wanted, std::optional<TenThousandths> within)
{
    for (auto _ : state) {
        benchmark::DoNotOptimize(stackFor(wanted, Unit::Millimetre, stock, within));
    }
}
BENCHMARK_CAPTURE(
    BM_Stack, GaugeBlocksToward300mm, commonStock(CommonStock::GaugeBlocks, Unit::Millimetre), 2'999'990, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_Stack, GaugeBlocksToward300mmWithin0_01, commonStock(CommonStock::GaugeBlocks, Unit::Millimetre), 2'999'990, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, GaugeBlocksToward287_9637mm, commonStock(CommonStock::GaugeBlocks, Unit::Millimetre),
    2'879'637, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_Stack, MetricFeelersToward10mm, commonStock(CommonStock::MetricFeelers, Unit::Millimetre), 99'990, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    BM_Stack, InchFeelersToward10mm, commonStock(CommonStock::InchFeelers, Unit::Millimetre), 99'990, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, MetricFeelersTimes20Toward10mm,
    heldEach(commonStock(CommonStock::MetricFeelers, Unit::Millimetre), 20), 99'990, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, GaugeBlocksTimes3Toward300mm,
    heldEach(commonStock(CommonStock::GaugeBlocks, Unit::Millimetre), 3), 2'999'990, std::nullopt)
    ->Unit(benchmark::kMillisecond);
// Gauge blocks and one inch blade: the grid they share is 0.0002 mm.
BENCHMARK_CAPTURE(
    BM_Stack, GaugeBlocksAndAnInchBladeToward300mm,
    [] {
        auto stock = commonStock(CommonStock::GaugeBlocks, Unit::Millimetre);
        stock.push_back({Unit::Inch, 10});
        return stock;
    }(),
    2'999'990, std::nullopt)
    ->Unit(benchmark::kMillisecond);

// A drawer of both units: the gauge-block set and the 32-blade inch feeler
// set, whose grid in common is 0.0002 mm; toward packings the chart of a
// 600 mm part in 120 mm jaws lists, up to the last before it falls through.
std::vector<StockShim> mixedDrawer()
{
    std::vector<StockShim> stock = commonStock(CommonStock::GaugeBlocks, Unit::Millimetre);
    const std::vector<StockShim> inch = commonStock(CommonStock::InchFeelers, Unit::Millimetre);
    stock.insert(stock.end(), inch.begin(), inch.end());
    return stock;
}
constexpr PartInJaws kLargePart{6'000'000, 1'200'000};

BENCHMARK_CAPTURE(BM_Stack, MixedToward10mm, mixedDrawer(), 99'990, std::nullopt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, MixedToward100mm, mixedDrawer(), 999'990, std::nullopt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, MixedToward287_9637mm, mixedDrawer(), 2'879'637, std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, MixedToward287_9637mmWithin0_01, mixedDrawer(), 2'879'637, 100)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, MixedTowardTheLastPacking, mixedDrawer(),
    packingFor(kLargePart, fallThroughLimit(kLargePart).offset).value_or(0), std::nullopt)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Stack, MixedTimes3Toward287_9637mm, heldEach(mixedDrawer(), 3), 2'879'637, std::nullopt)
    ->Unit(benchmark::kMillisecond);

// A whole chart's stacks from the mixed drawer, as Copy and Print work
// them out: offsets from 0 by `step` up to the fall-through limit, in mm,
// nearest or within 0.01 mm. The counters give the time a row and the
// slowest row.
void BM_ChartStacks(benchmark::State &state, TenThousandths step, std::optional<TenThousandths> within)
{
    const std::vector<StockShim> stock = mixedDrawer();
    const std::vector<ChartRow> rows = offsetChart(kLargePart, {0, fallThroughLimit(kLargePart).offset, step});
    const auto found = std::count_if(rows.begin(), rows.end(), [](const ChartRow &row) { return row.found; });
    double slowest = 0, all = 0;
    for (auto _ : state) {
        for (const ChartRow &row : rows) {
            if (!row.found)
                continue;
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(stackFor(row.found->length, Unit::Millimetre, stock, within));
            const double ms =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            slowest = std::max(slowest, ms);
            all += ms;
        }
    }
    state.counters["rows"] = static_cast<double>(found);
    state.counters["slowest_ms"] = slowest;
    state.counters["ms_a_row"] = all / static_cast<double>(found * state.iterations());
}
BENCHMARK_CAPTURE(BM_ChartStacks, MixedEvery1mm, 10'000, std::nullopt)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartStacks, MixedEvery1mmWithin0_01, 10'000, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ChartStacks, MixedEvery0_1mm, 1'000, std::nullopt)->Unit(benchmark::kMillisecond);

} // namespace
