// A stack that misses its shim (the core's "misses": past the tolerance,
// or past a thousandth with none), said as plainly as the stack is shown,
// in the desktop's words (src/ui/stack_text.cpp). `by` is how far off, as
// the stack's distance shows it ("0.700mm", "less than 0.001mm").

import { tr } from '../i18n';

// "⚠ The stack misses by 0.700mm: the nearest the drawer holds"; '' where it answers.
export function stackMissLine(misses: boolean | undefined, by: string): string {
    return misses ? tr('StackText', '\u26a0 The stack misses by %1: the nearest the drawer holds', by) : '';
}

// After a chart's stack: "⚠ misses by 0.700mm"; '' where it answers.
export function stackMissMark(misses: boolean | undefined, by: string): string {
    return misses ? tr('StackText', '\u26a0 misses by %1', by) : '';
}
