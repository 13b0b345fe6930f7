// The calculator's picture of the set-up, as the desktop's illustration
// shows it (tools/draw_illustration.py draws the same geometry): a
// three-jaw chuck, the part resting on two jaws and packed off the third,
// the offset between the axis and the part's centre, the packing's
// thickness, the jaw width in an enlarged detail and the part's diameter.
// Built element by element (the page's CSP has no inline markup); its
// colours are the stylesheet's, so it follows light and dark.

import { tr } from '../i18n';

const kSvg = 'http://www.w3.org/2000/svg';
const kWidth = 288;
const kHeight = 235;
const kAxis: Point = [165, 124];
const kChuckRadius = 88;
const kOffset = 14;
const kPartCentre: Point = [kAxis[0] + kOffset, kAxis[1]];
const kPartRadius = 48;
const kJawTip = 55; // every jaw face's distance from the axis
// A jaw's stepped outline: (distance out from its face, half its width).
const kJawSteps: Point[] = [[0, 8], [12, 8], [12, 13], [24, 13], [24, 18], [38, 18]];

type Point = [number, number];

function shape(tag: string, attributes: Record<string, string | number>): SVGElement {
    const element = document.createElementNS(kSvg, tag);
    for (const [name, value] of Object.entries(attributes))
        element.setAttribute(name, String(value));
    return element;
}

const fixed = (v: number) => v.toFixed(2).replace(/\.?0+$/, '');
const pointsOf = (points: Point[]) => points.map(([x, y]) => `${fixed(x)},${fixed(y)}`).join(' ');

class Drawing {
    readonly svg: SVGSVGElement;
    constructor(name: string) {
        this.svg = shape('svg', { viewBox: `0 0 ${kWidth} ${kHeight}`, role: 'img', 'aria-label': name, class: 'set-up-drawing' }) as SVGSVGElement;
        const title = shape('title', {});
        title.textContent = name;
        this.svg.append(title);
    }
    polygon(points: Point[], kind: string) {
        this.svg.append(shape('polygon', { points: pointsOf(points), class: kind }));
    }
    line(a: Point, b: Point, kind = 'sd-line') {
        this.svg.append(shape('line', { x1: fixed(a[0]), y1: fixed(a[1]), x2: fixed(b[0]), y2: fixed(b[1]), class: kind }));
    }
    circle(centre: Point, radius: number, kind: string) {
        this.svg.append(shape('circle', { cx: fixed(centre[0]), cy: fixed(centre[1]), r: fixed(radius), class: kind }));
    }
    text(x: number, y: number, words: string) {
        const text = shape('text', { x: fixed(x), y: fixed(y), 'text-anchor': 'middle', class: 'sd-text' });
        text.textContent = words;
        this.svg.append(text);
    }
    // A filled arrowhead with its point at `tip`, pointing along `angle` (radians).
    arrow(tip: Point, angle: number, size = 5) {
        const back: Point = [tip[0] - size * Math.cos(angle), tip[1] - size * Math.sin(angle)];
        const nx = -Math.sin(angle) * size * 0.35;
        const ny = Math.cos(angle) * size * 0.35;
        this.polygon([tip, [back[0] + nx, back[1] + ny], [back[0] - nx, back[1] - ny]], 'sd-arrow');
    }
}

// The jaw's outline on the chuck face, its face kJawTip from the axis.
function jawOutline(degrees: number): Point[] {
    const a = (degrees * Math.PI) / 180;
    const u: Point = [Math.cos(a), -Math.sin(a)];
    const v: Point = [-u[1], u[0]];
    const half = kJawSteps.map(([r, w]): Point => [kJawTip + r, w]);
    const side: Point[] = [];
    half.forEach(([r, w], i) => {
        if (i > 0 && half[i - 1][1] !== w)
            side.push([r, half[i - 1][1]]);
        side.push([r, w]);
    });
    const outline: Point[] = [[kJawTip, -8], ...side, ...side.slice().reverse().map(([r, w]): Point => [r, -w])];
    return outline.map(([r, w]): Point => [kAxis[0] + u[0] * r + v[0] * w, kAxis[1] + u[1] * r + v[1] * w]);
}

