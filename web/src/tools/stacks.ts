// Stacks: the blades from the drawer that make up a thickness, the
// nearest or the fewest within the tolerance.

import type { Problems } from '../core';
import { el, setText } from '../dom';
import { decimalEntry } from '../entry';
import { tr, trn } from '../i18n';
import type { Tool } from '../tool';
import { noticeView, problemLines, resultView, unitChoice } from '../widgets';
import type { StackAnswer } from './stack_words';
import { stackChoiceLine, stackLine, stackOffBy } from './stack_words';
import { stackMissLine } from './stack_miss';
import { toleranceControl, toleranceForCore } from './dial_stacks';

interface Answer extends Problems {
    stack?: StackAnswer;
    wanted?: string; // the thickness searched for, as shown
    tooDeep?: true;
}

const kDial = 'kestrova::ui::TDialCorrection';

// How far the stack is from the thickness searched for, that thickness
// shown as the command line shows it ("kestrova-cli stack"): typed as
// 3.0005, "The stack is 0.001mm under the 3.001mm wanted.", so that the
// figures shown add up.
export function stackFromWanted(stack: StackAnswer, wanted: string): string {
    let text = stack.exact
        ? tr(kDial, 'The stack is exactly the %1 wanted', wanted)
        : tr(kDial, stack.over ? 'The stack is %1 over the %2 wanted' : 'The stack is %1 under the %2 wanted', stackOffBy(stack), wanted);
    if (stack.noneWithin !== undefined)
        text += tr(kDial, '; no stack is within %1 of it, this is the nearest', stack.noneWithin);
    return `${text}.`;
}

export const stacks: Tool = {
    id: 'stacks',
    title: () => tr('Web', 'Stacks of blades'),
    mount(host, app) {
        const labels = {
            thickness: tr('Web', 'Thickness wanted'),
            within: tr('kestrova::ui::StackToleranceChoice', 'Stacks within'),
        };
        const update = () => {
            const answer = app.core.call<Answer>(
                'kestrova_stack', thickness.value(), app.unit(), app.drawer(), ...toleranceForCore(app));
            result.show(answer.stack ? stackLine(answer.stack) : answer.tooDeep ? tr('ChartPage', 'too many blades to search') : '');
            result.label(tr('ChartPage', 'Stack (%1)', app.unit() === 0 ? tr('Unit', 'inch') : 'mm'));
            setText(distance, answer.stack ? stackFromWanted(answer.stack, answer.wanted ?? '') : '');
            setText(miss, answer.stack ? stackMissLine(answer.stack.misses, stackOffBy(answer.stack)) : '');
            miss.hidden = miss.textContent === '';
            setText(choice, stackChoiceLine(app));
            const count = app.core.call<{ count: number }>('kestrova_drawer', app.drawer(), app.unit()).count;
            setText(drawerLine, trn('Web', 'From your drawer of %n blade(s).', count));
            problem.show(problemLines(answer, labels) ?? []);
        };
        const thickness = decimalEntry(app, { id: 'stacks-thickness', key: 'stack.thickness', label: labels.thickness, onInput: update });
        const result = resultView('stacks-result', tr('ChartPage', 'Stack (%1)', app.unit() === 0 ? tr('Unit', 'inch') : 'mm'));
        result.box.querySelector('output')!.classList.add('stack-line');
        const distance = el('p', { id: 'stacks-distance', 'aria-live': 'polite' });
        const miss = el('p', { id: 'stacks-miss', class: 'stack-miss', 'aria-live': 'polite', hidden: true });
        const choice = el('p', { id: 'stacks-choice', class: 'hint' });
        const drawerLine = el('span', { id: 'stacks-drawer' });
        const problem = noticeView('stacks-problem', 'problem');
        const tolerance = toleranceControl(app, 'stacks', 'within');
        host.append(
            thickness.row,
            result.box,
            miss,
            distance,
            problem.box,
            unitChoice(app, 'stacks-unit'),
            tolerance.box,
            choice,
            el('p', {}, drawerLine, ' ', el('a', { href: '#drawer', id: 'stacks-open-drawer' }, tr('Web', 'Your drawer'))),
        );
        app.listen(() => {
            thickness.input.value = app.entry('stack.thickness');
            tolerance.refresh();
            update();
        });
        update();
    },
};
