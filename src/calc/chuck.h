#pragma once

#include "extended.h"
#include "stored_lengths.h"
#include "tenthousandths.h"

#include <array>
#include <cstdint>
#include <optional>

namespace kestrova::calc {

// The geometry of a three-jaw chuck with packing under its jaws: the
// packing under one jaw for an offset and its inverse (chuck_one_jaw.cpp),
// and shims under any of the jaws for an offset in any direction, the
// centre that given shims put the part at, and where the part falls
// through (further down). All lengths are counts in the selected unit.

// The part and the jaws a calculation is about, as counts in the selected
// unit. Every calculation of the chuck's geometry takes the two together,
// so a diameter cannot be passed where the jaw width belongs.
struct PartInJaws {
    TenThousandths diameter = 0;
    TenThousandths width = 0; // of the jaw faces
};

// The radius the calculation works with: half the diameter count, rounded
// to a count, ties to even.
TenThousandths radiusOf(TenThousandths diameter);

// The packing thickness that sets the part off centre by `offset`, or
// nothing when the part would fall out between the unpacked jaws.
std::optional<TenThousandths> packingFor(const PartInJaws &part, TenThousandths offset);

// The largest offset count that still holds the part: the packing
// calculation warns from one count more.
TenThousandths largestHoldingOffset(const PartInJaws &part);

// How far the part can be packed out before it falls between the unpacked
// jaws, in lengths a user enters (three decimals): the largest offset that
// still holds the part and the packing it needs, and the thickest packing
// that still holds it. One thousandth more of either falls through.
struct FallThroughLimit {
    TenThousandths offset = 0;
    TenThousandths packing = 0;
    TenThousandths thickestPacking = 0;
};
FallThroughLimit fallThroughLimit(const PartInJaws &part);

// The offset whose packing, by the packing calculation, is `packing`; the
// exact inverse rounded to a count. Nothing when a packing that thick lets
// the part fall through.
std::optional<TenThousandths> offsetFor(const PartInJaws &part, TenThousandths packing);

// Shims under any of the jaws (chuck_any_jaw.cpp). Looking at the chuck
// face, jaw i (1, 2, 3) sits at (i - 1) x 120 degrees, angles counted from
// jaw 1 toward jaw 2. The face of jaw i is a segment of the jaw width,
// square to the line from the axis to the jaw and centred on it, at a
// distance r - p_i from the axis (r: where the scroll holds all three jaws,
// p_i: the shim). A part of radius R centred at c bears on a face where its
// centre lies within the face's width, at a distance R; otherwise on the
// face's nearer edge. It is held while its centre lies strictly inside the
// triangle of its three contacts, taken in the jaws' order: each jaw pushes
// along the line from its contact to the centre, and outside that triangle
// two jaws push the part out between them (or their edges have met). And
// two shims cannot share space: each is a rectangle of the jaw width from
// its face out to its jaw, at r, and where two of them would overlap the
// set-up cannot be made, so the part is not held there either. Packing two
// jaws, their shims meet as the faces come in toward the axis, before the
// contacts' triangle gives way. A single shim is in no other's way.

// An angle as a count of ten-thousandths of a degree, 0 up to a full turn
// (not included), as lengths are counts.
using AngleCount = std::int64_t;
inline constexpr AngleCount kFullTurn = 3'600'000;
inline constexpr AngleCount kThirdOfATurn = kFullTurn / 3;

// A point of the chuck face in counts from the spindle axis: the x axis
// toward jaw 1, the y axis at right angles toward jaw 2's side.
struct Point {
    Extended x = 0;
    Extended y = 0;
};

// The shims under jaws 1, 2 and 3, in counts.
using JawShims = std::array<TenThousandths, 3>;

// The unit vector of an angle; exact at every multiple of 30 degrees.
Point directionOf(AngleCount angle);
// The angle of a point seen from the axis, to the nearest thousandth of a
// degree (0 for the axis itself).
AngleCount angleOf(Point point);
// The centre an offset toward an angle puts the part at.
Point offsetToward(TenThousandths offset, AngleCount angle);

// Whether the part is held with its centre at `centre`, by the least shims
// that put it there.
bool holds(const PartInJaws &part, Point centre);

// The least shims that put the part's centre at `centre` (the jaw that
// sits farthest out gets none: a common thickness under all three only
// opens the chuck), each rounded to a count; nothing when the part would
// not be held there. Toward an angle the shims are worked out jaw by jaw
// from the angle to each jaw, so turning the angle by 120 degrees turns the
// shims round the jaws exactly, and toward 180 degrees jaw 1's shim is the
// packing calculation's.
std::optional<JawShims> shimsFor(const PartInJaws &part, Point centre);
std::optional<JawShims> shimsToward(const PartInJaws &part, TenThousandths offset, AngleCount angle);

// How far each face reaches in from the axis (r - p_i) when the part's
// centre is at `centre`: the shims are how far each falls short of the
// farthest. Nothing where a face cannot touch the part. For drawings.
std::optional<std::array<Extended, 3>> reachesFor(const PartInJaws &part, Point centre);

// The reverse: where the given shims put the part's centre; nothing when
// they would not hold the part, or two of them would overlap.
std::optional<Point> centreFor(const PartInJaws &part, const JawShims &shims);

// The largest offset in `direction` (a unit vector) at which the part is
// still held, to the thousandth: it holds there, and one thousandth more
// it does not. Nothing when the part is not held even on the axis.
std::optional<TenThousandths> largestHoldingOffsetToward(const PartInJaws &part, Point direction);

// Why the part is not held with its centre at `centre` by the least shims
// that put it there: it falls out between two jaws (outside its contacts'
// triangle, or past a face's reach), or it would be, but first the shims
// under two jaws would meet. Nothing where it is held.
struct NotHeld {
    enum class Why { FallsOut, ShimsMeet };
    Why why = Why::FallsOut;
    std::array<int, 2> jaws{}; // ShimsMeet: the two jaws (1 to 3) whose shims would meet, the lower first
};
std::optional<NotHeld> whyNotHeld(const PartInJaws &part, Point centre);

} // namespace kestrova::calc
