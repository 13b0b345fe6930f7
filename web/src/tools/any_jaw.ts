// Shims on any jaw, and truing up a part, as the desktop's window: an
// offset toward any direction (typed in degrees, a quick choice, or a tap
// on the drawing), and a dial reading (its total swing, its high spot and
// the shims in use) that corrects the set-up or, with no offset, trues the
// part up. The three shims, the least that do it, each with its stack
// from one drawer and where the stacks put the part; the chuck drawing
// shows what the machinist will see at the lathe. A copy and a set-up card.

import type { Problems } from '../core';
import { el, fill, setText } from '../dom';
import { decimalEntry, type DecimalEntry } from '../entry';
import { tr } from '../i18n';
import type { Later } from '../later';
import type { Call } from '../stack_messages';
import type { Tool } from '../tool';
import { noticeView, problemLines, unitChoice } from '../widgets';
import { ChuckLayout, drawChuck, pointIn, type Scene } from './any_jaw_drawing';
import {
    cardControls,
    missingEntries,
    cardPartLine,
    drawingWords,
    stackChoiceLine,
    stackDistance,
    stackLine,
    stackOffBy,
    type SetUpCard,
    type StackAnswer,
} from './card';
import { unitName } from './dial';
import { toleranceControl, toleranceForCore } from './dial_stacks';
import { stackMissLine } from './stack_miss';

const kContext = 'kestrova::ui::ShimsOnAnyJawWindow';
const kForm = 'ShimsOnAnyJaw';

type Missing = 'part' | 'angles' | 'reading' | 'highSpot' | 'shimsInUse' | 'offsetOrReading' | 'direction';

export interface AnyJawAnswer extends Problems {
    diameter?: string;
    width?: string;
    towardAngle?: number;
    marked?: Partial<Record<'offset' | 'used1' | 'used2' | 'used3' | 'reading', string>>;
    forTheOffset?: [string, string, string];
    missing?: Missing;
    withReading?: boolean;
    outcome?: 'shims' | 'fallsThrough' | 'shimsInUseFallThrough';
    shims?: [string, string, string];
    shimsPlain?: [string, string, string];
    tolerance?: string;
    stacks?: (StackAnswer | 'tooDeep' | null)[];
    stacksNotHeld?: true;
    stacksGive?: { offset: string; toward: string; off: string };
    limit?: 'fallsOut' | 'shimsMeet';
    jaws?: [number, number];
    packedFor?: string;
    toward?: string;
    largest?: string;
    scene?: Scene;
}

// The quick choices: toward and away from each jaw, in degrees.
const kQuickChoices: [string, number][] = [
    ['Away from jaw 1 (180\u00b0)', 180],
    ['Toward jaw 1 (0\u00b0)', 0],
    ['Away from jaw 2 (300\u00b0)', 300],
    ['Toward jaw 2 (120\u00b0)', 120],
    ['Away from jaw 3 (60\u00b0)', 60],
    ['Toward jaw 3 (240\u00b0)', 240],
];

// An angle count (ten-thousandths of a degree) per whole degree.
const kCountsPerDegree = 10000;

export function missingText(missing: Missing): string {
    switch (missing) {
    case 'part': return tr(kContext, 'Enter the part\'s diameter and the jaw width in the calculator first.');
    case 'angles': return tr(kContext, 'Angles are degrees from 0 to 360.');
    case 'reading': return tr(kContext, 'Enter the dial\'s total swing.');
    case 'highSpot': return tr(kContext, 'Enter where the dial reads highest, in degrees or by clicking the part\'s rim on the drawing.');
    case 'shimsInUse': return tr(kContext, 'Enter the shims in use under each jaw (0 where there is none).');
    case 'offsetOrReading': return tr(kContext, 'Enter the offset and its direction, or a dial reading to true the part up.');
    case 'direction': return tr(kContext, 'Enter the direction of the offset, in degrees, by a quick choice or by clicking the drawing.');
    }
}

