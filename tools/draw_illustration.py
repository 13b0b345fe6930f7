#!/usr/bin/env python3
"""Draws the set-up illustration (src/ui/resources/illustration.svg).

The picture is generated so that its geometry stays consistent: the part
rests against the two right-hand jaws, the packing fills the gap to the left
jaw, and the detail view is clipped to its circle (the SVG renderer we use
has no clip paths or markers, so both are worked out here).
"""
import math
import sys

W, H = 288, 235
BG = "#fbfbf9"
C = (165.0, 124.0)          # chuck axis
CHUCK_R = 88.0
OFFSET = 14.0               # part centre right of the axis
P = (C[0] + OFFSET, C[1])
PART_R = 48.0
TIP = 55.0                  # distance of every jaw face from the axis
JAW = [(0, 8), (12, 8), (12, 13), (24, 13), (24, 18), (38, 18)]  # (radial, half width) steps
FONT = 'font-family="DejaVu Sans, Arial, Helvetica, sans-serif" font-size="9.5" fill="#111"'
out = []


def f(v):
    return f"{v:.2f}".rstrip("0").rstrip(".")


def poly(points, fill, stroke="#3c3c3c", width=1.0, extra=""):
    d = " ".join(f"{f(x)},{f(y)}" for x, y in points)
    out.append(f'<polygon points="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" {extra}/>')


def line(a, b, stroke="#111", width=0.8, extra=""):
    out.append(f'<line x1="{f(a[0])}" y1="{f(a[1])}" x2="{f(b[0])}" y2="{f(b[1])}" stroke="{stroke}" stroke-width="{width}" {extra}/>')


def circle(c, r, fill="none", stroke="#111", width=1.0, extra=""):
    out.append(f'<circle cx="{f(c[0])}" cy="{f(c[1])}" r="{f(r)}" fill="{fill}" stroke="{stroke}" stroke-width="{width}" {extra}/>')


def text(x, y, s, anchor="middle"):
    out.append(f'<text x="{f(x)}" y="{f(y)}" text-anchor="{anchor}" {FONT}>{s}</text>')


def arrow(tip, towards_angle, size=5.0):
    """A filled arrowhead whose point is at tip, pointing along angle (radians)."""
    back = (tip[0] - size * math.cos(towards_angle), tip[1] - size * math.sin(towards_angle))
    nx, ny = -math.sin(towards_angle) * size * 0.35, math.cos(towards_angle) * size * 0.35
    poly([tip, (back[0] + nx, back[1] + ny), (back[0] - nx, back[1] - ny)], "#111", "#111", 0.5)


def jaw_outline(angle_deg):
    """The stepped jaw seen on the chuck face, its face TIP from the axis."""
    a = math.radians(angle_deg)
    u = (math.cos(a), -math.sin(a))
    v = (-u[1], u[0])
    half = [(TIP + r, w) for r, w in JAW]
    side = []
    for i, (r, w) in enumerate(half):
        if i > 0 and half[i - 1][1] != w:
            side.append((r, half[i - 1][1]))
        side.append((r, w))
    pts = [(TIP, -8)] + side + [(r, -w) for r, w in reversed(side)]
    pts = [(r, w) for r, w in pts]
    return [(C[0] + u[0] * r + v[0] * w, C[1] + u[1] * r + v[1] * w) for r, w in pts]


