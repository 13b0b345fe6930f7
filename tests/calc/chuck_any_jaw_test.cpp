// Shims on any jaw: the expected values are worked out independently of
// the program's formulas, by distances (tools/any_jaw_cases.py): each
// face moved in until it touches the part, at 50 digits.
#include "any_jaw_shims.h"
#include "chuck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <random>

namespace kestrova::calc {
namespace {

struct TowardCase {
    const char *name;
    PartInJaws part;
    TenThousandths offset;
    AngleCount angle;
    std::optional<JawShims> shims; // nothing: the part falls through
    TenThousandths limit;          // the largest offset toward the angle that holds
};
void PrintTo(const TowardCase &row, std::ostream *os) { *os << row.name; }

class ShimsToward : public ::testing::TestWithParam<TowardCase> { };

TEST_P(ShimsToward, PutThePartWhereItIsWanted)
{
    const TowardCase &row = GetParam();
    EXPECT_EQ(shimsToward(row.part, row.offset, row.angle), row.shims);
    EXPECT_EQ(largestHoldingOffsetToward(row.part, directionOf(row.angle)), row.limit);
    // The limit holds and one thousandth more does not.
    EXPECT_TRUE(shimsToward(row.part, row.limit, row.angle).has_value());
    EXPECT_FALSE(shimsToward(row.part, row.limit + 10, row.angle).has_value());
}

const TowardCase kTowardCases[] = {
    {"TowardJaw1Away180Flat", {500000, 100000}, 20000, 1800000, JawShims{30000, 0, 0}, 202070},
    {"AwayFromJaw2At300Flat", {500000, 100000}, 20000, 3000000, JawShims{0, 30000, 0}, 202070},
    {"AwayFromJaw3At60Flat", {500000, 100000}, 20000, 600000, JawShims{0, 0, 30000}, 202070},
    {"Away180OnEdges", {500000, 50000}, 50000, 1800000, JawShims{74329, 0, 0}, 173200},
    {"Away300OnEdges", {500000, 50000}, 50000, 3000000, JawShims{0, 74329, 0}, 173200},
    {"Away60OnEdges", {500000, 50000}, 50000, 600000, JawShims{0, 0, 74329}, 173200},
    {"TowardJaw1FlatTwoJaws", {500000, 100000}, 20000, 0, JawShims{0, 30000, 30000}, 273810},
    {"TowardJaw1EdgesTwoJaws", {500000, 50000}, 50000, 0, JawShims{0, 75671, 75671}, 263180},
    {"Between90Flat", {500000, 100000}, 20000, 900000, JawShims{17321, 0, 34641}, 227480},
    {"Between45Edges", {500000, 40000}, 60000, 450000, JawShims{0, 28787, 99374}, 172540},
    {"Odd217Edges", {800000, 120000}, 95000, 2175000, JawShims{163137, 101632, 0}, 363200},
    {"InchToward0", {20000, 5000}, 1000, 0, JawShims{0, 1500, 1500}, 11120},
    {"InchAt150Edges", {20000, 1000}, 1000, 1500000, JawShims{1732, 0, 879}, 7180},
    {"InchAt330", {10000, 2500}, 2000, 3300000, JawShims{0, 3464, 1789}, 4860},
    {"NoOffset", {500000, 100000}, 0, 0, JawShims{0, 0, 0}, 273810},
    {"FallsThroughAt180", {500000, 100000}, 210000, 1800000, std::nullopt, 202070},
    {"FallsThroughToward0", {500000, 100000}, 310000, 0, std::nullopt, 273810},
    // Packing two jaws, their shims meet before the contacts' triangle gives way:
    // at 11.547 toward jaw 1 for a 20 mm part in 10 mm jaws (the triangle: 15.774),
    // at 10.9445 in 15 mm jaws (18.66) and at 27.3816 for 50 mm in 10 mm jaws (30.773).
    {"ShimsMeet20In10", {200000, 100000}, 115470, 0, JawShims{0, 186602, 186602}, 115470},
    {"ShimsMeet20In10Past", {200000, 100000}, 115480, 0, std::nullopt, 115470},
    {"ShimsMeet20In15", {200000, 150000}, 109440, 0, JawShims{0, 166135, 166135}, 109440},
    {"ShimsMeet20In15Past", {200000, 150000}, 109450, 0, std::nullopt, 109440},
    {"ShimsMeet50In10", {500000, 100000}, 273810, 0, JawShims{0, 494933, 494933}, 273810},
    {"ShimsMeet50In10Past", {500000, 100000}, 273820, 0, std::nullopt, 273810},
    {"ShimsMeetTowardJaw2", {200000, 100000}, 115470, 1200000, JawShims{186602, 0, 186602}, 115470},
    {"ShimsMeetTowardJaw3", {500000, 100000}, 273820, 2400000, std::nullopt, 273810},
    {"ShimsMeetAt20", {200000, 100000}, 110000, 200000, JawShims{0, 141241, 189798}, 126710},
    {"ContactsGiveWayFirstAt100", {500000, 100000}, 250000, 1000000, JawShims{370866, 0, 449744}, 250290},
    // One shim is in no other's way: the packing calculation's 20 / sqrt(3).
    {"OneShimUntouchedAt180", {200000, 100000}, 115470, 1800000, JawShims{159808, 0, 0}, 115470},
};
INSTANTIATE_TEST_SUITE_P(Cases, ShimsToward, ::testing::ValuesIn(kTowardCases),
    [](const ::testing::TestParamInfo<TowardCase> &row) { return std::string(row.param.name); });

// Away from a jaw, one shim under it: the packing calculation's packing,
// and its fall-through limit, as a cross-check of the two geometries.
TEST(ShimsToward, OneJawAloneIsThePackingCalculation)
{
    std::mt19937_64 random(20261217);
    std::uniform_int_distribution<TenThousandths> diameters(1000, 20'000'000), widths(0, 2'000'000);
    for (int i = 0; i < 20'000; ++i) {
        const PartInJaws part{diameters(random), widths(random)};
        const TenThousandths offset =
            std::uniform_int_distribution<TenThousandths>(0, largestHoldingOffset(part))(random);
        const TenThousandths packing = *packingFor(part, offset);
        const std::pair<std::size_t, AngleCount> awayFrom[] = {{0, 1'800'000}, {1, 3'000'000}, {2, 600'000}};
        for (const auto &[jaw, angle] : awayFrom) {
            JawShims alone{};
            alone[jaw] = packing;
            ASSERT_EQ(shimsToward(part, offset, angle), alone)
                << "D " << part.diameter << " W " << part.width << " E " << offset << " jaw " << jaw + 1;
        }
        ASSERT_EQ(largestHoldingOffsetToward(part, directionOf(1'800'000)), fallThroughLimit(part).offset)
            << "D " << part.diameter << " W " << part.width;
    }
}

// Random parts, offsets and directions: turning the direction by 120
// degrees turns the shims round the jaws; at least one shim is 0; the
// reverse solve gives back the centre wanted.
TEST(ShimsToward, PropertiesOverRandomParts)
{
    std::mt19937_64 random(17122026);
    std::uniform_int_distribution<TenThousandths> diameters(1000, 20'000'000), widths(0, 2'000'000);
    std::uniform_int_distribution<AngleCount> angles(0, kFullTurn - 1);
    int held = 0;
    Extended worst = 0;
    for (int i = 0; i < 20'000; ++i) {
        const PartInJaws part{diameters(random), widths(random)};
        const AngleCount angle = angles(random);
        const TenThousandths limit = *largestHoldingOffsetToward(part, directionOf(angle));
        const TenThousandths offset = std::uniform_int_distribution<TenThousandths>(0, limit)(random);
        const std::optional<JawShims> shims = shimsToward(part, offset, angle);
        ASSERT_TRUE(shims) << "D " << part.diameter << " W " << part.width << " E " << offset << " A " << angle;
        ++held;
        EXPECT_EQ(*std::min_element(shims->begin(), shims->end()), 0);
        const JawShims turned = *shimsToward(part, offset, angle + kThirdOfATurn);
        EXPECT_EQ(turned, (JawShims{(*shims)[2], (*shims)[0], (*shims)[1]}))
            << "D " << part.diameter << " W " << part.width << " E " << offset << " A " << angle;

        const std::optional<Point> back = centreFor(part, *shims);
        ASSERT_TRUE(back) << "D " << part.diameter << " W " << part.width << " E " << offset << " A " << angle;
        // The centre found is where those shims put the part: its shims are
        // the same, and it lies where the offset was wanted, but for what
        // rounding the shims to counts moves it (more where the part bears
        // on edges near the limit: there the centre moves faster than a shim).
        EXPECT_EQ(shimsFor(part, *back), shims)
            << "D " << part.diameter << " W " << part.width << " E " << offset << " A " << angle;
        const Point wanted = offsetToward(offset, angle);
        const Extended dx = back->x - wanted.x, dy = back->y - wanted.y;
        const Extended missed = ext::sqrt(dx * dx + dy * dy);
        worst = std::max(worst, missed);
        EXPECT_LT(missed, 10.0L) << "D " << part.diameter << " W " << part.width << " E " << offset << " A " << angle;
    }
    EXPECT_EQ(held, 20'000);
    std::cout << "reverse solve: the centre found lies at most " << static_cast<double>(worst)
              << " counts from the centre wanted\n";
}

TEST(CentreFor, ShimsThatDoNotHoldThePart)
{
    const PartInJaws part{500000, 100000};
    EXPECT_FALSE(centreFor(part, {300000, 0, 0}));      // past the limit's 26.961 mm
    EXPECT_TRUE(centreFor(part, {269610, 0, 0}));       // the limit's packing holds
    EXPECT_FALSE(centreFor(part, {0, 600000, 600000})); // toward jaw 1, the packed jaws' edges meet
    // Toward jaw 1 the shims under jaws 2 and 3 meet first: at 27.381 mm
    // they clear each other, at 30.773 mm (58.659 mm each) the contacts
    // still hold the part but the shims would overlap.
    const std::optional<Point> clear = centreFor(part, {0, 494933, 494933});
    ASSERT_TRUE(clear);
    EXPECT_NEAR(static_cast<double>(clear->x), 273810.0, 1.0);
    EXPECT_FALSE(centreFor(part, {0, 586590, 586590}));
    EXPECT_FALSE(centreFor(part, {586590, 0, 586590})); // the same toward jaw 2
    // One shim under jaw 2 at the limit of the packing calculation holds.
    EXPECT_TRUE(centreFor(part, {0, 269610, 0}));
    // A part of no diameter is held between flat faces, as the packing
    // calculation holds it: up to W / sqrt(3) away from a jaw.
    EXPECT_TRUE(centreFor({0, 100000}, {0, 0, 0}));
    EXPECT_EQ(largestHoldingOffsetToward({0, 100000}, directionOf(1'800'000)), 57730);
}

struct DialCase {
    const char *name;
    PartInJaws part;
    TenThousandths offset;
    AngleCount toward;
    JawShims shimsInUse;
    TenThousandths reading;
    AngleCount highSpot;
    JawShims shims;
};
void PrintTo(const DialCase &row, std::ostream *os) { *os << row.name; }

class AnyJawDial : public ::testing::TestWithParam<DialCase> { };

TEST_P(AnyJawDial, CorrectsFromWhereTheDialReadsHighest)
{
    const DialCase &row = GetParam();
    const AnyJawShims found =
        shimsOnAnyJaw(row.part, row.offset, row.toward, AnyJawReading{row.shimsInUse, row.reading, row.highSpot});
    ASSERT_EQ(found.outcome, AnyJawShims::Outcome::Shims);
    EXPECT_EQ(found.shims, row.shims);
}

const DialCase kDialCases[] = {
    {"TrueUpFromZero", {500000, 100000}, 0, 0, JawShims{0, 0, 0}, 1000, 300000, JawShims{866, 433, 0}},
    {"TrueUpAtJaw2", {500000, 100000}, 0, 0, JawShims{0, 0, 0}, 600, 1200000, JawShims{0, 450, 0}},
    {"TrueUpOnEdges", {500000, 20000}, 0, 0, JawShims{0, 0, 0}, 3000, 2500000, JawShims{451, 0, 2441}},
    {"TwoJawSetUp", {500000, 100000}, 20000, 0, JawShims{0, 30000, 30000}, 41200, 50000, JawShims{0, 30772, 27663}},
    {"OneJawSetUpInch", {20000, 5000}, 1000, 1800000, JawShims{1500, 0, 0}, 2060, 1750000, JawShims{1539, 155, 0}},
};
INSTANTIATE_TEST_SUITE_P(Cases, AnyJawDial, ::testing::ValuesIn(kDialCases),
    [](const ::testing::TestParamInfo<DialCase> &row) { return std::string(row.param.name); });

TEST(AnyJawDial, AReadingOfWhatTheShimsGiveKeepsThem)
{
    // A chuck without error: the dial reads twice the offset, where the shims put it.
    const PartInJaws part{500000, 50000};
    const JawShims shims = *shimsToward(part, 30000, 450000);
    const AnyJawShims found = shimsOnAnyJaw(part, 30000, 450000, AnyJawReading{shims, 60000, 450000});
    ASSERT_EQ(found.outcome, AnyJawShims::Outcome::Shims);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(static_cast<double>(found.shims[i]), static_cast<double>(shims[i]), 1.0) << "jaw " << i + 1;
}

TEST(AnyJawDial, ShimsInUseThatDoNotHoldAndCorrectionsThatFallThrough)
{
    const PartInJaws part{500000, 100000};
    EXPECT_EQ(shimsOnAnyJaw(part, 0, 0, AnyJawReading{{300000, 0, 0}, 1000, 0}).outcome,
        AnyJawShims::Outcome::ShimsInUseFallThrough);
    // 20 mm wanted away from jaw 1 with 1 mm of error the other way: 21 mm falls through.
    const AnyJawShims found =
        shimsOnAnyJaw(part, 200000, 1'800'000, AnyJawReading{{*packingFor(part, 200000), 0, 0}, 380000, 1'800'000});
    EXPECT_EQ(found.outcome, AnyJawShims::Outcome::FallsThrough);
    EXPECT_NEAR(static_cast<double>(found.target.x), -210000.0, 1.0);
    EXPECT_EQ(found.fallsThroughToward, 1'800'000);
    EXPECT_EQ(found.offsetPackedFor, 210000);
    EXPECT_EQ(found.largestOffset, 202070); // the packing calculation's limit, 20.207 mm
    // The error across the offset wanted turns the direction packed for:
    // 22 mm toward 180 with 3 mm toward 90 to take off is sqrt(493) mm
    // toward 180 + atan(3 / 22) = 187.765 degrees.
    const AnyJawShims turned = shimsOnAnyJaw(part, 220000, 1'800'000, AnyJawReading{{0, 0, 0}, 60000, 900000});
    EXPECT_EQ(turned.outcome, AnyJawShims::Outcome::FallsThrough);
    EXPECT_EQ(turned.fallsThroughToward, 1'877'650);
    EXPECT_EQ(turned.offsetPackedFor, 222036);
    EXPECT_EQ(turned.largestOffset, 203640); // by distances, as the table above
    // Without a reading, toward the angle asked for.
    const AnyJawShims asked = shimsOnAnyJaw(part, 310000, 450000, std::nullopt);
    EXPECT_EQ(asked.outcome, AnyJawShims::Outcome::FallsThrough);
    EXPECT_EQ(asked.fallsThroughToward, 450000);
    EXPECT_EQ(asked.offsetPackedFor, 310000);
    EXPECT_EQ(asked.largestOffset, *largestHoldingOffsetToward(part, directionOf(450000)));
}

// Past the largest offset, what gives way first: two shims meeting, named
// by their jaws, or the part falling out between the jaws.
struct LimitCase {
    const char *name;
    PartInJaws part;
    TenThousandths offset;
    AngleCount toward;
    NotHeld::Why why;
    std::array<int, 2> jaws;
};
void PrintTo(const LimitCase &row, std::ostream *os) { *os << row.name; }

class WhichLimit : public ::testing::TestWithParam<LimitCase> { };

TEST_P(WhichLimit, IsNamed)
{
    const LimitCase &row = GetParam();
    const AnyJawShims found = shimsOnAnyJaw(row.part, row.offset, row.toward, std::nullopt);
    ASSERT_EQ(found.outcome, AnyJawShims::Outcome::FallsThrough);
    EXPECT_EQ(found.limit.why, row.why);
    if (row.why == NotHeld::Why::ShimsMeet) {
        EXPECT_EQ(found.limit.jaws, row.jaws);
    }
    // Held at the limit, not one thousandth past it, for that reason.
    const Point direction = directionOf(row.toward);
    const auto at = [&direction](TenThousandths offset) {
        return Point{direction.x * static_cast<Extended>(offset), direction.y * static_cast<Extended>(offset)};
    };
    EXPECT_FALSE(whyNotHeld(row.part, at(found.largestOffset)));
    const std::optional<NotHeld> past = whyNotHeld(row.part, at(found.largestOffset + 10));
    ASSERT_TRUE(past);
    EXPECT_EQ(past->why, row.why);
}

const LimitCase kLimits[] = {
    {"ShimsUnderJaws2And3MeetTowardJaw1", {200000, 100000}, 120000, 0, NotHeld::Why::ShimsMeet, {2, 3}},
    {"ShimsUnderJaws1And3MeetTowardJaw2", {200000, 150000}, 110000, 1'200'000, NotHeld::Why::ShimsMeet, {1, 3}},
    {"ShimsUnderJaws1And2MeetTowardJaw3", {500000, 100000}, 273820, 2'400'000, NotHeld::Why::ShimsMeet, {1, 2}},
    {"TwoShimsAndThePartFallsOut", {500000, 40000}, 310000, 450000, NotHeld::Why::FallsOut, {}},
    {"OneShimAndThePartFallsOut", {500000, 110000}, 207850, 1'800'000, NotHeld::Why::FallsOut, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, WhichLimit, ::testing::ValuesIn(kLimits),
    [](const ::testing::TestParamInfo<LimitCase> &row) { return std::string(row.param.name); });

} // namespace
} // namespace kestrova::calc
