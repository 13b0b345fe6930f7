// The chuck face as the machinist sees it, as an SVG built node by node
// (never markup from text): the three jaws numbered, jaw 1 at the top and
// angles running clockwise, each shim on its jaw with its thickness, the
// part where it will run with the shims shown, an arrow for the direction
// asked for, and with a dial reading a dashed circle where the part runs
// now with its high spot, and a cross where the stacks put the centre.
// The layout follows the desktop's drawing at the size it prints at; the
// core works out the reaches and the magnification (see binding_card.cpp).

export interface Point {
    x: number;
    y: number;
}

// The scene as the core answers it: lengths in counts, x toward jaw 1,
// y toward jaw 2; direction and highSpot unit vectors.
export interface Scene {
    radius: number;
    width: number;
    magnification: number;
    centre: Point;
    shims?: number[];
    shimTexts?: string[];
    reaches: number[];
    runningNow?: Point;
    stacksPut?: Point;
    direction?: Point;
    highSpot?: Point;
}

// The drawing's words, from the desktop's drawing in the chosen language.
export interface DrawingWords {
    high: string;
    runsNow: string;
    withShimsShown: string;
    stacksPut: string;
    magnified: (times: number) => string;
    title: string;
}

const SVG = 'http://www.w3.org/2000/svg';
const SIZE = 380;
const HALF = SIZE / 2;
const PART_SHARE = 0.36;
const JAW_DEPTH_SHARE = 0.2;
const SMALLEST_JAW_WIDTH = 6;
const LABEL_ROOM = 48;
const BADGE_RADIUS = 10;
const BADGE_GAP = 13;
const LABEL_GAP = 2;
const EDGE_ROOM = 2;
const CHUCK_RIM = HALF - EDGE_ROOM; // the chuck's face, where a tap picks the direction
const AXIS_CROSS = 6;
const CENTRE_DOT = 2.5;
const ARROW_HEAD = 10;
const HIGH_MARK = 10;
const STACKS_CROSS = 6;
const FONT = 12;
const LINE = FONT + 4;
// Units either side of the rim where a tap picks the high spot: wider
// than the desktop's, for a finger.
export const RIM_REACH = 10;

const COLOURS = {
    panel: '#fbfbfa',
    frame: '#9aa1a9',
    ink: '#1e2731',
    jaw: '#8a939c',
    shim: '#d9a441',
    part: 'rgba(223,230,238,0.78)',
    fallingPart: '#b03030',
    arrow: '#1d4f8c',
    highSpot: '#b4371f',
    shimText: '#7a520c',
    stacksPut: '#1f7a3c',
};

function el<K extends keyof SVGElementTagNameMap>(
    name: K,
    attributes: Record<string, string | number>,
    parent?: Element,
): SVGElementTagNameMap[K] {
    const node = document.createElementNS(SVG, name);
    for (const [key, value] of Object.entries(attributes)) node.setAttribute(key, String(value));
    if (parent) parent.appendChild(node);
    return node;
}

function text(parent: Element, words: string, x: number, y: number, attributes: Record<string, string | number>) {
    const node = el('text', { x, y, 'font-size': FONT, 'dominant-baseline': 'central', ...attributes }, parent);
    node.textContent = words; // text, never markup
    return node;
}

// A rough width of a text in the drawing's font, for placing labels.
function textWidth(words: string, bold = false): number {
    return words.length * FONT * (bold ? 0.62 : 0.56);
}

function length(p: Point): number {
    return Math.hypot(p.x, p.y);
}

// The geometry of one scene at the drawing's size.
export class ChuckLayout {
    readonly scene: Scene;
    readonly times: number;
    readonly scale: number;

    constructor(scene: Scene) {
        this.scene = scene;
        this.times = scene.magnification || 1;
        this.scale = this.fittedScale();
    }

    naturalScale(): number {
        const reference = this.scene.radius > 0 ? this.scene.radius : Math.max(this.scene.width, 1);
        return (PART_SHARE * HALF) / reference;
    }

    magnified(p: Point): Point {
        return { x: p.x * this.times, y: p.y * this.times };
    }

    drawnCentre(): Point {
        return this.magnified(this.scene.centre);
    }

    // Each jaw's body stands behind its shim, drawn as much larger than life
    // as the offset; without shims to show, all stand where the farthest face is.
    bodies(): number[] {
        const reach = this.scene.reaches;
        const farthest = Math.max(...reach);
        if (!this.scene.shims) return [farthest, farthest, farthest];
        return reach.map((r, i) => r + this.scene.shims![i] * this.times);
    }