def clip_to_circle(points, centre, radius, n=96):
    """Sutherland-Hodgman against a many-sided polygon standing for the circle."""
    clip = [(centre[0] + radius * math.cos(2 * math.pi * k / n), centre[1] + radius * math.sin(2 * math.pi * k / n)) for k in range(n)]

    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    result = points
    for i in range(n):
        a, b = clip[i], clip[(i + 1) % n]
        source, result = result, []
        for j, p in enumerate(source):
            q = source[(j + 1) % len(source)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    result.append(cut(p, q, a, b))
                result.append(q)
            elif inside(p, a, b):
                result.append(cut(p, q, a, b))
        if not result:
            break
    return result


def centre_line(a, b):
    line(a, b, "#2f5f8f", 0.7, 'stroke-dasharray="9 2.5 2 2.5"')


out.append(f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="{W}" height="{H}" viewBox="0 0 {W} {H}">')
out.append('<title>Off-centre set-up: part, packing and jaws of a three-jaw chuck</title>')
out.append(f'<rect x="0" y="0" width="{W}" height="{H}" fill="{BG}"/>')
for y in range(4, H, 8):  # faint dotted grid
    line((0, y), (W, y), "#c9ced4", 0.9, 'stroke-dasharray="0.9 7.1" stroke-dashoffset="-3.5"')

# Chuck face: disc, rim, a ring of the scroll and the bore on the axis.
circle(C, CHUCK_R + 3, "#8f9397", "#3c3c3c", 1.4)
circle(C, CHUCK_R, "#d6d8da", "#4a4a4a", 1.0)
circle(C, CHUCK_R - 10, "none", "#b3b6b9", 0.8)
for a in (30, 150, 270):  # key holes between the jaws
    r = math.radians(a)
    circle((C[0] + 76 * math.cos(r), C[1] - 76 * math.sin(r)), 3.2, "#6d7175", "#3c3c3c", 0.6)

# Jaws at 180, 60 and 300 degrees.
for angle in (180, 60, 300):
    poly(jaw_outline(angle), "#9ea3a8", "#303030", 1.0)
    a = math.radians(angle)
    u = (math.cos(a), -math.sin(a))
    v = (-u[1], u[0])
    for r in (TIP + 30, TIP + 33):  # serrations on the outer step
        line((C[0] + u[0] * r + v[0] * 17, C[1] + u[1] * r + v[1] * 17), (C[0] + u[0] * r - v[0] * 17, C[1] + u[1] * r - v[1] * 17), "#5d6166", 0.6)

# The part, resting against the two right-hand jaws.
circle(P, PART_R, "#f6e7a1", "#6b5a16", 1.2)
circle(C, 20, "none", "#202020", 1.1)   # the part's original centre circle, on the axis

# The packing between the left jaw's face and the part.
pack_left = C[0] - TIP
pack_right = P[0] - PART_R
poly([(pack_left, C[1] - 10), (pack_right, C[1] - 10), (pack_right, C[1] + 10), (pack_left, C[1] + 10)], "#3d7fd6", "#1b4f99", 1.0)

# Centre lines.
centre_line((34, C[1]), (W - 8, C[1]))
centre_line((C[0], 22), (C[0], H - 18))
centre_line((P[0], 22), (P[0], 182))

# "Offset Required": between the two vertical centre lines.
dim_y = 27
arrow((C[0], dim_y), 0)
arrow((P[0], dim_y), math.pi)
line((C[0] - 9, dim_y), (C[0], dim_y))
line((P[0], dim_y), (P[0] + 9, dim_y))
text((C[0] + P[0]) / 2, 14, "Offset Required")

# "Packing" over "Thickness": across the blue rectangle.
ext_top = 84
line((pack_left, C[1] - 12), (pack_left, ext_top - 4), "#111", 0.6)
line((pack_right, C[1] - 12), (pack_right, ext_top - 4), "#111", 0.6)
arrow((pack_left, ext_top), 0)
arrow((pack_right, ext_top), math.pi)
line((pack_left - 8, ext_top), (pack_left, ext_top))
line((pack_right, ext_top), (pack_right + 8, ext_top))
text((pack_left + pack_right) / 2, 62, "Packing")
text((pack_left + pack_right) / 2, 73, "Thickness")

# "Jaw Width": a small circle round the left jaw's tip, a leader, and an
# enlarged round detail of the jaw's face against the packing.
tip_mark = (pack_left, C[1])
circle(tip_mark, 13, "none", "#111", 0.7)
detail_c, detail_r = (38.0, 184.0), 30.0
lead_from = (tip_mark[0] - 13 * math.cos(math.radians(40)), tip_mark[1] + 13 * math.sin(math.radians(40)))
d = math.hypot(detail_c[0] - lead_from[0], detail_c[1] - lead_from[1])
lead_to = (detail_c[0] + (lead_from[0] - detail_c[0]) * detail_r / d, detail_c[1] + (lead_from[1] - detail_c[1]) * detail_r / d)
line(lead_from, lead_to, "#111", 0.6)
circle(detail_c, detail_r, BG, "#111", 1.0)
face_x = detail_c[0] + 6
half_face = 13
jaw_detail = [(face_x, detail_c[1] - half_face), (face_x, detail_c[1] + half_face), (face_x - 16, detail_c[1] + half_face),
              (face_x - 16, detail_c[1] + half_face + 9), (face_x - 60, detail_c[1] + half_face + 9),
              (face_x - 60, detail_c[1] - half_face - 9), (face_x - 16, detail_c[1] - half_face - 9), (face_x - 16, detail_c[1] - half_face)]
poly(clip_to_circle(jaw_detail, detail_c, detail_r - 0.6), "#9ea3a8", "#303030", 0.9)
packing_detail = [(face_x, detail_c[1] - 22), (face_x + 12, detail_c[1] - 22), (face_x + 12, detail_c[1] + 22), (face_x, detail_c[1] + 22)]
poly(clip_to_circle(packing_detail, detail_c, detail_r - 0.6), "#3d7fd6", "#1b4f99", 0.9)
part_detail = [(face_x + 12, detail_c[1] - 40), (face_x + 60, detail_c[1] - 40), (face_x + 60, detail_c[1] + 40), (face_x + 12, detail_c[1] + 40)]
poly(clip_to_circle(part_detail, detail_c, detail_r - 0.6), "#f6e7a1", "#6b5a16", 0.9)
circle(detail_c, detail_r, "none", "#111", 1.1)
dim_x = face_x - 8
line((dim_x + 2, detail_c[1] - half_face), (face_x, detail_c[1] - half_face), "#111", 0.5)
line((dim_x + 2, detail_c[1] + half_face), (face_x, detail_c[1] + half_face), "#111", 0.5)
line((dim_x, detail_c[1] - half_face + 4), (dim_x, detail_c[1] + half_face - 4), "#111", 0.7)
arrow((dim_x, detail_c[1] - half_face), -math.pi / 2, 4.5)
arrow((dim_x, detail_c[1] + half_face), math.pi / 2, 4.5)
text(detail_c[0], detail_c[1] - detail_r - 6, "Jaw Width")

# "Part Diameter": a leader ending in an arrow on the part's edge.
edge_angle = math.radians(118)
edge = (P[0] + PART_R * math.cos(edge_angle), P[1] + PART_R * math.sin(edge_angle))
label_at = (126.0, 214.0)
line(label_at, edge, "#111", 0.7)
arrow(edge, math.atan2(edge[1] - label_at[1], edge[0] - label_at[0]))
text(label_at[0] - 4, 228, "Part Diameter")

out.append("</svg>")
sys.stdout.write("\n".join(out) + "\n")
