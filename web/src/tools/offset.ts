// The offset a packing of a given thickness gives: the packing
// calculation the other way round.

import type { Problems } from '../core';
import { el } from '../dom';
import { decimalEntry } from '../entry';
import { tr } from '../i18n';
import type { Tool } from '../tool';
import { noticeView, problemLines, resultView, unitChoice } from '../widgets';
import { fallThroughLines } from './calculator';

interface Answer extends Problems {
    result?: string;
    fallThrough?: true;
    limit?: string;
}

export const offset: Tool = {
    id: 'offset',
    title: () => tr('Web', 'Offset from a packing'),
    mount(host, app) {
        const labels = {
            diameter: tr('Form1', 'Part diameter'),
            packing: tr('Form1', 'Packing thickness'),
            width: tr('Form1', 'Jaw width'),
        };
        const update = () => {
            const answer = app.core.call<Answer>(
                'kestrova_offset', diameter.value(), packing.value(), width.value(), app.unit());
            result.show(answer.result ?? '');
            warning.show(answer.fallThrough
                ? fallThroughLines(tr('Web', 'The thickest packing that holds the part: %1', answer.limit ?? ''))
                : []);
            problem.show(problemLines(answer, labels) ?? []);
        };
        const diameter = decimalEntry(app, { id: 'offset-diameter', key: 'diameter', label: labels.diameter, onInput: update });
        const packing = decimalEntry(app, { id: 'offset-packing', key: 'packing', label: labels.packing, onInput: update });
        const width = decimalEntry(app, { id: 'offset-width', key: 'width', label: labels.width, onInput: update });
        const result = resultView('offset-result', tr('ShimChart', 'Offset'));
        const warning = noticeView('offset-warning', 'warning');
        const problem = noticeView('offset-problem', 'problem');
        host.append(
            el('div', { class: 'entries' }, diameter.row, packing.row, width.row),
            result.box,
            warning.box,
            problem.box,
            unitChoice(app, 'offset-unit'),
        );
        app.listen(() => {
            for (const [entry, key] of [[diameter, 'diameter'], [packing, 'packing'], [width, 'width']] as const)
                entry.input.value = app.entry(key);
            update();
        });
        update();
    },
};