    private fittedScale(): number {
        const bodies = Math.max(...this.bodies());
        let farthest = length(this.drawnCentre());
        if (this.scene.runningNow) farthest = Math.max(farthest, length(this.magnified(this.scene.runningNow)));
        if (this.scene.stacksPut) farthest = Math.max(farthest, length(this.magnified(this.scene.stacksPut)));
        const partReach = farthest + this.scene.radius;
        let fitted = this.naturalScale();
        if (bodies > 0) fitted = Math.min(fitted, (HALF * (1 - JAW_DEPTH_SHARE) - LABEL_ROOM) / bodies);
        if (partReach > 0) fitted = Math.min(fitted, (HALF - 8) / partReach);
        return Math.max(fitted, this.naturalScale() / 100);
    }

    // Jaw 1 (the x axis) at the top, jaw 2 (toward y) clockwise from it.
    toScreen(p: Point): Point {
        return { x: HALF + p.y * this.scale, y: HALF - p.x * this.scale };
    }

    partRadius(): number {
        return this.scene.radius * this.scale;
    }

    // Whole degrees of a point of the drawing, seen from `from`, counted
    // from jaw 1 clockwise.
    static wholeDegrees(at: Point, from: Point): number {
        const up = -(at.y - from.y);
        const right = at.x - from.x;
        let degrees = Math.round((Math.atan2(right, up) * 180) / Math.PI);
        if (degrees < 0) degrees += 360;
        return degrees % 360;
    }

    onTheRim(at: Point): boolean {
        const centre = this.toScreen(this.drawnCentre());
        return Math.abs(Math.hypot(at.x - centre.x, at.y - centre.y) - this.partRadius()) <= RIM_REACH;
    }

    // On the chuck's face: within its rim, the circle the drawing's square holds.
    static onTheChuck(at: Point): boolean {
        return Math.hypot(at.x - HALF, at.y - HALF) <= CHUCK_RIM;
    }

    // What a tap at a point of the drawing picks: the high spot on the
    // part's rim, the direction anywhere else on the chuck; nothing off it
    // (a corner of the drawing, beside or under it).
    picked(at: Point): { highSpot: boolean; degrees: number } | null {
        if (this.onTheRim(at)) return { highSpot: true, degrees: ChuckLayout.wholeDegrees(at, this.toScreen(this.drawnCentre())) };
        if (!ChuckLayout.onTheChuck(at)) return null;
        return { highSpot: false, degrees: ChuckLayout.wholeDegrees(at, { x: HALF, y: HALF }) };
    }
}

function outwardOf(jaw: number): Point {
    const angle = (120 * jaw * Math.PI) / 180; // clockwise on the screen from the top
    return { x: Math.sin(angle), y: -Math.cos(angle) };
}

interface Box {
    x: number;
    y: number;
    w: number;
    h: number;
}

function inside(box: Box): boolean {
    return box.x >= EDGE_ROOM && box.y >= EDGE_ROOM && box.x + box.w <= SIZE - EDGE_ROOM && box.y + box.h <= SIZE - EDGE_ROOM;
}

// Beyond the jaw's number (above jaw 1's, below the others'), else beside
// it, on the side away from the axis first: never over the number.
function thicknessBox(badge: Point, jaw: number, words: string): Box {
    const w = textWidth(words, true) + 8;
    const h = LINE;
    const placed = (cx: number, cy: number): Box => ({ x: cx - w / 2, y: cy - h / 2, w, h });
    const out = outwardOf(jaw);
    const beyond = out.y < 0 ? -1 : 1;
    const outward = out.x < 0 ? -1 : 1;
    const across = (2 * BADGE_RADIUS + w) / 2 + LABEL_GAP;
    const candidates = [
        placed(badge.x, badge.y + beyond * ((2 * BADGE_RADIUS + h) / 2 + LABEL_GAP)),
        placed(badge.x + outward * across, badge.y),
        placed(badge.x - outward * across, badge.y),
    ];
    for (const box of candidates) if (inside(box)) return box;
    const box = candidates[0];
    box.x = Math.min(Math.max(box.x, EDGE_ROOM), Math.max(EDGE_ROOM, SIZE - EDGE_ROOM - box.w));
    box.y = Math.min(Math.max(box.y, EDGE_ROOM), Math.max(EDGE_ROOM, SIZE - EDGE_ROOM - box.h));
    return box;
}

function cross(parent: Element, at: Point, arm: number) {
    const g = el('g', { stroke: COLOURS.stacksPut, 'stroke-width': 2 }, parent);
    el('line', { x1: at.x - arm, y1: at.y - arm, x2: at.x + arm, y2: at.y + arm }, g);
    el('line', { x1: at.x - arm, y1: at.y + arm, x2: at.x + arm, y2: at.y - arm }, g);
}

