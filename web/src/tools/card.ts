// The set-up card to take to the lathe, printed from the browser on one
// page of A4 or Letter: the title, the part, the date in the page's
// language, what was asked, the chuck face as the tool draws it, each
// jaw's shim with its stack, and what the stacks give. The card is built
// into a container of its own that only the printed page shows
// (print.css); the paper is chosen by the user or after the locale.
// The words of stacks are the desktop's (StackText), shared with the tools.

import { el } from '../dom';
import { language, languageTag, tr } from '../i18n';
import { load, save } from '../storage';
import { drawChuck, type DrawingWords, type Scene } from './any_jaw_drawing';

// A stack as the core answers it (binding_card.cpp).
export interface StackAnswer {
    blades: { blade: string; times: number }[];
    total: string;
    exact: boolean;
    over: boolean;
    offBy?: string;
    lessThan?: string;
    noneWithin?: string;
    misses?: true;
}

// "1.000mm + 0.050mm × 3 = 1.150mm", thickest first; "none = 0.000mm".
export function stackLine(stack: StackAnswer): string {
    const blades = stack.blades.map(({ blade, times }) =>
        times === 1 ? blade : tr('StackText', '%1 \u00d7 %2', blade, times));
    return `${blades.length === 0 ? tr('StackText', 'none') : blades.join(' + ')} = ${stack.total}`;
}

// How far the stack is from its shim: "0.012mm", or "less than 0.001mm".
export function stackOffBy(stack: StackAnswer): string {
    return stack.lessThan !== undefined ? tr('StackText', 'less than %1', stack.lessThan) : stack.offBy ?? '';
}

// "exact", "0.012mm over", "0.003mm under, none within 0.001mm".
export function stackDistance(stack: StackAnswer): string {
    if (stack.exact)
        return tr('StackText', 'exact');
    const text = tr('StackText', stack.over ? '%1 over' : '%1 under', stackOffBy(stack));
    return stack.noneWithin !== undefined ? tr('StackText', '%1, none within %2', text, stack.noneWithin) : text;
}

// How the stacks are chosen, in the card's words.
export function stackChoiceLine(tolerance: string | null): string {
    return tolerance === null
        ? tr('StackText', 'Each stack is the nearest its shim the stock makes.')
        : tr('StackText', 'Each stack is the fewest blades within %1 of its shim, or the nearest where none is.', tolerance);
}

// The drawing's words in the page's language, as the desktop's drawing says them.
export function drawingWords(): DrawingWords {
    const context = 'kestrova::ui::TChuckDrawing';
    return {
        high: tr(context, 'high'),
        runsNow: tr(context, 'runs now'),
        withShimsShown: tr(context, 'with the shims shown'),
        stacksPut: tr(context, 'where the stacks put its centre'),
        magnified: (times) => tr(context, 'Offset and shims drawn %1\u00d7 larger', times),
        title: tr('ShimsOnAnyJaw', 'The chuck face, with the part and the shims'),
    };
}

export interface SetUpCard {
    title: string;
    part: string;
    asked: string[];
    scene?: Scene;
    drawing?: SVGSVGElement; // a drawing of the set-up of its own, where there is no scene
    jaws: { name: string; shim: string; stack: string; distance: string }[];
    results: string[];
}

// A card not made, and why: what is missing or wrong, in the tool's words.
export interface CardMissing {
    missing: string;
}
export type CardOrMissing = SetUpCard | CardMissing;

// The card's line for entries left empty ("Fill in Part diameter and Jaw
// width first."), or nothing when every one holds something.
export function missingEntries(entries: [label: string, text: string][]): CardMissing | null {
    const empty = entries.filter(([, text]) => text.trim() === '').map(([label]) => label);
    if (empty.length === 0)
        return null;
    let list = empty.join(', ');
    try {
        // (ListFormat is newer than the library the page is checked against)
        const { ListFormat } = Intl as unknown as { ListFormat: new (tag: string, options: object) => { format(items: string[]): string } };
        list = new ListFormat(languageTag(language()), { type: 'conjunction' }).format(empty);
    } catch {
        // a browser without ListFormat: the commas do
    }
    return { missing: tr('Web', 'Fill in %1 first: the set-up card is printed once it is complete.', list) };
}

// "Part diameter 50.000mm, jaw width 10.000mm, in mm."
export function cardPartLine(diameter: string, width: string, unit: 0 | 1): string {
    return tr('SetUpCard', 'Part diameter %1, jaw width %2, in %3.', diameter, width, unit === 0 ? tr('Unit', 'inches') : 'mm');
}

