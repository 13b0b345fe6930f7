// The calculator: the packing thickness that sets the part off centre by
// the offset, with the desktop's fall-through warning and the largest
// offset that still holds the part; the set-up drawn as the desktop's
// illustration shows it, and a set-up card to print.

import type { App } from '../app';
import type { Problems } from '../core';
import { el, setText } from '../dom';
import { decimalEntry, forCore } from '../entry';
import { tr } from '../i18n';
import { afterPaint } from '../later';
import type { Tool } from '../tool';
import { noticeView, problemLines, resultView, unitChoice } from '../widgets';
import { cardControls, cardPartLine, missingEntries, type CardOrMissing } from './card';
import { toleranceForCore } from './dial_stacks';
import { unitName } from './dial';
import { setUpDrawing } from './set_up_drawing';
import { stackChoiceLine, stackDistance, stackLine, type StackAnswer } from './stack_words';

interface Answer extends Problems {
    result?: string;
    fallThrough?: true;
    limit?: string;
}

// The desktop's warning box, its two lines.
export function fallThroughLines(limitLine: string): string[] {
    return [...tr('Warning', 'With these settings\rwork piece may fall through unpacked jaws.').split(/\r\n?|\n/), limitLine];
}

// A length's label with its unit: "Part diameter (mm)".
export function withUnit(label: string, unit: 0 | 1): string {
    return tr('ShimChart', '%1 (%2)', label, unitName(unit)); // the desktop's title with its unit
}

type Typed = { diameter: string; offset: string; width: string };

// The card of the packing: the part, the offset, jaw 1's packing with its
// stack from the drawer. Not made while an entry is empty or no length.
export function packingCard(app: App, typed: Typed, labels: Typed): CardOrMissing {
    const missing = missingEntries([[labels.diameter, typed.diameter], [labels.offset, typed.offset], [labels.width, typed.width]]);
    if (missing)
        return missing;
    const unit = app.unit();
    const answer = app.core.call<Answer>('kestrova_packing', typed.diameter, typed.offset, typed.width, unit);
    const marked = app.core.call<Problems & Partial<Typed>>('kestrova_packing_entries', typed.diameter, typed.offset, typed.width, unit);
    const problems = problemLines(answer, labels);
    if (problems !== null || !marked.diameter)
        return { missing: (problems ?? []).join(' ') };
    const context = 'kestrova::ui::TDialCorrection';
    const [tolerance, toleranceUnit] = toleranceForCore(app);
    const card = {
        title: tr('Web', 'Set-up card: packing thickness'),
        part: cardPartLine(marked.diameter, marked.width ?? '', unit),
        asked: [tr(context, 'Offset wanted %1, packing one jaw.', marked.offset ?? '')],
        jaws: [] as { name: string; shim: string; stack: string; distance: string }[],
        results: [] as string[],
        drawing: setUpDrawing(),
    };
    if (answer.result) {
        const plain = forCore(answer.result.replace(/(mm|")$/, ''));
        const stacked = app.core.call<{ stack?: StackAnswer; tooDeep?: true }>('kestrova_stack', plain, unit, app.drawer(), tolerance, toleranceUnit);
        card.asked.push(stackChoiceLine(app));
        card.jaws.push({
            name: tr(context, 'Jaw 1, the one packed'),
            shim: answer.result,
            stack: stacked.stack ? stackLine(stacked.stack) : tr(context, 'The stock has too many blades, too fine, to search through.'),
            distance: stacked.stack ? stackDistance(stacked.stack) : '',
        });
    } else {
        card.results.push(fallThroughLines(tr('Web', 'The largest offset that holds the part: %1', answer.limit ?? '')).join('\n'));
    }
    return card;
}

export const calculator: Tool = {
    id: 'calculator',
    title: () => tr('Form1', 'Packing thickness'),
    mount(host, app) {
        const names = () => ({
            diameter: tr('Form1', 'Part diameter'),
            offset: tr('Form1', 'Offset required'),
            width: tr('Form1', 'Jaw width'),
        });
        const labels = () => {
            const n = names();
            const unit = app.unit();
            return { diameter: withUnit(n.diameter, unit), offset: withUnit(n.offset, unit), width: withUnit(n.width, unit) };
        };
        const update = () => {
            const answer = app.core.call<Answer>(
                'kestrova_packing', diameter.value(), offset.value(), width.value(), app.unit());
            const problems = problemLines(answer, names());
            result.show(answer.result ?? '');
            warning.show(answer.fallThrough
                ? fallThroughLines(tr('Web', 'The largest offset that holds the part: %1', answer.limit ?? ''))
                : []);
            problem.show(problems ?? []);
        };
        const diameter = decimalEntry(app, { id: 'calculator-diameter', key: 'diameter', label: labels().diameter, onInput: update });
        const offset = decimalEntry(app, { id: 'calculator-offset', key: 'offset', label: labels().offset, onInput: update });
        const width = decimalEntry(app, { id: 'calculator-width', key: 'width', label: labels().width, onInput: update });
        const result = resultView('calculator-result', tr('Form1', 'Packing thickness'));
        const warning = noticeView('calculator-warning', 'warning');
        const problem = noticeView('calculator-problem', 'problem');
        const hint = el('p', { id: 'calculator-hint', class: 'hint entries-hint' },
            tr('Web', 'Jaw width: across the jaw\'s gripping face. Offset: from the lathe\'s axis to the part\'s centre, half the dial\'s total swing.'));
        // The drawing, its room kept, once the words and entries are on screen.
        const drawingBox = el('div', { id: 'calculator-drawing', class: 'set-up-drawing-box' });
        afterPaint(() => drawingBox.replaceChildren(setUpDrawing()));
        for (const entry of [diameter, offset, width])
            entry.input.setAttribute('aria-describedby', 'calculator-hint');
        host.append(
            unitChoice(app, 'calculator-unit'),
            el('div', { class: 'entries' }, diameter.row, offset.row, width.row),
            // The answer and its warning right under the entries, so that both
            // stay in view above a phone's keyboard; the line saying what is
            // typed under them.
            el('div', { class: 'columns' },
                el('div', {}, result.box, warning.box, problem.box, hint),
                drawingBox),
            cardControls('calculator', () => packingCard(app,
                { diameter: diameter.value(), offset: offset.value(), width: width.value() }, labels())),
        );
        app.listen(() => {
            const now = labels();
            for (const [entry, key] of [[diameter, 'diameter'], [offset, 'offset'], [width, 'width']] as const) {
                entry.input.value = app.entry(key);
                const label = entry.row.querySelector('label');
                if (label)
                    setText(label, now[key]);
            }
            update();
        });
        update();
    },
};
