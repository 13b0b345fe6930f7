// The calculator: the packing thickness that sets the part off centre by
// the offset, with the desktop's fall-through warning and the largest
// offset that still holds the part.

import type { Problems } from '../core';
import { el } from '../dom';
import { decimalEntry } from '../entry';
import { tr } from '../i18n';
import type { Tool } from '../tool';
import { noticeView, problemLines, resultView, unitChoice } from '../widgets';

interface Answer extends Problems {
    result?: string;
    fallThrough?: true;
    limit?: string;
}

// The desktop's warning box, its two lines.
export function fallThroughLines(limitLine: string): string[] {
    return [...tr('Warning', 'With these settings\rwork piece may fall through unpacked jaws.').split(/\r\n?|\n/), limitLine];
}

export const calculator: Tool = {
    id: 'calculator',
    title: () => tr('Form1', 'Packing thickness'),
    mount(host, app) {
        const labels = {
            diameter: tr('Form1', 'Part diameter'),
            offset: tr('Form1', 'Offset required'),
            width: tr('Form1', 'Jaw width'),
        };
        const update = () => {
            const answer = app.core.call<Answer>(
                'kestrova_packing', diameter.value(), offset.value(), width.value(), app.unit());
            const problems = problemLines(answer, labels);
            result.show(answer.result ?? '');
            warning.show(answer.fallThrough
                ? fallThroughLines(tr('Web', 'The largest offset that holds the part: %1', answer.limit ?? ''))
                : []);
            problem.show(problems ?? []);
        };
        const diameter = decimalEntry(app, { id: 'calculator-diameter', key: 'diameter', label: labels.diameter, onInput: update });
        const offset = decimalEntry(app, { id: 'calculator-offset', key: 'offset', label: labels.offset, onInput: update });
        const width = decimalEntry(app, { id: 'calculator-width', key: 'width', label: labels.width, onInput: update });
        const result = resultView('calculator-result', tr('Form1', 'Packing thickness'));
        const warning = noticeView('calculator-warning', 'warning');
        const problem = noticeView('calculator-problem', 'problem');
        host.append(
            el('div', { class: 'entries' }, diameter.row, offset.row, width.row),
            result.box,
            warning.box,
            problem.box,
            unitChoice(app, 'calculator-unit'),
        );
        app.listen(() => {
            for (const [entry, key] of [[diameter, 'diameter'], [offset, 'offset'], [width, 'width']] as const)
                entry.input.value = app.entry(key);
            update();
        });
        update();
    },
};
