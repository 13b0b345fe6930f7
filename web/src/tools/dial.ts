// The correction from a dial reading, as the desktop's dial window: the
// part, the jaws and the offset wanted (shared with the calculator), the
// shim used and the dial's total swing; as you type, the offset the part
// runs at, the chuck's error and the shim to use instead, with its stack
// from the drawer and what that stack gives. When no shim under this jaw
// can give the offset, the shims under jaws 2 and 3 that do, and a way on
// to the any-jaw tool with the reading filled in. A set-up card prints.

import type { App } from '../app';
import type { Problems } from '../core';
import { el, fill, setText } from '../dom';
import { decimalEntry, forCore } from '../entry';
import { tr } from '../i18n';
import { load } from '../storage';
import type { Tool } from '../tool';
import { noticeView, problemLines, resultView, unitChoice } from '../widgets';
import type { Scene } from './any_jaw_drawing';
import { fallThroughLines } from './calculator';
import {
    cardControls,
    missingEntries,
    cardPartLine,
    stackChoiceLine,
    stackDistance,
    stackLine,
    stackOffBy,
    type SetUpCard,
    type StackAnswer,
} from './card';
import { toleranceControl, toleranceForCore } from './dial_stacks';
import { stackMissLine } from './stack_miss';

const kContext = 'kestrova::ui::TDialCorrection';
const kForm = 'DialCorrection';

export interface DialAnswer extends Problems {
    diameter?: string;
    width?: string;
    wanted?: string;
    missing?: 'both' | 'shim' | 'reading';
    shimUsed?: string;
    reading?: string;
    shimIn?: boolean;
    outcome?: 'useShim' | 'keepShim' | 'noShimNeeded' | 'noShimGivesIt' | 'fallsThrough' | 'shimUsedFallsThrough';
    runsAt?: string;
    chuckError?: string;
    packedFor?: string;
    thickestPacking?: string;
    otherJaws?: [string, string];
    anyJaw?: { offset: string; toward: string; shimsInUse: [string, string, string]; reading: string; highSpot: string };
    shim?: string;
    tolerance?: string;
    stack?: StackAnswer;
    tooDeep?: true;
    stackOffset?: string;
    stackOffsetWithError?: string;
    stackFallsThrough?: true;
    scene?: Scene;
    readingCannotBe?: true;
    shimPacksFor?: string;
}

// The line under the answer when the set-up cannot give the reading: the
// shim alone puts the part well off where the dial says it runs.
export function dialCheckSetUp(answer: DialAnswer): string {
    return answer.readingCannotBe
        ? tr(kContext, 'The shim used gives an offset of %1 by itself, and the reading puts the part at %2: that cannot be. Check the set-up (the shim, the jaw it is under, the dial on the part) and read the dial again.', answer.shimPacksFor ?? '', answer.runsAt ?? '')
        : '';
}

// The unit's name in a label: "Shim used (mm)".
export function unitName(unit: 0 | 1): string {
    return unit === 0 ? tr('Unit', 'inch') : 'mm';
}

