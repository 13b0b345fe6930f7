#!/usr/bin/env python3
"""Expected values for the any-jaw shim tests, worked out by distances.

Independently of the program's formulas: each jaw's face is moved in from
far out until its segment comes within the part's radius of the centre
(bisection on the distance from a point to a segment, 50 digits), the
least shims follow from how far each face stands, and the part is held
when its centre lies strictly inside the triangle of the nearest points of
the three faces, taken in the jaws' order, and no two shims share space:
each shim is a rectangle of the jaw width from its face out to the jaw
(the farthest face, which has none), and two that overlap by more than a
touch are clipped against each other (Sutherland-Hodgman) to an area. The
reverse solve is mpmath's root finder on those distances. Prints C++ rows
for tests/calc/chuck_any_jaw_test.cpp.
"""
import mpmath as mp

mp.mp.dps = 50
COUNT = mp.mpf(10000)


def vec(deg):
    a = mp.radians(deg)
    return mp.matrix([mp.cos(a), mp.sin(a)])


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1]


JAWS = [(vec(120 * i), vec(120 * i + 90)) for i in range(3)]


def nearest_on_face(i, stand, c, half):
    d, t = JAWS[i]
    tau = min(max(dot(c, t), -half), half)
    return d * stand + t * tau


def face_stand(i, c, radius, half):
    """How far from the axis face i stands when it just touches the part."""
    lo = dot(c, JAWS[i][0])
    hi = lo + radius + 1
    for _ in range(400):
        mid = (lo + hi) / 2
        k = nearest_on_face(i, mid, c, half)
        if mp.norm(k - c) < radius:
            lo = mid
        else:
            hi = mid
    k = nearest_on_face(i, lo, c, half)
    if abs(mp.norm(k - c) - radius) > mp.mpf(10) ** -30:
        return None  # the face lies beside the part
    return lo


def cross(a, b):
    return a[0] * b[1] - a[1] * b[0]


def shim_corners(i, stand, thickness, half):
    """Shim i as a polygon, counterclockwise: from its face out by its thickness."""
    d, t = JAWS[i]
    return [d * stand - t * half, d * (stand + thickness) - t * half,
            d * (stand + thickness) + t * half, d * stand + t * half]


def clip(subject, clipper):
    """The part of convex polygon `subject` inside convex polygon `clipper` (both counterclockwise)."""
    out = subject
    for j in range(len(clipper)):
        a, b = clipper[j], clipper[(j + 1) % len(clipper)]
        inside = lambda p: cross(b - a, p - a) >= 0
        given, out = out, []
        for k in range(len(given)):
            p, q = given[k], given[(k + 1) % len(given)]
            if inside(q):
                if not inside(p):
                    out.append(meet(a, b, p, q))
                out.append(q)
            elif inside(p):
                out.append(meet(a, b, p, q))
        if not out:
            return []
    return out


def meet(a, b, p, q):
    """Where segment pq crosses the line ab."""
    s = cross(b - a, p - a)
    e = cross(b - a, q - a)
    return p + (q - p) * (s / (s - e))


def area(polygon):
    return sum(cross(polygon[k], polygon[(k + 1) % len(polygon)]) for k in range(len(polygon))) / 2


def shims_overlap(stands, thicknesses, half):
    """Whether two of the shims share space. A shim that rounds to no count is none."""
    present = [i for i in range(3) if round_even(thicknesses[i]) > 0]
    for x in range(len(present)):
        for y in range(x + 1, len(present)):
            i, j = present[x], present[y]
            common = clip(shim_corners(i, stands[i], thicknesses[i], half),
                          shim_corners(j, stands[j], thicknesses[j], half))
            if len(common) >= 3 and area(common) > mp.mpf(10) ** -20:
                return True
    return False


def held(c, radius, half, thicknesses=None):
    stands = [face_stand(i, c, radius, half) for i in range(3)]
    if None in stands:
        return False, None
    k = [nearest_on_face(i, stands[i], c, half) for i in range(3)]
    turns = [cross(k[1] - k[0], c - k[0]), cross(k[2] - k[1], c - k[1]), cross(k[0] - k[2], c - k[2])]
    # The contacts go round in the jaws' own order: where two of them swap,
    # the edges of those jaws have met, and the part falls out between them.
    inside = all(x > 0 for x in turns)
    # The least shims unless others are given: the farthest face has none.
    if thicknesses is None:
        thicknesses = [max(stands) - s for s in stands]
    return inside and not shims_overlap(stands, thicknesses, half), stands


def round_even(x):
    return int(mp.nint(x))  # mpmath rounds ties to even


def shims(c, radius, half):
    ok, stands = held(c, radius, half)
    if not ok:
        return None
    far = max(stands)
    return [round_even(far - s) for s in stands]


def part(diameter, width):
    radius = round_even(mp.mpf(diameter) * COUNT / 2)
    return mp.mpf(radius), mp.mpf(width) * COUNT / 2


def toward(offset, angle):
    return vec(angle) * (mp.mpf(offset) * COUNT)


def limit(radius, half, angle):
    u = vec(angle)
    lo, hi = 0, int((radius + 2 * half) / 10) + 2
    while hi - lo > 1:
        mid = (lo + hi) // 2
        if held(u * (mid * 10), radius, half)[0]:
            lo = mid
        else:
            hi = mid
    return lo * 10


