// The number conversions and a whole calculation, each beside the C
// library's nearest equivalent in the same run.

#include "decimal_text.h"
#include "packing.h"
#include "shim_stack.h"

#include <benchmark/benchmark.h>

#include <array>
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

} // namespace