// The message under the shims, in the desktop's words; `bad` when the
// part is not held.
export function anyJawMessage(answer: AnyJawAnswer): { text: string; bad: boolean } {
    if (answer.missing)
        return { text: missingText(answer.missing), bad: false };
    switch (answer.outcome) {
    case 'shims':
        return { text: answer.withReading ? tr(kContext, 'With the dial\'s reading: the chuck\'s error taken off.') : '', bad: false };
    case 'fallsThrough': {
        const [a, b] = answer.jaws ?? [0, 0];
        const toward = answer.toward ?? '';
        const largest = answer.largest ?? '';
        let text: string;
        if (answer.limit === 'shimsMeet' && answer.withReading)
            text = tr(kContext, 'The shims under jaws %1 and %2 would meet: to run where wanted, with the chuck\'s error taken off, the part must be packed %3 toward %4\u00b0; the largest offset in that direction before they meet: %5.', a, b, answer.packedFor ?? '', toward, largest);
        else if (answer.limit === 'shimsMeet')
            text = tr(kContext, 'The shims under jaws %1 and %2 would meet. The largest offset toward %3\u00b0 before they meet: %4.', a, b, toward, largest);
        else if (answer.withReading)
            text = tr(kContext, 'The part would fall out between the jaws: to run where wanted, with the chuck\'s error taken off, it must be packed %1 toward %2\u00b0; the largest offset in that direction that still holds it: %3.', answer.packedFor ?? '', toward, largest);
        else
            text = tr(kContext, 'The part would fall out between the jaws. The largest offset toward %1\u00b0 that still holds it: %2.', toward, largest);
        return { text, bad: true };
    }
    case 'shimsInUseFallThrough':
        return { text: tr(kContext, 'The shims in use would not hold the part: check them.'), bad: true };
    default:
        return { text: '', bad: false };
    }
}

// A jaw's stack as the window writes it beside the shim.
export function jawStackText(stack: StackAnswer | 'tooDeep' | null | undefined): string {
    if (stack === 'tooDeep')
        return tr(kContext, 'Too many blades, too fine, to search through.');
    if (!stack)
        return '';
    return tr(kContext, '%1 (%2)', stackLine(stack), stackDistance(stack));
}

export function stacksGiveText(answer: AnyJawAnswer): string {
    if (answer.stacksNotHeld)
        return tr(kContext, 'The stacks would not hold the part.');
    const gives = answer.stacksGive;
    return gives
        ? tr(kContext, 'The stacks put the part\'s centre at an offset of %1 toward %2\u00b0, %3 from where it was wanted.', gives.offset, gives.toward, gives.off)
        : '';
}

interface Typed {
    offset: string;
    toward: string;
    used: [string, string, string];
    reading: string;
    highSpot: string;
}

// The entries with their unit's mark, as the tool reads them; a text that
// is no length as it stands.
function marked(answer: AnyJawAnswer, name: keyof NonNullable<AnyJawAnswer['marked']>, typed: string): string {
    return answer.marked?.[name] ?? typed;
}

export function anyJawCopy(answer: AnyJawAnswer, typed: Typed): string {
    const lines = [tr(kContext, 'Shims on any jaw'), tr(kContext, 'Part diameter %1, jaw width %2', answer.diameter ?? '', answer.width ?? '')];
    if (typed.offset !== '')
        lines.push(tr(kContext, 'Offset %1 toward %2\u00b0', marked(answer, 'offset', typed.offset), typed.toward));
    if (typed.reading !== '')
        lines.push(tr(kContext, 'Dial reading %1, highest at %2\u00b0, shims in use %3, %4, %5', marked(answer, 'reading', typed.reading),
            typed.highSpot, marked(answer, 'used1', typed.used[0]), marked(answer, 'used2', typed.used[1]), marked(answer, 'used3', typed.used[2])));
    if (answer.outcome === 'shims' && answer.shims)
        answer.shims.forEach((shim, i) => lines.push(tr(kContext, 'Jaw %1: %2', i + 1, shim)));
    const message = anyJawMessage(answer).text;
    if (message)
        lines.push(message);
    return lines.join('\n') + '\n';
}

export function anyJawCard(answer: AnyJawAnswer, typed: Typed, unit: 0 | 1): SetUpCard {
    const card: SetUpCard = {
        title: tr(kContext, 'Set-up card: shims on any jaw'),
        part: cardPartLine(answer.diameter ?? '', answer.width ?? '', unit),
        asked: [],
        jaws: [],
        results: [],
        scene: answer.scene,
    };
    if (typed.offset !== '')
        card.asked.push(tr(kContext, 'Offset wanted %1 toward %2\u00b0 (from jaw 1, clockwise looking at the chuck face).', marked(answer, 'offset', typed.offset), typed.toward));
    if (typed.reading !== '')
        card.asked.push(tr(kContext, 'Dial reading %1, highest at %2\u00b0, with %3, %4 and %5 under jaws 1, 2 and 3.', marked(answer, 'reading', typed.reading),
            typed.highSpot, marked(answer, 'used1', typed.used[0]), marked(answer, 'used2', typed.used[1]), marked(answer, 'used3', typed.used[2])));
    if (typed.offset === '' && typed.reading !== '')
        card.asked.push(tr(kContext, 'Wanted: the part trued up.'));
    card.asked.push(stackChoiceLine(answer.tolerance ?? null));
    if (answer.outcome === 'shims' && answer.shims) {
        answer.shims.forEach((shim, i) => {
            const stack = answer.stacks?.[i];
            card.jaws.push({
                name: tr(kContext, 'Jaw %1', i + 1),
                shim,
                stack: stack === 'tooDeep' ? tr(kContext, 'Too many blades, too fine, to search through.') : stack ? stackLine(stack) : tr(kContext, 'no shim'),
                distance: stack && stack !== 'tooDeep' ? stackDistance(stack) : '',
            });
        });
    }
    for (const line of [stacksGiveText(answer), anyJawMessage(answer).text])
        if (line)
            card.results.push(line);
    return card;
}

