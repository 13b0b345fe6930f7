#include "chuck.h"

#include "extended_trig.h"

#include <algorithm>

namespace kestrova::calc {

namespace {

constexpr AngleCount kRightAngle = kFullTurn / 4;
constexpr AngleCount kThirtyDegrees = kFullTurn / 12;
constexpr TenThousandths kCountsPerThousandth = 10;

Extended dot(Point a, Point b) { return ext::add(ext::mul(a.x, b.x), ext::mul(a.y, b.y)); }
Extended cross(Point a, Point b) { return ext::sub(ext::mul(a.x, b.y), ext::mul(a.y, b.x)); }
Point scaled(Point a, Extended k) { return {ext::mul(a.x, k), ext::mul(a.y, k)}; }
Point plus(Point a, Point b) { return {ext::add(a.x, b.x), ext::add(a.y, b.y)}; }
Point minus(Point a, Point b) { return {ext::sub(a.x, b.x), ext::sub(a.y, b.y)}; }

AngleCount normalised(AngleCount angle)
{
    const AngleCount rest = angle % kFullTurn;
    return rest < 0 ? rest + kFullTurn : rest;
}

// Where the part's centre lies seen from one jaw: along the line from the
// axis to the jaw, and across it, toward the next jaw counterclockwise.
struct SeenFromJaw {
    Extended along = 0;
    Extended across = 0;
};

// The jaw's own directions: d from the axis toward the jaw, t along its
// face, each at a multiple of 120 degrees and so exact but for sqrt(3)/2.
struct Jaw {
    Point d, t;
};
std::array<Jaw, 3> jaws()
{
    const Extended sin120 = ext::div(ext::sqrt3(), 2);
    return {{{{1, 0}, {0, 1}}, {{-0.5L, sin120}, {-sin120, -0.5L}}, {{-0.5L, -sin120}, {sin120, -0.5L}}}};
}

// How the part meets one jaw's face.
struct Contact {
    Extended reach = 0;   // from the axis to the face along the jaw's line: r - p
    Extended depth = 0;   // from the centre to the face's line: R on the face, less at an edge
    Extended offEdge = 0; // across the jaw, from the edge borne on to the centre; 0 on the face
    bool onFace = true;   // the centre lies within the face's width: the part bears on the face, not an edge
};

// Nothing where the face lies wholly beside the part and cannot touch it.
std::optional<Contact> contactOf(SeenFromJaw seen, Extended radius, Extended halfWidth)
{
    if (ext::abs(seen.across) <= halfWidth)
        return Contact{ext::add(seen.along, radius), radius, 0, true};
    const Extended offEdge = ext::sub(seen.across, seen.across > 0 ? halfWidth : -halfWidth);
    const Extended squared = ext::sub(ext::mul(radius, radius), ext::mul(offEdge, offEdge));
    if (squared < 0)
        return std::nullopt;
    const Extended depth = ext::sqrt(squared);
    return Contact{ext::add(seen.along, depth), depth, offEdge, false};
}

using Contacts = std::array<Contact, 3>;

std::optional<Contacts> contactsOf(const PartInJaws &part, const std::array<SeenFromJaw, 3> &seen)
{
    const auto radius = static_cast<Extended>(radiusOf(part.diameter));
    const Extended halfWidth = ext::mul(0.5L, static_cast<Extended>(part.width));
    Contacts contacts;
    for (std::size_t i = 0; i < 3; ++i) {
        const std::optional<Contact> contact = contactOf(seen[i], radius, halfWidth);
        if (!contact)
            return std::nullopt;
        contacts[i] = *contact;
    }
    return contacts;
}

std::array<SeenFromJaw, 3> seenFromJaws(Point centre)
{
    const std::array<Jaw, 3> all = jaws();
    std::array<SeenFromJaw, 3> seen;
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = {dot(centre, all[i].d), dot(centre, all[i].t)};
    return seen;
}

// Held while the centre lies strictly inside the triangle of the contacts:
// the directions from the centre to the contacts of jaws 1, 2 and 3 go
// round it counterclockwise, as the jaws do, each turn less than half a
// turn. Where two of them swap, the edges of those two jaws have met, and
// the part falls out between them.
bool held(const Contacts &contacts)
{
    const std::array<Jaw, 3> all = jaws();
    std::array<Point, 3> toContact;
    for (std::size_t i = 0; i < 3; ++i) {
        const Contact &c = contacts[i];
        // On the face the contact lies straight along the jaw's line (so
        // also for a part of no size); at an edge, off it.
        toContact[i] = c.onFace ? all[i].d : minus(scaled(all[i].d, c.depth), scaled(all[i].t, c.offEdge));
    }
    return cross(toContact[0], toContact[1]) > 0 && cross(toContact[1], toContact[2]) > 0
        && cross(toContact[2], toContact[0]) > 0;
}

using Thicknesses = std::array<Extended, 3>;

// The least shims, unrounded: how far each face falls short of the one
// that reaches farthest, which gets none.
Thicknesses leastThicknesses(const Contacts &contacts)
{
    const Extended farthest = std::max({contacts[0].reach, contacts[1].reach, contacts[2].reach});
    Thicknesses thicknesses;
    for (std::size_t i = 0; i < 3; ++i)
        thicknesses[i] = ext::sub(farthest, contacts[i].reach);
    return thicknesses;
}

JawShims roundedShims(const Thicknesses &thicknesses)
{
    JawShims shims;
    for (std::size_t i = 0; i < 3; ++i)
        shims[i] = ext::roundToCount(thicknesses[i]);
    return shims;
}

// A shim seen along an axis: where it starts and ends.
struct Span {
    Extended from = 0, to = 0;
};

// A shim is a rectangle of the jaw width, from the jaw's face (its reach)
// out by its thickness to the jaw. Its span along a unit axis, given how
// the jaw's own directions d and t lie along that axis.
Span spanOf(Extended reach, Extended thickness, Extended halfWidth, Extended dAlong, Extended tAlong)
{
    const Extended inner = ext::mul(reach, dAlong);
    const Extended outer = ext::mul(ext::add(reach, thickness), dAlong);
    const Extended across = ext::mul(halfWidth, ext::abs(tAlong));
    return {ext::sub(std::min(inner, outer), across), ext::add(std::max(inner, outer), across)};
}

// Whether the shims under a jaw and under the next jaw counterclockwise
// overlap (more than touch), seen from the first jaw: its line is the x
// axis, the next jaw's at 120 degrees. Two rectangles are apart exactly
// when, along one of their four sides' directions, their spans do not
// overlap. Worked out in this one frame for every pair of neighbours, so
// turning the set-up by 120 degrees turns the answer exactly.
bool neighboursOverlap(
    Extended reach, Extended thickness, Extended nextReach, Extended nextThickness, Extended halfWidth)
{
    const Jaw next = jaws()[1];
    // How d and t of the first jaw, then of the next, lie along each axis.
    struct Along {
        Extended d, t, nextD, nextT;
    };
    const Along axes[] = {
        {1, 0, next.d.x, next.t.x}, // the first jaw's line
        {0, 1, next.d.y, next.t.y}, // across the first jaw
        {next.d.x, next.d.y, 1, 0}, // the next jaw's line
        {next.t.x, next.t.y, 0, 1}, // across the next jaw
    };
    for (const Along &axis : axes) {
        const Span one = spanOf(reach, thickness, halfWidth, axis.d, axis.t);
        const Span other = spanOf(nextReach, nextThickness, halfWidth, axis.nextD, axis.nextT);
        if (one.to <= other.from || other.to <= one.from)
            return false;
    }
    return true;
}

// A shim thinner than half a count rounds to none, and is none.
constexpr Extended kThinnestShim = 0.5L;

// Whether two of the shims would share space: two shims cannot, so a
// set-up that asks for it does not hold the part. A single shim is never
// in another's way; whether it reaches another jaw is not asked here.
// The first jaw (0 to 2) of the first two neighbours that would, if any.
std::optional<std::size_t> meetingShims(
    const PartInJaws &part, const Contacts &contacts, const Thicknesses &thicknesses)
{
    const Extended halfWidth = ext::mul(0.5L, static_cast<Extended>(part.width));
    for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t next = (i + 1) % 3;
        if (thicknesses[i] >= kThinnestShim && thicknesses[next] >= kThinnestShim
            && neighboursOverlap(contacts[i].reach, thicknesses[i], contacts[next].reach, thicknesses[next], halfWidth))
            return i;
    }
    return std::nullopt;
}

bool shimsMeet(const PartInJaws &part, const Contacts &contacts, const Thicknesses &thicknesses)
{
    return meetingShims(part, contacts, thicknesses).has_value();
}

// Held by the least shims for where the part is: inside the contacts'
// triangle, and those shims clear of each other.
bool heldByLeastShims(const PartInJaws &part, const Contacts &contacts)
{
    return held(contacts) && !shimsMeet(part, contacts, leastThicknesses(contacts));
}

std::optional<JawShims> shimsSeen(const PartInJaws &part, const std::array<SeenFromJaw, 3> &seen)
{
    const std::optional<Contacts> contacts = contactsOf(part, seen);
    if (!contacts || !heldByLeastShims(part, *contacts))
        return std::nullopt;
    return roundedShims(leastThicknesses(*contacts));
}

// For the reverse: how far each face's reach, with its shim, differs from
// jaw 1's (zero where the shims put the centre) and how that changes as the
// centre moves.
struct Mismatch {
    Extended g2 = 0, g3 = 0;    // (q1 + p1) - (q2 + p2), (q1 + p1) - (q3 + p3)
    Point gradient2, gradient3; // of g2 and g3
    Extended size() const { return std::max(ext::abs(g2), ext::abs(g3)); }
};

std::optional<Mismatch> mismatchAt(const PartInJaws &part, Point centre, const std::array<Extended, 3> &shims)
{
    const std::optional<Contacts> contacts = contactsOf(part, seenFromJaws(centre));
    if (!contacts)
        return std::nullopt;
    const std::array<Jaw, 3> all = jaws();
    std::array<Extended, 3> reach;
    std::array<Point, 3> gradient;
    for (std::size_t i = 0; i < 3; ++i) {
        const Contact &c = (*contacts)[i];
        reach[i] = ext::add(c.reach, shims[i]);
        // The reach moves with the centre along the jaw's line, and at an
        // edge also across it as the depth changes.
        gradient[i] =
            c.onFace || c.depth == 0 ? all[i].d : minus(all[i].d, scaled(all[i].t, ext::div(c.offEdge, c.depth)));
    }
    return Mismatch{ext::sub(reach[0], reach[1]), ext::sub(reach[0], reach[2]), minus(gradient[0], gradient[1]),
        minus(gradient[0], gradient[2])};
}

// The centre where the faces, each moved in by its shim, reach equally far:
// Newton's method from `start`, each step halved until it brings them
// closer together. Nothing when it finds no such centre.
std::optional<Point> solveReaches(
    const PartInJaws &part, const std::array<Extended, 3> &shims, Point start, Extended close)
{
    Point centre = start;
    std::optional<Mismatch> now = mismatchAt(part, centre, shims);
    for (int step = 0; now && now->size() > close && step < 100; ++step) {
        const Extended det = cross(now->gradient2, now->gradient3);
        if (det == 0)
            return std::nullopt;
        // Solve gradient2 . delta = -g2, gradient3 . delta = -g3.
        const Point delta{
            ext::div(ext::sub(ext::mul(now->g3, now->gradient2.y), ext::mul(now->g2, now->gradient3.y)), det),
            ext::div(ext::sub(ext::mul(now->g2, now->gradient3.x), ext::mul(now->g3, now->gradient2.x)), det)};
        std::optional<Mismatch> next;
        Point tried;
        for (Extended share = 1; share > 0x1p-40L && !next; share /= 2) {
            tried = plus(centre, scaled(delta, share));
            next = mismatchAt(part, tried, shims);
            if (next && next->size() >= now->size())
                next.reset();
        }
        if (!next)
            break;
        centre = tried;
        now = next;
    }
    if (!now || now->size() > close)
        return std::nullopt;
    return centre;
}

} // namespace