// What the tool says about the reading: the reason under the shim, in the
// desktop's words; `bad` when it answers with no shim.
export function dialReason(answer: DialAnswer): { text: string; bad: boolean } {
    const wanted = answer.wanted ?? '';
    switch (answer.outcome) {
    case 'useShim':
        return {
            text: tr(kContext, 'That shim packs for an offset of %1; with the chuck\'s error the part runs at %2.', answer.packedFor ?? '', wanted),
            bad: false,
        };
    case 'keepShim':
        return { text: tr(kContext, 'The reading gives the offset wanted: keep the shim.'), bad: false };
    case 'noShimNeeded':
        return { text: tr(kContext, 'The chuck\'s error alone gives the offset wanted: no shim is needed.'), bad: false };
    case 'noShimGivesIt': {
        let text = answer.shimIn
            ? tr(kContext, 'Without a shim the chuck alone sets the part %1 off centre, away from the packed jaw, further than the %2 wanted: no shim under this jaw can give the offset.', answer.chuckError ?? '', wanted)
            : tr(kContext, 'With no shim in, the chuck alone sets the part %1 off centre, away from the jaw to be packed, further than the %2 wanted: no shim under that jaw can give the offset.', answer.runsAt ?? '', wanted);
        if (answer.otherJaws) {
            const [two, three] = answer.otherJaws;
            text += '\n' + (answer.shimIn
                ? tr(kContext, 'Take the shim out and put %1 under jaw 2 and %2 under jaw 3.', two, three)
                : tr(kContext, 'Put %1 under jaw 2 and %2 under jaw 3.', two, three));
        }
        return { text, bad: true };
    }
    case 'fallsThrough':
        return {
            text: [...fallThroughLines(tr(kContext, 'The thickest packing that holds the part: %1', answer.thickestPacking ?? ''))].join('\n'),
            bad: true,
        };
    case 'shimUsedFallsThrough':
        return { text: tr(kContext, 'With a shim that thick the part falls through: check the shim used.'), bad: true };
    default:
        return { text: '', bad: false };
    }
}

// The large answer where no shim under this jaw gives the offset, in the
// desktop's words: "none" there read as "take the shim out" (0.000mm).
export function noShimWorks(answer: DialAnswer): string {
    switch (answer.outcome) {
    case 'fallsThrough':
        return tr(kContext, 'No shim under this jaw works: it would have to pack for an offset of %1', answer.packedFor ?? '');
    case 'shimUsedFallsThrough':
        return tr(kContext, 'None until the shim used holds the part');
    default:
        return tr(kContext, 'No shim under this jaw works');
    }
}

// What the stack gives, in the words of `kestrova-cli correct --stock`, as a sentence.
export function dialStackGives(answer: DialAnswer): string {
    const stack = answer.stack;
    if (!stack)
        return '';
    const shim = answer.shim ?? '';
    let gives = stack.exact
        ? tr(kContext, 'The stack is exactly the %1 wanted', shim)
        : tr(kContext, stack.over ? 'The stack is %1 over the %2 wanted' : 'The stack is %1 under the %2 wanted', stackOffBy(stack), shim);
    if (stack.noneWithin !== undefined)
        gives += tr(kContext, '; no stack is within %1 of it, this is the nearest', stack.noneWithin);
    gives += answer.stackOffset !== undefined
        ? tr(kContext, '; it gives an offset of %1, with the chuck\'s error %2.', answer.stackOffset, answer.stackOffsetWithError ?? '')
        : tr(kContext, '; the part falls through with it.');
    return gives;
}

// What the tool asks for while an entry is empty.
function missingText(missing: DialAnswer['missing']): string {
    switch (missing) {
    case 'both': return tr(kContext, 'Enter the shim used and the dial\'s total swing.');
    case 'shim': return tr(kContext, 'Enter the shim used.');
    case 'reading': return tr(kContext, 'Enter the dial\'s total swing.');
    default: return '';
    }
}

// The card for what the tool shows, as the desktop's dial window makes it.
export function dialCard(answer: DialAnswer, unit: 0 | 1): SetUpCard {
    const card: SetUpCard = {
        title: tr(kContext, 'Set-up card: correct from a dial reading'),
        part: cardPartLine(answer.diameter ?? '', answer.width ?? '', unit),
        asked: [tr(kContext, 'Offset wanted %1, packing one jaw.', answer.wanted ?? '')],
        jaws: [],
        results: [],
    };
    if (answer.shimUsed !== undefined && answer.reading !== undefined)
        card.asked.push(tr(kContext, 'Shim used %1, dial reading %2 (total swing).', answer.shimUsed, answer.reading));
    if (answer.outcome)
        card.asked.push(tr(kContext, 'The part runs at an offset of %1; the chuck\'s error is %2.', answer.runsAt ?? '', answer.chuckError ?? '\u2014'));
    card.asked.push(stackChoiceLine(answer.tolerance ?? null));
    if (answer.shim !== undefined) {
        card.scene = answer.scene;
        card.jaws.push({
            name: tr(kContext, 'Jaw 1, the one packed'),
            shim: answer.shim,
            stack: answer.stack ? stackLine(answer.stack) : tr(kContext, 'The stock has too many blades, too fine, to search through.'),
            distance: answer.stack ? stackDistance(answer.stack) : '',
        });
    }
    for (const line of [dialStackGives(answer), dialReason(answer).text, dialCheckSetUp(answer)])
        if (line)
            card.results.push(line);
    return card;
}