export type Paper = 'a4' | 'letter';

// Letter where the locale's region uses it (the Americas' Letter
// countries), A4 everywhere else.
const kLetterRegions = new Set(['US', 'CA', 'MX', 'CL', 'CO', 'VE', 'PH', 'CR', 'GT', 'PR', 'DO', 'SV', 'PA', 'NI', 'BZ']);
export function paperOfLocale(tags: readonly string[]): Paper {
    for (const tag of tags) {
        const region = tag.split(/[-_]/)[1]?.toUpperCase();
        if (region && /^[A-Z]{2}$/.test(region))
            return kLetterRegions.has(region) ? 'letter' : 'a4';
    }
    return 'a4';
}

export function paper(): Paper {
    const stored = load('card.paper');
    if (stored === 'a4' || stored === 'letter')
        return stored;
    return paperOfLocale(navigator.languages ?? [navigator.language]);
}

// The paper choice beside the print button; remembered on every change.
export function paperChoice(id: string): HTMLElement {
    const select = el('select', { id });
    for (const [value, name] of [['a4', 'A4'], ['letter', tr('Web', 'Letter')]] as const)
        select.append(el('option', { value, selected: paper() === value }, name));
    select.addEventListener('change', () => save('card.paper', select.value));
    return el('div', { class: 'field' }, el('label', { for: id }, tr('Web', 'Paper')), select);
}

// The stylesheet that keeps the card alone on the printed page; loaded
// once, the first time a card is printed (or made ready).
let printSheet: Promise<CSSStyleSheet | null> | null = null;
function printStyles(): Promise<CSSStyleSheet | null> {
    printSheet ??= new Promise((resolve) => {
        const existing = document.querySelector<HTMLLinkElement>('link[data-card]');
        if (existing?.sheet) {
            resolve(existing.sheet);
            return;
        }
        const link = el('link', { rel: 'stylesheet', href: 'print.css', 'data-card': 'true' });
        link.addEventListener('load', () => resolve(link.sheet));
        link.addEventListener('error', () => resolve(null));
        document.head.append(link);
    });
    return printSheet;
}

// A text as a CSS string.
function cssString(text: string): string {
    return `"${text.replace(/[\\"]/g, '\\$&').replace(/\n/g, ' ')}"`;
}

// The paper as a page rule of the print stylesheet (the stylesheet's own
// rules, not markup: the page's Content-Security-Policy allows it). A card
// of more than one page has its title and date at the top of every page
// and "Page 2 of 3" at the foot, as the desktop's card has.
let paperRule = -1;
function usePaper(sheet: CSSStyleSheet | null, chosen: Paper, heading: string | null) {
    if (!sheet)
        return;
    if (paperRule >= 0 && paperRule < sheet.cssRules.length)
        sheet.deleteRule(paperRule);
    const size = `size: ${chosen === 'letter' ? 'letter' : 'A4'} portrait;`;
    let boxes = '';
    if (heading !== null) {
        //: Under the heading of a set-up card that takes more than one page
        const [before, between, after] = tr('SetUpCard', 'Page %1 of %2').split(/%[12]/);
        const margin = 'font: 8pt system-ui, sans-serif; color: #000;';
        boxes = ` @top-left { content: ${cssString(heading)}; ${margin} }`
            + ` @bottom-right { content: ${cssString(before ?? '')} counter(page) ${cssString(between ?? '')} counter(pages) ${cssString(after ?? '')}; ${margin} }`;
    }
    try {
        paperRule = sheet.insertRule(`@page { ${size}${boxes} }`, sheet.cssRules.length);
    } catch {
        paperRule = sheet.insertRule(`@page { ${size} }`, sheet.cssRules.length); // no margin boxes in this browser
    }
}

function longDate(date: Date): string {
    try {
        return new Intl.DateTimeFormat(languageTag(language()), { dateStyle: 'long' }).format(date);
    } catch {
        return date.toDateString();
    }
}