export const anyJaw: Tool = {
    id: 'anyjaw',
    title: () => tr(kForm, 'Shims on any jaw'),
    mount(host, app) {
        const unit = () => app.unit();
        const labels = () => ({
            diameter: tr('Form1', 'Part diameter'),
            width: tr('Form1', 'Jaw width'),
            offset: tr(kContext, 'Offset (%1)', unitName(unit())),
            used: tr(kContext, 'Shims in use (%1)', unitName(unit())),
            used1: tr(kForm, 'Shim in use under jaw 1'),
            used2: tr(kForm, 'Shim in use under jaw 2'),
            used3: tr(kForm, 'Shim in use under jaw 3'),
            reading: tr(kContext, 'Total swing (%1)', unitName(unit())),
        });
        let answer: AnyJawAnswer = {};
        let layout: ChuckLayout | null = null;
        let lastDrawn = '';
        const typed = (): Typed => ({
            offset: offset.input.value,
            toward: toward.input.value,
            used: [used[0].input.value, used[1].input.value, used[2].input.value],
            reading: reading.input.value,
            highSpot: highSpot.input.value,
        });
        // The shims at once; their stacks (a search through the drawer,
        // longer than a keystroke should take with a deep one) apart from
        // the page (app.searches), unless another key has come first.
        const call = (withStacks: boolean): Call => {
            const [tolerance, toleranceUnit] = toleranceForCore(app);
            const entries = [offset, toward, ...used, reading, highSpot].map((e) => e.value()).join('\u001f');
            return ['kestrova_any_jaw', diameter.value(), width.value(), unit(), entries,
                app.drawer(), tolerance, toleranceUnit, withStacks ? 1 : 0];
        };
        const ask = ([name, ...args]: Call) => app.core.call<AnyJawAnswer>(name, ...args);
        let stacksLater: Later | null = null;
        // The answer shown has its stacks: the card takes it as it is; a
        // click before they are in works them out here, as the card needs them now.
        let stacksIn = false;
        const update = () => {
            stacksLater?.cancel();
            stacksLater = null;
            answer = ask(call(false));
            stacksIn = answer.outcome !== 'shims';
            show();
            if (!stacksIn)
                stacksLater = app.searches.run<AnyJawAnswer>([call(true)], (withStacks) => {
                    stacksLater = null;
                    answer = withStacks;
                    stacksIn = true;
                    show();
                });
        };
        const show = () => {
            const problems = problemLines(answer, labels());
            problem.show(problems ?? []);
            setText(info, tr(kContext, 'Part diameter %1, jaw width %2. Looking at the chuck face, jaw 2 is 120\u00b0 clockwise from jaw 1; angles run the same way from jaw 1.',
                answer.diameter ?? '\u2014', answer.width ?? '\u2014'));
            const shown = answer.outcome === 'shims' && answer.shims;
            for (let i = 0; i < 3; ++i) {
                setText(shimValues[i], shown ? answer.shims![i] : '\u2014');
                setText(stackTexts[i], shown ? jawStackText(answer.stacks?.[i]) : '');
                const stack = shown ? answer.stacks?.[i] : null;
                setText(stackMisses[i], stack && stack !== 'tooDeep' ? stackMissLine(stack.misses, stackOffBy(stack)) : '');
                stackMisses[i].hidden = stackMisses[i].textContent === '';
            }
            setText(stacksGive, shown ? stacksGiveText(answer) : '');
            const message = problems === null ? anyJawMessage(answer) : { text: '', bad: false };
            warning.show(message.bad ? [message.text] : []);
            setText(note, message.bad ? '' : message.text);
            useShown.disabled = !shown;
            quick.value = quickChoiceOf(answer.towardAngle);
            // Drawn again only when the scene changes: a key that leaves it as it was costs nothing.
            const drawn = JSON.stringify(answer.scene ?? null);
            if (drawn === lastDrawn)
                return;
            lastDrawn = drawn;
            if (answer.scene) {
                layout = new ChuckLayout(answer.scene);
                const svg = drawChuck(answer.scene, drawingWords());
                svg.style.width = '100%';
                svg.style.height = 'auto';
                svg.style.display = 'block';
                svg.style.cursor = 'crosshair';
                drawingBox.replaceChildren(svg);
            } else {
                layout = null;
                drawingBox.replaceChildren();
            }
        };
        // The dial is read with the offset's shims in: the shims in use
        // start as those, whichever of the reading and the high spot comes first.
        const dialUpdate = (entry: DecimalEntry) => () => {
            update();
            if (entry.input.value !== '' && used.every((u) => u.input.value === '') && answer.forTheOffset) {
                setShimsInUse(answer.forTheOffset);
                update();
            }
        };
        const setShimsInUse = (shims: readonly string[]) => {
            used.forEach((u, i) => {
                u.input.value = shims[i];
                app.setEntry(`anyJaw.used${i + 1}`, shims[i]);
            });
        };
        const setAngle = (entry: DecimalEntry, key: string, degrees: number) => {
            const { decimal } = app.separators();
            entry.input.value = `${degrees}${decimal}000`;
            app.setNumber(key, entry.input.value);
            update();
        };

        const diameter = decimalEntry(app, { id: 'anyjaw-diameter', key: 'diameter', label: labels().diameter, onInput: update });
        const width = decimalEntry(app, { id: 'anyjaw-width', key: 'width', label: labels().width, onInput: update });
        const offset = decimalEntry(app, { id: 'anyjaw-offset', key: 'anyJaw.offset', label: labels().offset, onInput: update });
        const toward = decimalEntry(app, { id: 'anyjaw-toward', key: 'anyJaw.toward', label: tr(kForm, 'Toward (degrees)'), onInput: update, length: false });
        const used = ([1, 2, 3] as const).map((jaw) => decimalEntry(app, {
            id: `anyjaw-used${jaw}`,
            key: `anyJaw.used${jaw}`,
            label: tr(kForm, `Jaw ${jaw}`),
            onInput: update,
        }));
        used.forEach((u, i) => u.input.setAttribute('aria-label', labels()[`used${i + 1}` as 'used1']));
        const reading: DecimalEntry = decimalEntry(app, { id: 'anyjaw-reading', key: 'anyJaw.reading', label: labels().reading, onInput: () => dialUpdate(reading)() });
        const highSpot: DecimalEntry = decimalEntry(app, { id: 'anyjaw-high-spot', key: 'anyJaw.highSpot', label: tr(kForm, 'Highest at (degrees)'), onInput: () => dialUpdate(highSpot)(), length: false });

        const quick = el('select', { id: 'anyjaw-quick' });
        quick.append(el('option', { value: '' }, '\u2014'));
        for (const [words, degrees] of kQuickChoices)
            quick.append(el('option', { value: String(degrees) }, tr(kContext, words)));
        const quickChoiceOf = (angle: number | undefined) =>
            kQuickChoices.find(([, degrees]) => degrees * kCountsPerDegree === angle)?.[1].toString() ?? '';
        quick.addEventListener('change', () => {
            if (quick.value !== '')
                setAngle(toward, 'anyJaw.toward', Number(quick.value));
        });

        const useShown = el('button', { type: 'button', id: 'anyjaw-use-shown', class: 'secondary' }, tr(kForm, 'Use the shims shown'));
        useShown.addEventListener('click', () => {
            if (answer.shimsPlain) {
                setShimsInUse(answer.shimsPlain);
                update();
            }
        });

        const shimValues: HTMLElement[] = [];
        const stackTexts: HTMLElement[] = [];
        const stackMisses: HTMLElement[] = [];
        const jawBoxes = [1, 2, 3].map((jaw) => {
            const labelId = `anyjaw-shim${jaw}-label`;
            const value = el('output', { id: `anyjaw-shim${jaw}`, class: 'result-value', 'aria-live': 'polite', 'aria-labelledby': labelId });
            const stack = el('p', { id: `anyjaw-stack${jaw}`, class: 'jaw-stack', 'aria-live': 'polite' });
            const miss = el('p', { id: `anyjaw-stack${jaw}-miss`, class: 'stack-miss', 'aria-live': 'polite', hidden: true });
            shimValues.push(value);
            stackTexts.push(stack);
            stackMisses.push(miss);
            return el('div', { class: 'result' }, el('span', { id: labelId, class: 'result-label' }, tr(kForm, `Jaw ${jaw}`)), value, stack, miss);
        });
        const info = el('p', { id: 'anyjaw-info', class: 'hint' });
        const stacksGive = el('p', { id: 'anyjaw-stacks-give', 'aria-live': 'polite' });
        const note = el('p', { id: 'anyjaw-note', role: 'status', 'aria-live': 'polite' });
        const warning = noticeView('anyjaw-warning', 'warning');
        const problem = noticeView('anyjaw-problem', 'problem');
        const tolerance = toleranceControl(app, 'anyjaw');

        // The drawing: a tap on the part's rim picks the high spot, anywhere
        // else on the chuck the direction, off it nothing (the entries take
        // the same from the keyboard).
        const drawingBox = el('div', { id: 'anyjaw-drawing', class: 'chuck' });
        drawingBox.addEventListener('click', (event) => {
            const svg = drawingBox.querySelector('svg');
            if (!svg || !layout)
                return;
            const picked = layout.picked(pointIn(svg, event.clientX, event.clientY));
            if (!picked)
                return;
            if (picked.highSpot)
                setAngle(highSpot, 'anyJaw.highSpot', picked.degrees);
            else
                setAngle(toward, 'anyJaw.toward', picked.degrees);
            if (picked.highSpot)
                dialUpdate(highSpot)();
        });

        const copy = el('button', { type: 'button', id: 'anyjaw-copy', class: 'secondary' }, tr(kForm, 'Copy'));
        const copied = el('span', { id: 'anyjaw-copied', role: 'status' });
        copy.addEventListener('click', () => {
            const text = anyJawCopy(answer, typed());
            navigator.clipboard?.writeText(text).then(
                () => setText(copied, tr('Web', 'Copied.')),
                () => setText(copied, tr('Web', 'The browser did not allow the copy.')),
            );
        });

        fill(
            host,
            el('div', { class: 'entries' }, diameter.row, width.row),
            info,
            unitChoice(app, 'anyjaw-unit'),
            el('fieldset', {},
                el('legend', {}, tr(kForm, 'Offset wanted')),
                el('div', { class: 'entries' }, offset.row, toward.row,
                    el('div', { class: 'field' }, el('label', { for: 'anyjaw-quick' }, tr(kForm, 'Quick choice')), quick))),
            el('fieldset', {},
                el('legend', {}, tr(kForm, 'Dial reading (to true up or correct)')),
                el('p', { class: 'field-title' }, labels().used),
                el('div', { class: 'entries' }, ...used.map((u) => u.row)),
                el('div', { class: 'buttons' }, useShown),
                el('div', { class: 'entries' }, reading.row, highSpot.row)),
            problem.box,
            el('div', { class: 'columns' },
                el('div', {},
                    el('h3', {}, tr(kForm, 'Shims to use')),
                    ...jawBoxes,
                    stacksGive,
                    note,
                    warning.box),
                el('div', {}, drawingBox)),
            tolerance.box,
            el('div', { class: 'buttons' }, copy, copied),
            cardControls('anyjaw', () => {
                const now = labels();
                const t = typed();
                const needed: [string, string][] = [[now.diameter, diameter.value()], [now.width, width.value()]];
                if (t.offset !== '' || t.reading === '')
                    needed.push([now.offset, t.offset], [tr(kForm, 'Toward (degrees)'), t.toward]);
                if (t.reading !== '')
                    needed.push([now.used1, t.used[0]], [now.used2, t.used[1]], [now.used3, t.used[2]], [now.reading, t.reading],
                        [tr(kForm, 'Highest at (degrees)'), t.highSpot]);
                const empty = missingEntries(needed);
                if (empty)
                    return empty;
                if (answer.outcome === undefined)
                    return { missing: (problemLines(answer, now) ?? [answer.missing ? missingText(answer.missing) : '']).join(' ') };
                return anyJawCard(stacksIn ? answer : ask(call(true)), t, unit());
            }),
        );
        app.listen(() => {
            const lengths: [DecimalEntry, string][] = [[diameter, 'diameter'], [width, 'width'], [offset, 'anyJaw.offset'], [reading, 'anyJaw.reading'],
                ...used.map((u, i): [DecimalEntry, string] => [u, `anyJaw.used${i + 1}`])];
            for (const [entry, key] of lengths)
                if (entry.input.value !== app.entry(key))
                    entry.input.value = app.entry(key);
            for (const [entry, key] of [[offset, 'offset'], [reading, 'reading']] as const) {
                const label = entry.row.querySelector('label');
                if (label)
                    setText(label, labels()[key]);
            }
            tolerance.refresh();
            update();
        });
        update();
    },
};