// Opens the any-jaw tool with the dial's reading, read in line with this jaw.
function openAnyJaw(app: App, setUp: NonNullable<DialAnswer['anyJaw']>) {
    const { decimal } = app.separators();
    const local = (text: string) => (decimal === '.' ? text : text.replace('.', decimal));
    app.setEntry('anyJaw.offset', local(setUp.offset));
    app.setNumber('anyJaw.toward', local(setUp.toward));
    setUp.shimsInUse.forEach((shim, i) => app.setEntry(`anyJaw.used${i + 1}`, local(shim)));
    app.setEntry('anyJaw.reading', local(setUp.reading));
    app.setNumber('anyJaw.highSpot', local(setUp.highSpot));
    location.hash = 'anyjaw';
}

export const dial: Tool = {
    id: 'dial',
    title: () => tr(kForm, 'Correct from a dial reading'),
    mount(host, app) {
        const unit = () => app.unit();
        const labels = () => ({
            diameter: tr('Form1', 'Part diameter'),
            width: tr('Form1', 'Jaw width'),
            offset: tr('Form1', 'Offset required'),
            shimUsed: tr(kContext, 'Shim used (%1)', unitName(unit())),
            reading: tr(kContext, 'Dial reading, total swing (%1)', unitName(unit())),
        });
        // The shim used starts as the calculator's packing, the first time.
        if (load('entry.dial.shimUsed') === null) {
            const packing = app.core.call<{ result?: string }>(
                'kestrova_packing', forCore(app.entry('diameter')), forCore(app.entry('offset')), forCore(app.entry('width')), unit());
            if (packing.result)
                app.setEntry('dial.shimUsed', packing.result.replace(/(mm|")$/, '').replace('.', app.separators().decimal));
        }
        let answer: DialAnswer = {};
        const update = () => {
            const [tolerance, toleranceUnit] = toleranceForCore(app);
            answer = app.core.call<DialAnswer>('kestrova_dial_correction', diameter.value(), width.value(), offset.value(), unit(),
                shimUsed.value(), reading.value(), app.drawer(), tolerance, toleranceUnit);
            const problems = problemLines(answer, labels());
            problem.show(problems ?? []);
            runsAt.show(answer.runsAt ?? '');
            chuckError.show(answer.chuckError ?? '');
            shim.show(answer.outcome === undefined ? '' : answer.shim ?? noShimWorks(answer));
            // Words where a figure stands otherwise: set smaller, so that they read as a sentence.
            shimOutput.classList.toggle('result-words', answer.outcome !== undefined && answer.shim === undefined);
            setText(stack, answer.stack ? stackLine(answer.stack)
                : answer.tooDeep ? tr(kContext, 'The stock has too many blades, too fine, to search through.') : '');
            setText(stackGives, dialStackGives(answer));
            setText(stackMiss, answer.stack ? stackMissLine(answer.stack.misses, stackOffBy(answer.stack)) : '');
            stackMiss.hidden = stackMiss.textContent === '';
            stackBox.hidden = !answer.stack && !answer.tooDeep;
            const reason = problems === null ? (answer.missing ? { text: missingText(answer.missing), bad: false } : dialReason(answer)) : { text: '', bad: false };
            why.show(reason.bad ? reason.text.split('\n') : []);
            note.show(reason.bad ? [] : reason.text.split('\n').filter((l) => l !== ''));
            anyJaw.hidden = !answer.anyJaw;
            checkSetUp.show(problems === null && answer.readingCannotBe ? [dialCheckSetUp(answer)] : []);
        };
        const diameter = decimalEntry(app, { id: 'dial-diameter', key: 'diameter', label: labels().diameter, onInput: update });
        const width = decimalEntry(app, { id: 'dial-width', key: 'width', label: labels().width, onInput: update });
        const offset = decimalEntry(app, { id: 'dial-offset', key: 'offset', label: labels().offset, onInput: update });
        const shimUsed = decimalEntry(app, { id: 'dial-packing', key: 'dial.shimUsed', label: labels().shimUsed, onInput: update });
        const reading = decimalEntry(app, { id: 'dial-reading', key: 'dial.reading', label: labels().reading, onInput: update });
        const runsAt = resultView('dial-runs-at', tr(kForm, 'The part runs at an offset of'));
        const chuckError = resultView('dial-chuck-error', tr(kForm, 'The chuck\'s error'));
        const shim = resultView('dial-result', tr(kForm, 'Shim to use instead'));
        const shimOutput = shim.box.querySelector('output')!;
        const stack = el('p', { id: 'dial-stack', class: 'stack-line', 'aria-live': 'polite' });
        const stackGives = el('p', { id: 'dial-stack-gives', 'aria-live': 'polite' });
        const stackMiss = el('p', { id: 'dial-stack-miss', class: 'stack-miss', 'aria-live': 'polite', hidden: true });
        const stackBox = el('div', { class: 'dial-stack' }, el('h3', {}, tr(kForm, 'Its stack from the drawer')), stack, stackMiss, stackGives);
        // The reason when the answer is a shim: plain words, read out when they change.
        const noteBox = el('div', { id: 'dial-note', role: 'status', 'aria-live': 'polite' });
        const note = {
            show(lines: string[]) {
                if (noteBox.textContent !== lines.join(''))
                    fill(noteBox, ...lines.map((line) => el('p', {}, line)));
            },
        };
        const why = noticeView('dial-warning', 'warning');
        const problem = noticeView('dial-problem', 'problem');
        const checkSetUp = noticeView('dial-check-set-up', 'warning');
        const tolerance = toleranceControl(app, 'dial');
        const anyJaw = el('button', { type: 'button', id: 'dial-any-jaw', class: 'button secondary', hidden: true }, tr(kForm, 'Shims on any jaw…'));
        anyJaw.addEventListener('click', () => {
            if (answer.anyJaw)
                openAnyJaw(app, answer.anyJaw);
        });
        fill(
            host,
            el('div', { class: 'entries' }, diameter.row, width.row, offset.row),
            unitChoice(app, 'dial-unit'),
            el('div', { class: 'entries' }, shimUsed.row, reading.row),
            problem.box,
            el('div', { class: 'columns' },
                // The warning right under the answer it explains: both stay in view above a phone's keyboard.
                el('div', {}, shim.box, why.box, runsAt.box, chuckError.box, noteBox, checkSetUp.box),
                el('div', {}, stackBox, tolerance.box)),
            el('div', { class: 'buttons' }, anyJaw),
            cardControls('dial', () => {
                const now = labels();
                const empty = missingEntries([[now.diameter, diameter.value()], [now.width, width.value()], [now.offset, offset.value()],
                    [now.shimUsed, shimUsed.value()], [now.reading, reading.value()]]);
                if (empty)
                    return empty;
                if (answer.outcome === undefined)
                    return { missing: (problemLines(answer, now) ?? [missingText(answer.missing)]).join(' ') };
                return dialCard(answer, unit());
            }),
        );
        app.listen(() => {
            for (const [entry, key] of [[diameter, 'diameter'], [width, 'width'], [offset, 'offset'], [shimUsed, 'dial.shimUsed'], [reading, 'dial.reading']] as const)
                if (entry.input.value !== app.entry(key))
                    entry.input.value = app.entry(key);
            // The labels name the unit.
            const now = labels();
            for (const [entry, key] of [[shimUsed, 'shimUsed'], [reading, 'reading']] as const) {
                const label = entry.row.querySelector('label');
                if (label)
                    setText(label, now[key]);
            }
            tolerance.refresh();
            update();
        });
        update();
    },
};
