// The shim chart: the packing for each offset of a range, with the stack
// from the drawer for it and the offset that stack gives, and the offset
// for each blade of the drawer. The stacks are worked out apart from the
// page (app.searches), so a keystroke's answer never waits for them.

import type { Problems } from '../core';
import { el, fill, setText } from '../dom';
import { decimalEntry } from '../entry';
import { tr, trn } from '../i18n';
import type { Later } from '../later';
import type { Tool } from '../tool';
import { noticeView, problemLines, unitChoice } from '../widgets';
import type { StackAnswer } from './stack_words';
import { stackChoiceLine, stackOffBy } from './stack_words';
import { stackMissMark } from './stack_miss';
import { rowWindow } from './row_window';
import { toleranceControl, toleranceForCore } from './dial_stacks';

interface OffsetRow { given: string; packing: string | null; swing: string | null; count?: number }
interface PackingRow { blade: string; offset: string | null; swing: string | null; held: number }
interface Answer extends Problems {
    part?: { diameter: string; width: string };
    limit?: { offset: string; packing: string };
    range?: { from: string; to: string; step: string };
    rangeProblem?: 'missing' | 'step' | 'order' | 'tooMany';
    most?: string;
    byOffset?: OffsetRow[];
    byPacking?: PackingRow[];
}
interface RowStack extends Problems { stack?: StackAnswer; offset?: string | null; tooDeep?: true }

// A stack in a chart cell: one blade of the chart's unit as its length
// alone, else the blades and their total (src/ui/chart_page.cpp).
function stackCell(stack: StackAnswer, unitMark: string): string {
    const alone = (text: string) => (text.endsWith(unitMark) ? text.slice(0, -unitMark.length) : text);
    if (stack.groups.length === 0)
        return tr('ChartPage', 'none');
    if (stack.blades === 1 && stack.groups[0].blade.endsWith(unitMark))
        return alone(stack.groups[0].blade);
    const blades = stack.groups.map((g) => (g.times === 1 ? alone(g.blade) : tr('StackText', '%1 \u00d7 %2', alone(g.blade), g.times)));
    return `${blades.join(' + ')} = ${alone(stack.total)}`;
}

// The cell with its mark where the stack misses its packing, as the desktop's chart marks it.
function markedStackCell(stack: StackAnswer, unitMark: string): string {
    const mark = stackMissMark(stack.misses, stackOffBy(stack));
    return mark === '' ? stackCell(stack, unitMark) : `${stackCell(stack, unitMark)} ${mark}`;
}

// A cell's text; null where the part falls through.
type Cell = string | null;

function showCell(td: HTMLTableCellElement, text: Cell, textColumn = false) {
    const falls = text === null;
    td.className = falls ? 'falls' : textColumn ? 'text' : '';
    setText(td, falls ? tr('ShimChart', 'falls through') : text);
}

function table(id: string, caption: string): HTMLTableElement {
    return el('table', { id }, el('caption', {}, caption), el('thead', {}, el('tr')), el('tbody'));
}

function setTitles(table: HTMLTableElement, caption: string, titles: string[], textColumns: number[] = []) {
    setText(table.caption!, caption);
    const row = table.tHead!.rows[0];
    while (row.cells.length > titles.length)
        row.deleteCell(-1);
    titles.forEach((title, i) => {
        const th = row.cells[i] ?? row.appendChild(el('th', { scope: 'col' }));
        th.className = textColumns.includes(i) ? 'text' : '';
        setText(th, title);
    });
}

// The rows shown, reusing the rows already there: a keystroke changes
// texts, not the table, so the answer is on screen within the frame.
function setRows(table: HTMLTableElement, rows: Cell[][], textColumns: number[] = []): HTMLTableCellElement[][] {
    const body = table.tBodies[0];
    while (body.rows.length > rows.length)
        body.deleteRow(-1);
    return rows.map((cells, r) => {
        const tr = body.rows[r] ?? body.insertRow();
        while (tr.cells.length > cells.length)
            tr.deleteCell(-1);
        return cells.map((text, c) => {
            const td = tr.cells[c] ?? tr.insertCell();
            showCell(td, text, textColumns.includes(c));
            return td;
        });
    });
}