def centre_for(p, radius, half):
    def f(x, y):
        c = mp.matrix([x, y])
        s = [face_stand(i, c, radius, half) for i in range(3)]
        return [(s[0] + p[0]) - (s[1] + p[1]), (s[0] + p[0]) - (s[2] + p[2])]
    x0 = (p[1] + p[2] - 2 * p[0]) / mp.mpf(3)
    y0 = (p[2] - p[1]) / mp.sqrt(3)
    sol = mp.findroot(f, (x0, y0), tol=mp.mpf(10) ** -25)
    return mp.matrix([sol[0], sol[1]])


def fmt(x):
    return str(x)


if __name__ == "__main__":
    print("// offset toward an angle: name, D, W (in units), offset, angle, shims or none, limit toward the angle")
    cases = [
        ("TowardJaw1Away180Flat", 50, 10, 2, 180),
        ("AwayFromJaw2At300Flat", 50, 10, 2, 300),
        ("AwayFromJaw3At60Flat", 50, 10, 2, 60),
        ("Away180OnEdges", 50, 5, 5, 180),
        ("Away300OnEdges", 50, 5, 5, 300),
        ("Away60OnEdges", 50, 5, 5, 60),
        ("TowardJaw1FlatTwoJaws", 50, 10, 2, 0),
        ("TowardJaw1EdgesTwoJaws", 50, 5, 5, 0),
        ("Between90Flat", 50, 10, 2, 90),
        ("Between45Edges", 50, 4, 6, 45),
        ("Odd217Edges", 80, 12, 9.5, 217.5),
        ("InchToward0", 2, 0.5, 0.1, 0),
        ("InchAt150Edges", 2, 0.1, 0.1, 150),
        ("InchAt330", 1, 0.25, 0.2, 330),
        ("NoOffset", 50, 10, 0, 0),
        ("FallsThroughAt180", 50, 10, 21, 180),
        ("FallsThroughToward0", 50, 10, 31, 0),
        # Two shims meet before the contacts' triangle gives way.
        ("ShimsMeet20In10", 20, 10, 11.547, 0),
        ("ShimsMeet20In10Past", 20, 10, 11.548, 0),
        ("ShimsMeet20In15", 20, 15, 10.944, 0),
        ("ShimsMeet20In15Past", 20, 15, 10.945, 0),
        ("ShimsMeet50In10", 50, 10, 27.381, 0),
        ("ShimsMeet50In10Past", 50, 10, 27.382, 0),
        ("ShimsMeetTowardJaw2", 20, 10, 11.547, 120),
        ("ShimsMeetTowardJaw3", 50, 10, 27.382, 240),
        ("ShimsMeetAt20", 20, 10, 11, 20),
        ("ContactsGiveWayFirstAt100", 50, 10, 25, 100),
        ("OneShimUntouchedAt180", 20, 10, 11.547, 180),
    ]
    for name, d, w, e, a in cases:
        radius, half = part(d, w)
        s = shims(toward(e, a), radius, half)
        lim = limit(radius, half, a)
        print(f'    {{"{name}", {{{round_even(mp.mpf(d)*COUNT)}, {round_even(mp.mpf(w)*COUNT)}}}, '
              f'{round_even(mp.mpf(e)*COUNT)}, {round_even(mp.mpf(a)*COUNT)}, '
              f'{("JawShims{" + ", ".join(map(str, s)) + "}") if s else "std::nullopt"}, {lim}}},')
    print("// dial: name, D, W, wanted offset, toward, shims in use, reading, high spot, shims to use")
    dials = [
        ("TrueUpFromZero", 50, 10, 0, 0, [0, 0, 0], 0.1, 30),
        ("TrueUpAtJaw2", 50, 10, 0, 0, [0, 0, 0], 0.06, 120),
        ("TrueUpOnEdges", 50, 2, 0, 0, [0, 0, 0], 0.3, 250),
        ("TwoJawSetUp", 50, 10, 2, 0, None, 4.12, 5),
        ("OneJawSetUpInch", 2, 0.5, 0.1, 180, None, 0.206, 175),
    ]
    for name, d, w, e, a, used, reading, high in dials:
        radius, half = part(d, w)
        if used is None:
            used = shims(toward(e, a), radius, half)
        used_counts = [round_even(mp.mpf(u) * COUNT) if isinstance(u, float) else u for u in used]
        c_used = centre_for([mp.mpf(u) for u in used_counts], radius, half)
        measured = vec(high) * (mp.mpf(reading) * COUNT / 2)
        error = measured - c_used
        target = toward(e, a) - error
        s = shims(target, radius, half)
        print(f'    {{"{name}", {{{round_even(mp.mpf(d)*COUNT)}, {round_even(mp.mpf(w)*COUNT)}}}, '
              f'{round_even(mp.mpf(e)*COUNT)}, {round_even(mp.mpf(a)*COUNT)}, '
              f'JawShims{{{", ".join(map(str, used_counts))}}}, {round_even(mp.mpf(reading)*COUNT)}, '
              f'{round_even(mp.mpf(high)*COUNT)}, JawShims{{{", ".join(map(str, s))}}}}},')
