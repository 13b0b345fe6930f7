// The offset a packing of a given thickness gives: the packing
// calculation the other way round.

import type { Problems } from '../core';
import { el, setText } from '../dom';
import { decimalEntry } from '../entry';
import { tr } from '../i18n';
import type { Tool } from '../tool';
import { noticeView, problemLines, resultView, unitChoice } from '../widgets';
import { fallThroughLines, withUnit } from './calculator';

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
        const withUnits = () => ({
            diameter: withUnit(labels.diameter, app.unit()),
            packing: withUnit(labels.packing, app.unit()),
            width: withUnit(labels.width, app.unit()),
        });
        const update = () => {
            const answer = app.core.call<Answer>(
                'kestrova_offset', diameter.value(), packing.value(), width.value(), app.unit());
            result.show(answer.result ?? '');
            warning.show(answer.fallThrough
                ? fallThroughLines(tr('Web', 'The thickest packing that holds the part: %1', answer.limit ?? ''))
                : []);
            problem.show(problemLines(answer, labels) ?? []);
        };
        const diameter = decimalEntry(app, { id: 'offset-diameter', key: 'diameter', label: withUnits().diameter, onInput: update });
        const packing = decimalEntry(app, { id: 'offset-packing', key: 'packing', label: withUnits().packing, onInput: update });
        const width = decimalEntry(app, { id: 'offset-width', key: 'width', label: withUnits().width, onInput: update });
        const result = resultView('offset-result', tr('ShimChart', 'Offset'));
        const warning = noticeView('offset-warning', 'warning');
        const problem = noticeView('offset-problem', 'problem');
        host.append(
            unitChoice(app, 'offset-unit'),
            el('div', { class: 'entries' }, diameter.row, packing.row, width.row),
            result.box,
            warning.box,
            problem.box,
        );
        app.listen(() => {
            const now = withUnits();
            for (const [entry, key] of [[diameter, 'diameter'], [packing, 'packing'], [width, 'width']] as const) {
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