export const chart: Tool = {
    id: 'chart',
    title: () => tr('ShimChart', 'Shim chart'),
    mount(host, app) {
        const labels = {
            diameter: tr('Form1', 'Part diameter'),
            width: tr('Form1', 'Jaw width'),
            from: tr('ShimChart', 'First offset'),
            to: tr('ShimChart', 'Last offset'),
            step: tr('ShimChart', 'Offset step'),
            within: tr('kestrova::ui::StackToleranceChoice', 'Stacks within'),
        };
        let packingsShown = ''; // what the packings' table shows the answer for (a mount starts it again)
        let pending: Later | null = null; // the stacks' work of the table shown; a new table stops the old one's
        const update = () => {
            const unit = app.unit();
            const unitName = unit === 0 ? tr('Unit', 'inch') : 'mm';
            const unitMark = unit === 0 ? '"' : 'mm';
            const titled = (name: string) => tr('ShimChart', '%1 (%2)', name, unitName);
            // The packings' table depends on the part, the unit and the
            // drawer alone: a key in the range leaves it as it is.
            const packingsFor = [diameter.value(), width.value(), unit, app.drawer()].join('\u001f');
            const answer = app.core.call<Answer>('kestrova_chart', diameter.value(), width.value(), unit,
                from.value(), to.value(), step.value(), app.drawer(), packingsFor === packingsShown ? 1 : 0);
            const problems = problemLines(answer, labels);
            pending?.cancel();
            pending = null;
            if (problems !== null) {
                packingsShown = '';
                problem.show(problems);
                info.hidden = true;
                tables.hidden = true;
                return;
            }
            problem.show([]);
            info.hidden = false;
            tables.hidden = false;
            fill(info,
                el('p', {}, `${tr('ShimChart', 'Part diameter %1, jaw width %2', answer.part!.diameter, answer.part!.width)}.`),
                el('p', { id: 'chart-limit' }, tr('ShimChart', 'The part falls through between the unpacked jaws beyond an offset of %1 (packing %2).', answer.limit!.offset, answer.limit!.packing)),
                el('p', { class: 'hint' }, stackChoiceLine(app)));
            from.input.placeholder = answer.range!.from;
            to.input.placeholder = answer.range!.to;
            step.input.placeholder = answer.range!.step;
            const rangeText = {
                missing: () => tr('kestrova::ui::TShimChart', 'Give the first offset, the last and the step.'),
                step: () => tr('kestrova::ui::TShimChart', 'The step must be more than 0.'),
                order: () => tr('kestrova::ui::TShimChart', 'The first offset must not be above the last.'),
                tooMany: () => trn('kestrova::ui::TShimChart', 'That range has more than %1 row(s): make the step larger.', 10000, answer.most ?? ''),
            };
            rangeProblem.show(answer.rangeProblem ? [rangeText[answer.rangeProblem]()] : []);

            // The offsets; a range that does not work keeps the last table that did.
            if (answer.byOffset) {
                setTitles(offsets, tr('ShimChart', 'Packing for each offset'),
                    [titled(tr('ShimChart', 'Offset')), titled(tr('ShimChart', 'Packing')), titled(tr('ShimChart', 'Swing')),
                        tr('ChartPage', 'Stack (%1)', unitName), tr('ChartPage', "Stack's offset (%1)", unitName)], [3]);
                const rows = answer.byOffset;
                const cells = setRows(offsets, rows.map((row) => [row.given, row.packing, row.swing,
                    row.packing === null ? null : '', row.packing === null ? null : '']), [3]);
                const waiting = rows.flatMap((row, r) => (row.packing === null ? [] : [{ row, cells: cells[r].slice(3) }]));
                const [within, withinUnit] = toleranceForCore(app);
                const drawerNow = app.drawer(), diameterNow = diameter.value(), widthNow = width.value();
                pending = app.searches.run<RowStack>(waiting.map(({ row }) => ['kestrova_chart_stack', diameterNow, widthNow, unit,
                    row.count ?? 0, drawerNow, within, withinUnit]), (found, r) => {
                    // Another tool on the page, or another language: nobody sees these rows.
                    if (!offsets.isConnected)
                        return false;
                    const [stackTd, offsetTd] = waiting[r].cells;
                    if (found.stack) {
                        showCell(stackTd, markedStackCell(found.stack, unitMark), true);
                        showCell(offsetTd, found.offset ?? null);
                    } else {
                        showCell(stackTd, found.tooDeep ? tr('ChartPage', 'too many blades to search') : '', true);
                    }
                    return true;
                });
            }

            if (answer.byPacking) {
                setTitles(packings, tr('ShimChart', 'Offset for each packing'),
                    [titled(tr('ShimChart', 'Packing')), titled(tr('ShimChart', 'Offset')), titled(tr('ShimChart', 'Swing')), tr('ChartPage', 'Held')]);
                packingRows.show(answer.byPacking.map((row) => [row.blade, row.offset, row.swing, String(row.held)]));
                packingsShown = packingsFor;
            }
        };
        const entry = (key: keyof typeof labels, storeKey: string) =>
            decimalEntry(app, { id: `chart-${key}`, key: storeKey, label: labels[key], onInput: update });
        const diameter = entry('diameter', 'diameter');
        const width = entry('width', 'width');
        const from = entry('from', 'chart.from');
        const to = entry('to', 'chart.to');
        const step = entry('step', 'chart.step');
        const tolerance = toleranceControl(app, 'chart', 'within');
        const info = el('div', { id: 'chart-info' });
        const problem = noticeView('chart-problem', 'problem');
        const rangeProblem = noticeView('chart-range-problem', 'problem');
        const offsets = table('chart-offsets', '');
        const packings = table('chart-packings', '');
        // A deep drawer's rows: only those in view are drawn.
        const packingRows = rowWindow(packings, (tr, cells) => {
            while (tr.cells.length > cells.length)
                tr.deleteCell(-1);
            cells.forEach((text, c) => showCell(tr.cells[c] ?? tr.insertCell(), text));
        });
        const offsetsWrap = el('div', { class: 'table-wrap' }, offsets);
        const packingsWrap = el('div', { class: 'table-wrap' }, packings,
            el('p', {}, el('a', { href: '#drawer', id: 'chart-open-drawer' }, tr('Web', 'Your drawer'))));
        const tables = el('div', { class: 'chart-columns' }, el('section', {}, offsetsWrap), el('section', {}, packingsWrap));
        host.append(
            el('div', { class: 'columns' },
                el('div', {},
                    el('div', { class: 'entries two' }, diameter.row, width.row),
                    unitChoice(app, 'chart-unit')),
                el('div', {},
                    el('fieldset', {}, el('legend', {}, tr('ShimChart', 'Packing for each offset')),
                        el('div', { class: 'range' }, from.row, to.row, step.row)),
                    tolerance.box)),
            problem.box,
            info,
            rangeProblem.box,
            tables,
        );
        app.listen(() => {
            for (const [e, key] of [[diameter, 'diameter'], [width, 'width'], [from, 'chart.from'], [to, 'chart.to'], [step, 'chart.step']] as const)
                e.input.value = app.entry(key);
            tolerance.refresh();
            update();
        });
        update();
    },
};