// The drawing of a scene as a new <svg>; it scales to the width it is given.
export function drawChuck(scene: Scene, words: DrawingWords): SVGSVGElement {
    const layout = new ChuckLayout(scene);
    const svg = el('svg', {
        xmlns: SVG,
        viewBox: `0 0 ${SIZE} ${SIZE}`,
        role: 'img',
        class: 'chuck-drawing',
        'font-family': 'system-ui, sans-serif',
    });
    const title = el('title', {}, svg);
    title.textContent = words.title;
    el('rect', { x: 0.5, y: 0.5, width: SIZE - 1, height: SIZE - 1, fill: COLOURS.panel, stroke: COLOURS.frame }, svg);
    el('circle', { cx: HALF, cy: HALF, r: CHUCK_RIM, fill: 'none', stroke: COLOURS.frame, class: 'chuck-rim' }, svg);

    const bodies = layout.bodies();
    const pixels = layout.scale;
    const jawWidth = Math.max(scene.width * pixels, SMALLEST_JAW_WIDTH);
    const jawDepth = JAW_DEPTH_SHARE * HALF;
    for (let jaw = 0; jaw < 3; ++jaw) {
        const bodyAt = bodies[jaw] * pixels;
        const shimPixels = bodyAt - scene.reaches[jaw] * pixels;
        const g = el('g', { transform: `translate(${HALF} ${HALF}) rotate(${120 * jaw})` }, svg);
        el('rect', { x: -jawWidth / 2, y: -(bodyAt + jawDepth), width: jawWidth, height: jawDepth, fill: COLOURS.jaw, stroke: COLOURS.ink }, g);
        if (shimPixels > 0.5)
            el('rect', { x: -jawWidth / 2, y: -bodyAt, width: jawWidth, height: shimPixels, fill: COLOURS.shim, stroke: COLOURS.ink }, g);
    }

    // Beyond each jaw, upright: its number, and its shim's thickness.
    for (let jaw = 0; jaw < 3; ++jaw) {
        const out = outwardOf(jaw);
        const at = bodies[jaw] * pixels + jawDepth + BADGE_GAP;
        const badge = { x: HALF + out.x * at, y: HALF + out.y * at };
        el('circle', { cx: badge.x, cy: badge.y, r: BADGE_RADIUS, fill: COLOURS.ink }, svg);
        text(svg, String(jaw + 1), badge.x, badge.y, { fill: '#ffffff', 'font-weight': 'bold', 'text-anchor': 'middle' });
        const thickness = scene.shimTexts?.[jaw];
        if (thickness) {
            const box = thicknessBox(badge, jaw, thickness);
            text(svg, thickness, box.x + box.w / 2, box.y + box.h / 2, {
                fill: COLOURS.shimText,
                'font-weight': 'bold',
                'text-anchor': 'middle',
                class: 'chuck-shim-text',
            });
        }
    }

    // The axis.
    const axis = el('g', { stroke: COLOURS.ink }, svg);
    el('line', { x1: HALF - AXIS_CROSS, y1: HALF, x2: HALF + AXIS_CROSS, y2: HALF }, axis);
    el('line', { x1: HALF, y1: HALF - AXIS_CROSS, x2: HALF, y2: HALF + AXIS_CROSS }, axis);

    const radius = layout.partRadius();
    if (scene.runningNow) {
        const now = layout.toScreen(layout.magnified(scene.runningNow));
        el('circle', { cx: now.x, cy: now.y, r: radius, fill: 'none', stroke: COLOURS.highSpot, 'stroke-width': 2, 'stroke-dasharray': '6 4' }, svg);
        el('circle', { cx: now.x, cy: now.y, r: CENTRE_DOT, fill: COLOURS.highSpot, stroke: COLOURS.highSpot }, svg);
    }

    // Where the part will run with the shims shown; dashed where it would not be held.
    const centre = layout.toScreen(layout.drawnCentre());
    if (scene.shims)
        el('circle', { cx: centre.x, cy: centre.y, r: radius, fill: COLOURS.part, stroke: COLOURS.ink, 'stroke-width': 1.5, class: 'chuck-part' }, svg);
    else
        el('circle', { cx: centre.x, cy: centre.y, r: radius, fill: 'none', stroke: COLOURS.fallingPart, 'stroke-width': 1.5, 'stroke-dasharray': '6 4', class: 'chuck-part' }, svg);
    el('circle', { cx: centre.x, cy: centre.y, r: CENTRE_DOT, fill: 'none', stroke: COLOURS.ink }, svg);

    if (scene.direction) {
        const d = scene.direction;
        const reach = 0.8 * PART_SHARE * HALF;
        const tip = { x: HALF + d.y * reach, y: HALF - d.x * reach };
        const back = { x: HALF + (tip.x - HALF) * 0.15, y: HALF + (tip.y - HALF) * 0.15 };
        const span = Math.hypot(tip.x - back.x, tip.y - back.y);
        const unit = { x: (tip.x - back.x) / span, y: (tip.y - back.y) / span };
        const normal = { x: -unit.y, y: unit.x };
        el('line', { x1: back.x, y1: back.y, x2: tip.x - unit.x * 6, y2: tip.y - unit.y * 6, stroke: COLOURS.arrow, 'stroke-width': 2 }, svg);
        const a = { x: tip.x - unit.x * ARROW_HEAD + (normal.x * ARROW_HEAD) / 2, y: tip.y - unit.y * ARROW_HEAD + (normal.y * ARROW_HEAD) / 2 };
        const b = { x: tip.x - unit.x * ARROW_HEAD - (normal.x * ARROW_HEAD) / 2, y: tip.y - unit.y * ARROW_HEAD - (normal.y * ARROW_HEAD) / 2 };
        el('path', { d: `M${tip.x} ${tip.y}L${a.x} ${a.y}L${b.x} ${b.y}Z`, fill: COLOURS.arrow, class: 'chuck-arrow' }, svg);
    }

    if (scene.highSpot) {
        // On the part as it runs now, when the reading says where that is: the
        // mark inside the rim, pointing out at the spot.
        const at = layout.toScreen(scene.runningNow ? layout.magnified(scene.runningNow) : layout.drawnCentre());
        const h = scene.highSpot;
        const out = { x: h.y, y: -h.x };
        const spot = { x: at.x + out.x * radius, y: at.y + out.y * radius };
        const normal = { x: -out.y, y: out.x };
        const a = { x: spot.x - out.x * HIGH_MARK + (normal.x * HIGH_MARK) / 2, y: spot.y - out.y * HIGH_MARK + (normal.y * HIGH_MARK) / 2 };
        const b = { x: spot.x - out.x * HIGH_MARK - (normal.x * HIGH_MARK) / 2, y: spot.y - out.y * HIGH_MARK - (normal.y * HIGH_MARK) / 2 };
        el('path', { d: `M${spot.x} ${spot.y}L${a.x} ${a.y}L${b.x} ${b.y}Z`, fill: COLOURS.highSpot, class: 'chuck-high-spot' }, svg);
        // Inside the part, beside the mark along the rim: clear of the jaws and the arrow.
        const w = textWidth(words.high) + 4;
        const halfExtent = (d: Point) => (Math.abs(d.x) * w + Math.abs(d.y) * FONT) / 2;
        const along = { x: -out.y, y: out.x };
        const inward = halfExtent(out) + LABEL_GAP + HIGH_MARK / 2;
        const sideways = halfExtent(along) + HIGH_MARK / 2 + LABEL_GAP;
        text(svg, words.high, spot.x - out.x * inward + along.x * sideways, spot.y - out.y * inward + along.y * sideways, {
            fill: COLOURS.highSpot,
            'text-anchor': 'middle',
        });
    }

    if (scene.stacksPut) cross(svg, layout.toScreen(layout.magnified(scene.stacksPut)), STACKS_CROSS);

    // What the circles and the cross are, and how much larger than life.
    if (scene.runningNow) {
        const now = { x: EDGE_ROOM + 8, y: EDGE_ROOM + LINE / 2 };
        const then = { x: now.x, y: now.y + LINE };
        el('circle', { cx: now.x, cy: now.y, r: 5, fill: 'none', stroke: COLOURS.highSpot, 'stroke-width': 2, 'stroke-dasharray': '3 2' }, svg);
        el('circle', { cx: then.x, cy: then.y, r: 5, fill: COLOURS.part, stroke: COLOURS.ink, 'stroke-width': 1.5 }, svg);
        text(svg, words.runsNow, now.x + 10, now.y, { fill: COLOURS.ink });
        text(svg, words.withShimsShown, then.x + 10, then.y, { fill: COLOURS.ink });
    }
    const times = layout.times;
    if (times > 1) text(svg, words.magnified(times), EDGE_ROOM + 4, SIZE - EDGE_ROOM - LINE / 2, { fill: COLOURS.ink });
    if (scene.stacksPut) {
        const at = { x: EDGE_ROOM + 8, y: SIZE - EDGE_ROOM - LINE / 2 - (times > 1 ? LINE : 0) };
        cross(svg, at, STACKS_CROSS - 2);
        text(svg, words.stacksPut, at.x + 10, at.y, { fill: COLOURS.ink });
    }
    return svg;
}

// The point of the drawing's own units under a pointer event.
export function pointIn(svg: SVGSVGElement, clientX: number, clientY: number): Point {
    const box = svg.getBoundingClientRect();
    return { x: ((clientX - box.left) / box.width) * SIZE, y: ((clientY - box.top) / box.height) * SIZE };
}
