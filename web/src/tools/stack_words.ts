// A stack as the desktop's windows word it (src/ui/stack_text.cpp), shared
// by the chart and the stacks tool.

import type { App } from '../app';
import { tr } from '../i18n';

export interface StackAnswer {
    groups: { blade: string; times: number }[];
    blades: number;
    total: string;
    exact: boolean;
    over: boolean;
    off?: string;
    lessThan?: string;
    noneWithin?: string;
    misses?: true;
}

// "0.500mm + 0.050mm × 2 = 0.600mm"; "none = 0.000mm".
export function stackLine(stack: StackAnswer): string {
    const blades = stack.groups.map((g) =>
        g.times === 1 ? g.blade : tr('StackText', '%1 \u00d7 %2', g.blade, g.times));
    return `${blades.length === 0 ? tr('StackText', 'none') : blades.join(' + ')} = ${stack.total}`;
}

// How far the stack is from its shim: "0.012mm", or "less than 0.001mm".
export function stackOffBy(stack: StackAnswer): string {
    return stack.lessThan !== undefined ? tr('StackText', 'less than %1', stack.lessThan) : stack.off ?? '';
}

// "exact", "0.002mm over", "less than 0.001mm under, none within 0.010mm".
export function stackDistance(stack: StackAnswer): string {
    if (stack.exact)
        return tr('StackText', 'exact');
    const by = stackOffBy(stack);
    const text = tr('StackText', stack.over ? '%1 over' : '%1 under', by);
    return stack.noneWithin !== undefined ? tr('StackText', '%1, none within %2', text, stack.noneWithin) : text;
}

// How the stacks are chosen, with the tolerance written as entered.
export function stackChoiceLine(app: App): string {
    const { text, unit } = app.tolerance();
    if (text.trim() === '')
        return tr('StackText', 'Each stack is the nearest its shim the stock makes.');
    return tr('StackText', 'Each stack is the fewest blades within %1 of its shim, or the nearest where none is.',
        `${text.trim()}${unit === 0 ? '"' : 'mm'}`);
}