Point directionOf(AngleCount angle)
{
    const AngleCount turned = normalised(angle);
    const AngleCount quadrant = turned / kRightAngle;
    const AngleCount rest = turned % kRightAngle;
    const Extended half = 0.5L, sin60 = ext::div(ext::sqrt3(), 2);
    Point first; // the angle within its quadrant
    if (rest == 0)
        first = {1, 0};
    else if (rest == kThirtyDegrees)
        first = {sin60, half};
    else if (rest == 2 * kThirtyDegrees)
        first = {half, sin60};
    else {
        const Extended radians = ext::mul(ext::div(static_cast<Extended>(rest), kFullTurn), ext::mul(2, ext::pi()));
        const ext::SineCosine circular = ext::sineCosine(radians);
        first = {circular.cosine, circular.sine};
    }
    switch (quadrant) {
    case 1: return {-first.y, first.x};
    case 2: return {-first.x, -first.y};
    case 3: return {first.y, -first.x};
    default: return first;
    }
}

AngleCount angleOf(Point point)
{
    const Extended turns = ext::atan2(point.y, point.x) / ext::mul(2, ext::pi());
    const auto thousandths = static_cast<AngleCount>(ext::roundHalfAway(turns * 360'000));
    return normalised(thousandths * (kFullTurn / 360'000));
}

Point offsetToward(TenThousandths offset, AngleCount angle)
{
    return scaled(directionOf(angle), static_cast<Extended>(offset));
}

bool holds(const PartInJaws &part, Point centre)
{
    const std::optional<Contacts> contacts = contactsOf(part, seenFromJaws(centre));
    return contacts && heldByLeastShims(part, *contacts);
}

std::optional<std::array<Extended, 3>> reachesFor(const PartInJaws &part, Point centre)
{
    const std::optional<Contacts> contacts = contactsOf(part, seenFromJaws(centre));
    if (!contacts)
        return std::nullopt;
    return std::array<Extended, 3>{(*contacts)[0].reach, (*contacts)[1].reach, (*contacts)[2].reach};
}

std::optional<JawShims> shimsFor(const PartInJaws &part, Point centre) { return shimsSeen(part, seenFromJaws(centre)); }

std::optional<JawShims> shimsToward(const PartInJaws &part, TenThousandths offset, AngleCount angle)
{
    std::array<SeenFromJaw, 3> seen;
    for (std::size_t i = 0; i < 3; ++i) {
        const Point relative = offsetToward(offset, angle - static_cast<AngleCount>(i) * kThirdOfATurn);
        seen[i] = {relative.x, relative.y};
    }
    return shimsSeen(part, seen);
}

std::optional<Point> centreFor(const PartInJaws &part, const JawShims &shims)
{
    // Newton's method on the reaches, followed from the axis (no shims, the
    // centre on the axis) out to the shims given in equal parts, so each
    // solve starts near its answer and stays on the branch where the part
    // is held: far out on the edges the faces' equations have other roots,
    // where two jaws have passed each other.
    const std::array<Extended, 3> full{
        static_cast<Extended>(shims[0]), static_cast<Extended>(shims[1]), static_cast<Extended>(shims[2])};
    const Extended scale = std::max({static_cast<Extended>(part.diameter), static_cast<Extended>(part.width),
        ext::abs(full[0]), ext::abs(full[1]), ext::abs(full[2]), Extended{1}});
    const Extended close = ext::mul(scale, 0x1p-52L); // far below a count for any length a user enters
    constexpr int kParts = 16;
    Point centre;
    for (int part16 = 1; part16 <= kParts; ++part16) {
        const Extended share = ext::div(part16, kParts);
        const std::array<Extended, 3> some{
            ext::mul(full[0], share), ext::mul(full[1], share), ext::mul(full[2], share)};
        const std::optional<Point> solved = solveReaches(part, some, centre, close);
        if (!solved)
            return std::nullopt;
        centre = *solved;
    }
    // Held there, and by these shims, which need not be the least: a
    // thickness common to all three only opens the chuck, but it is there.
    const std::optional<Contacts> contacts = contactsOf(part, seenFromJaws(centre));
    if (!contacts || !held(*contacts) || shimsMeet(part, *contacts, full))
        return std::nullopt;
    return centre;
}

std::optional<NotHeld> whyNotHeld(const PartInJaws &part, Point centre)
{
    const std::optional<Contacts> contacts = contactsOf(part, seenFromJaws(centre));
    if (!contacts || !held(*contacts))
        return NotHeld{};
    const std::optional<std::size_t> first = meetingShims(part, *contacts, leastThicknesses(*contacts));
    if (!first)
        return std::nullopt;
    const int one = static_cast<int>(*first) + 1, other = static_cast<int>((*first + 1) % 3) + 1;
    return NotHeld{NotHeld::Why::ShimsMeet, {std::min(one, other), std::max(one, other)}};
}

std::optional<TenThousandths> largestHoldingOffsetToward(const PartInJaws &part, Point direction)
{
    const auto holdsAt = [&](TenThousandths thousandths) {
        return holds(part, scaled(direction, ext::mul(static_cast<Extended>(thousandths), kCountsPerThousandth)));
    };
    if (!holdsAt(0))
        return std::nullopt;
    // No part is held further out than its radius and a jaw's width; the
    // search starts beyond that, in thousandths.
    TenThousandths out = (radiusOf(part.diameter) + part.width) / kCountsPerThousandth + 2;
    while (holdsAt(out))
        out = ext::roundToCount(ext::mul(2, static_cast<Extended>(out)));
    TenThousandths in = 0;
    while (out - in > 1) {
        const TenThousandths middle = in + (out - in) / 2;
        (holdsAt(middle) ? in : out) = middle;
    }
    return in * kCountsPerThousandth;
}

} // namespace kestrova::calc