// A polygon cut to a circle (Sutherland–Hodgman against a many-sided one),
// for the detail's round window.
function clipToCircle(points: Point[], centre: Point, radius: number, sides = 96): Point[] {
    const clip = Array.from({ length: sides }, (_, k): Point =>
        [centre[0] + radius * Math.cos((2 * Math.PI * k) / sides), centre[1] + radius * Math.sin((2 * Math.PI * k) / sides)]);
    const inside = (p: Point, a: Point, b: Point) => (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0;
    const cut = (p: Point, q: Point, a: Point, b: Point): Point => {
        const den = (p[0] - q[0]) * (a[1] - b[1]) - (p[1] - q[1]) * (a[0] - b[0]);
        const t = ((p[0] - a[0]) * (a[1] - b[1]) - (p[1] - a[1]) * (a[0] - b[0])) / den;
        return [p[0] + t * (q[0] - p[0]), p[1] + t * (q[1] - p[1])];
    };
    let result = points;
    for (let i = 0; i < sides && result.length > 0; ++i) {
        const a = clip[i];
        const b = clip[(i + 1) % sides];
        const source = result;
        result = [];
        source.forEach((p, j) => {
            const q = source[(j + 1) % source.length];
            if (inside(q, a, b)) {
                if (!inside(p, a, b))
                    result.push(cut(p, q, a, b));
                result.push(q);
            } else if (inside(p, a, b)) {
                result.push(cut(p, q, a, b));
            }
        });
    }
    return result;
}

// Two-headed measure between a and b on a horizontal line, with short tails.
function horizontalMeasure(d: Drawing, left: number, right: number, y: number) {
    d.arrow([left, y], 0);
    d.arrow([right, y], Math.PI);
    d.line([left - 9, y], [left, y]);
    d.line([right, y], [right + 9, y]);
}

function chuckFace(d: Drawing) {
    d.circle(kAxis, kChuckRadius + 3, 'sd-rim');
    d.circle(kAxis, kChuckRadius, 'sd-chuck');
    d.circle(kAxis, kChuckRadius - 10, 'sd-scroll');
    for (const degrees of [30, 150, 270]) { // the key holes between the jaws
        const a = (degrees * Math.PI) / 180;
        d.circle([kAxis[0] + 76 * Math.cos(a), kAxis[1] - 76 * Math.sin(a)], 3.2, 'sd-hole');
    }
    for (const degrees of [180, 60, 300]) {
        d.polygon(jawOutline(degrees), 'sd-jaw');
        const a = (degrees * Math.PI) / 180;
        const u: Point = [Math.cos(a), -Math.sin(a)];
        const v: Point = [-u[1], u[0]];
        for (const r of [kJawTip + 30, kJawTip + 33]) // serrations on the outer step
            d.line([kAxis[0] + u[0] * r + v[0] * 17, kAxis[1] + u[1] * r + v[1] * 17],
                [kAxis[0] + u[0] * r - v[0] * 17, kAxis[1] + u[1] * r - v[1] * 17], 'sd-serration');
    }
}

// The enlarged detail of the packed jaw's face, its width measured across.
function jawWidthDetail(d: Drawing, tip: Point, words: string) {
    d.circle(tip, 13, 'sd-mark');
    const centre: Point = [38, 184];
    const radius = 30;
    const from: Point = [tip[0] - 13 * Math.cos((40 * Math.PI) / 180), tip[1] + 13 * Math.sin((40 * Math.PI) / 180)];
    const distance = Math.hypot(centre[0] - from[0], centre[1] - from[1]);
    d.line(from, [centre[0] + ((from[0] - centre[0]) * radius) / distance, centre[1] + ((from[1] - centre[1]) * radius) / distance], 'sd-leader');
    d.circle(centre, radius, 'sd-window');
    const face = centre[0] + 6;
    const half = 13;
    const [cx, cy] = centre;
    const clipped = (points: Point[]) => clipToCircle(points, centre, radius - 0.6);
    d.polygon(clipped([[face, cy - half], [face, cy + half], [face - 16, cy + half], [face - 16, cy + half + 9], [face - 60, cy + half + 9],
        [face - 60, cy - half - 9], [face - 16, cy - half - 9], [face - 16, cy - half]]), 'sd-jaw');
    d.polygon(clipped([[face, cy - 22], [face + 12, cy - 22], [face + 12, cy + 22], [face, cy + 22]]), 'sd-packing');
    d.polygon(clipped([[face + 12, cy - 40], [face + 60, cy - 40], [face + 60, cy + 40], [face + 12, cy + 40]]), 'sd-part');
    d.circle(centre, radius, 'sd-window-rim');
    const x = face - 8;
    d.line([x + 2, cy - half], [face, cy - half], 'sd-leader');
    d.line([x + 2, cy + half], [face, cy + half], 'sd-leader');
    d.line([x, cy - half + 4], [x, cy + half - 4]);
    d.arrow([x, cy - half], -Math.PI / 2, 4.5);
    d.arrow([x, cy + half], Math.PI / 2, 4.5);
    d.text(cx, cy - radius - 6, words);
}

// The drawing, its words in the page's language.
export function setUpDrawing(): SVGSVGElement {
    const d = new Drawing(tr('Form1', 'Set-up illustration'));
    const description = shape('desc', {});
    description.textContent = tr('Web', 'A three-jaw chuck seen from the front: the part rests against two jaws and the packing lies between the part and the third jaw, which sets the part\'s centre off the lathe\'s axis by the offset.');
    d.svg.append(description);
    d.svg.append(shape('rect', { x: 0, y: 0, width: kWidth, height: kHeight, class: 'sd-ground' }));
    chuckFace(d);

    d.circle(kPartCentre, kPartRadius, 'sd-part');
    d.circle(kAxis, 20, 'sd-original'); // where the part's centre was, on the axis
    const packLeft = kAxis[0] - kJawTip;
    const packRight = kPartCentre[0] - kPartRadius;
    d.polygon([[packLeft, kAxis[1] - 10], [packRight, kAxis[1] - 10], [packRight, kAxis[1] + 10], [packLeft, kAxis[1] + 10]], 'sd-packing');

    d.line([34, kAxis[1]], [kWidth - 8, kAxis[1]], 'sd-centre');
    d.line([kAxis[0], 22], [kAxis[0], kHeight - 18], 'sd-centre');
    d.line([kPartCentre[0], 22], [kPartCentre[0], 182], 'sd-centre');

    horizontalMeasure(d, kAxis[0], kPartCentre[0], 27);
    d.text((kAxis[0] + kPartCentre[0]) / 2, 14, tr('Illustration', 'Offset Required'));

    const top = 84;
    d.line([packLeft, kAxis[1] - 12], [packLeft, top - 4], 'sd-leader');
    d.line([packRight, kAxis[1] - 12], [packRight, top - 4], 'sd-leader');
    d.arrow([packLeft, top], 0);
    d.arrow([packRight, top], Math.PI);
    d.line([packLeft - 8, top], [packLeft, top]);
    d.line([packRight, top], [packRight + 8, top]);
    d.text((packLeft + packRight) / 2, 62, tr('Illustration', 'Packing'));
    d.text((packLeft + packRight) / 2, 73, tr('Illustration', 'Thickness'));

    jawWidthDetail(d, [packLeft, kAxis[1]], tr('Illustration', 'Jaw Width'));

    const edgeAngle = (118 * Math.PI) / 180;
    const edge: Point = [kPartCentre[0] + kPartRadius * Math.cos(edgeAngle), kPartCentre[1] + kPartRadius * Math.sin(edgeAngle)];
    const labelAt: Point = [126, 214];
    d.line(labelAt, edge, 'sd-leader');
    d.arrow(edge, Math.atan2(edge[1] - labelAt[1], edge[0] - labelAt[0]));
    d.text(labelAt[0] - 4, 228, tr('Illustration', 'Part Diameter'));
    return d.svg;
}