// The card as elements, text as text.
export function cardElement(card: SetUpCard, date = new Date()): HTMLElement {
    const section = el('section', { class: 'set-up-card', lang: languageTag(language()) });
    section.append(el('h1', {}, card.title), el('p', { class: 'card-part' }, `${card.part} ${longDate(date)}`));
    for (const line of card.asked)
        section.append(el('p', {}, line));
    if (card.scene)
        section.append(el('div', { class: 'card-drawing' }, drawChuck(card.scene, drawingWords())));
    else if (card.drawing)
        section.append(el('div', { class: 'card-drawing' }, card.drawing));
    if (card.jaws.length > 0) {
        const head = el('tr', {});
        for (const title of [tr('SetUpCard', 'Jaw'), tr('SetUpCard', 'Shim'), tr('SetUpCard', 'Stack of blades'), tr('SetUpCard', 'Stack off the shim by')])
            head.append(el('th', { scope: 'col' }, title));
        const body = el('tbody', {});
        for (const jaw of card.jaws)
            body.append(el('tr', {}, el('td', {}, jaw.name), el('td', { class: 'card-shim' }, jaw.shim), el('td', {}, jaw.stack), el('td', {}, jaw.distance)));
        section.append(el('table', {}, el('thead', {}, head), body));
    }
    for (const line of card.results)
        for (const part of line.split('\n'))
            section.append(el('p', {}, part));
    return section;
}

// The paper less its margins (print.css), in millimetres.
const kPrintable: Record<Paper, [number, number]> = { a4: [210 - 28, 297 - 28], letter: [215.9 - 28, 279.4 - 28] };
const kPixelsPerMillimetre = 96 / 25.4;
const kLargestDrawing = 58; // per cent of the card's width, as print.css has it
const kSmallestDrawing = 34; // any smaller, its words are hard to read
const kDrawingStep = 4;

// The card is one page where it fits: the drawing made smaller first,
// measured out of sight at the paper's width. A card that still does not
// fit goes on to a second page (the table's titles repeated), nothing
// left out.
function fitOnePage(holder: HTMLElement, chosen: Paper): boolean {
    const drawing = holder.querySelector<HTMLElement>('.card-drawing');
    const [width, height] = kPrintable[chosen];
    const style = holder.style;
    style.display = 'block';
    style.position = 'absolute';
    style.left = '-10000px';
    style.top = '0';
    style.width = `${width}mm`;
    const room = height * kPixelsPerMillimetre - 2;
    for (let share = kLargestDrawing; drawing && share > kSmallestDrawing && holder.scrollHeight > room; share -= kDrawingStep)
        drawing.style.width = `${share - kDrawingStep}%`;
    const fits = holder.scrollHeight <= room;
    // Past one page in any case: the drawing at its full size.
    if (!fits && drawing)
        drawing.style.width = '';
    style.display = style.position = style.left = style.top = style.width = '';
    return fits;
}

// The card is printed once for each press of Print; the browser's own
// Print after that prints the page as it is, the card taken away first.
let cardArmed = false;
let watching = false;
function watchPrinting() {
    if (watching)
        return;
    watching = true;
    window.addEventListener('beforeprint', () => {
        if (!cardArmed)
            document.getElementById('print-card')?.remove();
    });
    window.addEventListener('afterprint', () => {
        cardArmed = false;
    });
}

// Puts the card where only the printed page shows it, then prints.
export async function printCard(card: SetUpCard) {
    const sheet = await printStyles();
    let holder = document.getElementById('print-card');
    if (!holder) {
        holder = el('div', { id: 'print-card', 'aria-hidden': 'true' });
        document.body.append(holder);
    }
    const date = new Date();
    holder.replaceChildren(cardElement(card, date));
    const chosen = paper();
    const fits = fitOnePage(holder, chosen);
    usePaper(sheet, chosen, fits ? null : `${card.title} \u2014 ${longDate(date)}`);
    watchPrinting();
    cardArmed = true;
    window.print();
}

// The print button and the paper choice, for a tool's card. A card that
// cannot be complete is not printed: the line under the button says what
// it still needs instead.
export function cardControls(idPrefix: string, card: () => CardOrMissing): HTMLElement {
    const button = el('button', { type: 'button', id: `${idPrefix}-print`, class: 'button' }, tr('DialCorrection', 'Print…'));
    const hint = tr('DialCorrection', 'Print a set-up card');
    const line = el('small', { id: `${idPrefix}-print-hint`, class: 'hint', role: 'status' }, hint);
    button.setAttribute('aria-describedby', line.id);
    button.addEventListener('click', () => {
        const made = card();
        if ('missing' in made) {
            line.textContent = made.missing;
            line.classList.add('card-missing');
            return;
        }
        line.textContent = hint;
        line.classList.remove('card-missing');
        void printCard(made);
    });
    return el('div', { class: 'card-controls' }, paperChoice(`${idPrefix}-paper`), button, line);
}
