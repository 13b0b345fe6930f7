#include "dial_correction.h"
#include "packing.h"
#include "shim_chart.h"

#include <gtest/gtest.h>

#include <random>

namespace kestrova::calc {
namespace {

using Outcome = DialCorrection::Outcome;

// Expected values worked out independently: the continuous packing to 60
// digits, its inverse by bisection, each rounded to a count, ties to even.
struct CorrectionCase {
    const char *name;
    PartInJaws part;
    DialReading dial;
    Outcome outcome;
    TenThousandths measured, error, corrected, shim;
};
void PrintTo(const CorrectionCase &row, std::ostream *os) { *os << row.name; }

class DialCorrections : public ::testing::TestWithParam<CorrectionCase> { };

TEST_P(DialCorrections, GiveTheShimToUseInstead)
{
    const CorrectionCase &row = GetParam();
    const DialCorrection found = correctFromDial(row.part, row.dial);
    EXPECT_EQ(found.outcome, row.outcome);
    EXPECT_EQ(found.measuredOffset, row.measured);
    if (row.outcome == Outcome::ShimUsedFallsThrough)
        return;
    EXPECT_EQ(found.chuckError, row.error);
    EXPECT_EQ(found.correctedOffset, row.corrected);
    if (found.givesShim()) {
        EXPECT_EQ(found.shim, row.shim);
    }
}

const CorrectionCase kCorrectionCases[] = {
    // 2 mm wanted on a 50 mm part in 10 mm jaws, a 3 mm shim, the dial swings 4.150 mm.
    {"FlatFaces", {500000, 100000}, {20000, 30000, 41500}, Outcome::UseShim, 20750, 750, 19250, 28875},
    // 5 mm wanted in 5 mm jaws: the 7.433 mm shim bears on the jaws' edges.
    {"Edges", {500000, 50000}, {50000, 74330, 103000}, Outcome::UseShim, 51500, 1499, 48501, 72173},
    {"EdgesInch", {20000, 1000}, {1000, 1490, 2100}, Outcome::UseShim, 1050, 52, 948, 1417},
    // Half a count of reading: what is shown and what is packed for round to even.
    {"HalfCountReading", {500000, 100000}, {20000, 30000, 41505}, Outcome::UseShim, 20752, 752, 19248, 28872},
    {"NoError", {500000, 100000}, {20000, 30000, 40000}, Outcome::KeepShim, 20000, 0, 20000, 30000},
    {"ReadingWithinAThousandth", {500000, 100000}, {20000, 30000, 40010}, Outcome::KeepShim, 20005, 5, 19995, 30000},
    // The part runs true: the shim did nothing, so twice the offset is needed.
    {"ReadingOfZero", {500000, 100000}, {20000, 30000, 0}, Outcome::UseShim, 0, -20000, 40000, 60000},
    {"ErrorAloneGivesTheOffset", {500000, 100000}, {500, 750, 2000}, Outcome::NoShimNeeded, 1000, 500, 0, 0},
    // A 0.001 mm shim packs for 0.0007: the chuck's error, 0.0503, puts the
    // part 0.0003 past the 0.05 wanted, closer than the dial tells apart.
    {"ErrorAloneWithinTheTolerance", {500000, 100000}, {500, 10, 1020}, Outcome::NoShimNeeded, 510, 503, -3, 0},
    {"ErrorAloneAtTheTolerance", {500000, 100000}, {500, 10, 1024}, Outcome::NoShimNeeded, 512, 505, -5, 0},
    {"ErrorAlonePastTheTolerance", {500000, 100000}, {500, 10, 1026}, Outcome::NoShimGivesIt, 513, 506, -6, 0},
    {"ErrorExceedsTheOffsetWanted", {500000, 100000}, {500, 750, 3000}, Outcome::NoShimGivesIt, 1500, 1000, -500, 0},
    {"CorrectionFallsThrough", {500000, 100000}, {200000, 267530, 390000}, Outcome::FallsThrough, 195000, -4997, 204997,
        0},
    {"ShimUsedFallsThrough", {500000, 100000}, {20000, 300000, 40000}, Outcome::ShimUsedFallsThrough, 20000, 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Cases, DialCorrections, ::testing::ValuesIn(kCorrectionCases),
    [](const ::testing::TestParamInfo<CorrectionCase> &row) { return std::string(row.param.name); });

// The figures shown add up to the thousandth: the running offset less the
// offset the shim used packs for is the chuck's error shown, and the offset
// wanted less that is the offset packed for shown, however the exact values
// would round on their own.
struct ShownCase {
    const char *name;
    PartInJaws part;
    DialReading dial;
    DialCorrection::Shown shown;
};
void PrintTo(const ShownCase &row, std::ostream *os) { *os << row.name; }

class ShownFigures : public ::testing::TestWithParam<ShownCase> { };

TEST_P(ShownFigures, AddUp)
{
    const ShownCase &row = GetParam();
    const DialCorrection::Shown shown = correctFromDial(row.part, row.dial).shown;
    EXPECT_EQ(shown.runsAt, row.shown.runsAt);
    EXPECT_EQ(shown.shimPacksFor, row.shown.shimPacksFor);
    EXPECT_EQ(shown.chuckError, row.shown.chuckError);
    EXPECT_EQ(shown.packedFor, row.shown.packedFor);
}

const ShownCase kShownCases[] = {
    // A swing of 3.999 for 2 wanted: 1.9995 shows as 2.000, and the exact
    // error, -0.0005, on its own as -0.001.
    {"HalfAThousandthShort", {500000, 100000}, {20000, 30000, 39990}, {20000, 20000, 0, 20000}},
    {"HalfAThousandthOver", {500000, 100000}, {20000, 30000, 40010}, {20010, 20000, 10, 19990}},
    {"FlatFaces", {500000, 100000}, {20000, 30000, 41500}, {20750, 20000, 750, 19250}},
    // The 7.433 shim packs for 5.0001: the exact error, 0.1499, on its own shows as 0.150.
    {"ShimsOffsetOffAThousandth", {500000, 50000}, {50000, 74330, 103000}, {51500, 50000, 1500, 48500}},
    // Half a count of reading shows with the running offset it makes.
    {"HalfCountReading", {500000, 100000}, {20000, 30000, 41505}, {20750, 20000, 750, 19250}},
    {"RunsTrue", {500000, 100000}, {20000, 30000, 0}, {0, 20000, -20000, 40000}},
    {"NoShimIn", {500000, 100000}, {0, 0, 40000}, {20000, 0, 20000, -20000}},
    // A 0.001 shim packs for 0.0007, shown 0.001.
    {"ThinShim", {500000, 100000}, {500, 10, 1020}, {510, 10, 500, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ShownFigures, ::testing::ValuesIn(kShownCases),
    [](const ::testing::TestParamInfo<ShownCase> &row) { return std::string(row.param.name); });

TEST(ShownFigures, RoundHalfUpOnTheMagnitudeAsLengthsAreShown)
{
    const std::pair<TenThousandths, TenThousandths> cases[] = {
        {0, 0}, {4, 0}, {5, 10}, {19995, 20000}, {19994, 19990}, {-4, 0}, {-5, -10}, {-15, -20}, {-16, -20}};
    for (const auto &[count, shown] : cases)
        EXPECT_EQ(shownToTheThousandth(count), shown) << count;
}

// When the chuck's error alone sets the part further out than wanted, the
// shim comes out and jaws 2 and 3 bring the part back: 0.1 mm of error
// for 0.05 mm wanted leaves 0.05 mm toward jaw 1, 0.075 mm under each.
TEST(DialCorrections, TheOtherJawsBringThePartBack)
{
    const DialCorrection found = correctFromDial({500000, 100000}, {500, 750, 3000});
    ASSERT_EQ(found.outcome, Outcome::NoShimGivesIt);
    EXPECT_EQ(found.onTheOtherJaws, (JawShims{0, 750, 750}));
    // Where they could not hold the part either, there is nothing to offer.
    const DialCorrection tooFar = correctFromDial({500000, 100000}, {500, 750, 700000});
    ASSERT_EQ(tooFar.outcome, Outcome::NoShimGivesIt);
    EXPECT_FALSE(tooFar.onTheOtherJaws);
    EXPECT_FALSE(correctFromDial({500000, 100000}, {20000, 30000, 41500}).onTheOtherJaws);
}

// A reading that cannot be as the set-up is given: with a shim in, the part
// runs at less than half the offset the shim gives, or at twice it or more.
// The 3 mm shim packs a 50 mm part in 10 mm jaws for 2 mm: a swing of 1.999
// or less, or of 8 or more.
struct CannotBeCase {
    const char *name;
    DialReading dial;
    bool cannotBe;
};
void PrintTo(const CannotBeCase &row, std::ostream *os) { *os << row.name; }

class ReadingsThatCannotBe : public ::testing::TestWithParam<CannotBeCase> { };

TEST_P(ReadingsThatCannotBe, AreMarkedAndStillAnswered)
{
    const CannotBeCase &row = GetParam();
    const DialCorrection found = correctFromDial({500000, 100000}, row.dial);
    EXPECT_EQ(found.readingCannotBe, row.cannotBe);
    EXPECT_NE(found.outcome, Outcome::ShimUsedFallsThrough);
}

const CannotBeCase kCannotBeCases[] = {
    {"AsTheShimGives", {20000, 30000, 41500}, false},
    {"PartRunsTrueWithAShimIn", {20000, 30000, 0}, true},
    {"UnderHalfTheShimsOffset", {20000, 30000, 19999}, true},
    {"HalfTheShimsOffset", {20000, 30000, 20000}, false},
    {"UnderTwiceTheShimsOffset", {20000, 30000, 79999}, false},
    {"TwiceTheShimsOffset", {20000, 30000, 80000}, true},
    {"ChucksErrorLargerThanTheShim", {20000, 30000, 100000}, true},
    {"NoShimInRunsTrue", {20000, 0, 0}, false},
    {"NoShimInTheChuckAlone", {20000, 0, 5000}, false},
};
INSTANTIATE_TEST_SUITE_P(Cases, ReadingsThatCannotBe, ::testing::ValuesIn(kCannotBeCases),
    [](const ::testing::TestParamInfo<CannotBeCase> &row) { return std::string(row.param.name); });

// A chuck without error: the dial swings exactly twice the offset the
// calculated shim gives, and that shim is the answer.
TEST(DialCorrections, AReadingOfTwiceTheShimsOffsetKeepsTheShim)
{
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<TenThousandths> diameters(0, 20'000'000), widths(0, 2'000'000);
    for (int i = 0; i < 100'000; ++i) {
        const PartInJaws part{diameters(random), widths(random)};
        const TenThousandths wanted =
            std::uniform_int_distribution<TenThousandths>(0, largestHoldingOffset(part))(random);
        const TenThousandths shim = *packingFor(part, wanted);
        const TenThousandths reading = 2 * *offsetFor(part, shim);
        const DialCorrection found = correctFromDial(part, {wanted, shim, reading});
        ASSERT_EQ(found.chuckError, 0) << "D " << part.diameter << " W " << part.width << " E " << wanted;
        ASSERT_TRUE(found.outcome == Outcome::UseShim || found.outcome == Outcome::KeepShim);
        ASSERT_EQ(found.shim, shim) << "D " << part.diameter << " W " << part.width << " E " << wanted;
    }
}

} // namespace
} // namespace kestrova::calc
