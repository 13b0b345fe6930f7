// Pieces every tool uses: the unit choice, a result, a warning, and the
// words for entries that are no length and for the core's errors.

import type { App, UnitIndex } from './app';
import type { Problems } from './core';
import { el, setText } from './dom';
import { numberSeparators, tr } from './i18n';

// The unit of every tool, as the calculator's choice: Inch or mm.
export function unitChoice(app: App, id: string): HTMLElement {
    const choice = (unit: UnitIndex, label: string) => {
        const radio = el('input', { type: 'radio', name: id, id: `${id}-${unit === 0 ? 'inch' : 'mm'}`, value: String(unit) });
        radio.checked = app.unit() === unit;
        radio.addEventListener('change', () => {
            if (radio.checked)
                app.setUnit(unit);
        });
        return el('label', { class: 'choice', for: radio.id }, radio, el('span', {}, label));
    };
    //: The calculator's unit choice: inch (the other choice is mm)
    return el(
        'fieldset',
        { class: 'units', id },
        el('legend', {}, tr('Form1', 'Units')),
        choice(0, tr('kestrova::ui::TForm1', 'Inch')),
        choice(1, 'mm'),
    );
}

// A result, large, read out when it changes.
export interface ResultView {
    box: HTMLElement;
    show(text: string): void;
    label(text: string): void;
}
export function resultView(id: string, label: string): ResultView {
    const output = el('output', { id, class: 'result-value', 'aria-live': 'polite', 'aria-atomic': 'true' });
    const labelId = `${id}-label`;
    output.setAttribute('aria-labelledby', labelId);
    const caption = el('span', { id: labelId, class: 'result-label' }, label);
    const box = el('div', { class: 'result' }, caption, output);
    const show = (text: string) => {
        setText(output, text);
        // A number never breaks inside: a long one is shown smaller to fit.
        const longest = Math.max(0, ...text.split(/\s+/).map((word) => word.length));
        output.classList.toggle('long', longest > 11);
    };
    return { box, show, label: (text) => setText(caption, text) };
}

// A warning or a problem, announced when it changes; hidden while empty.
// Marked by its sign and its words, not by colour alone.
export interface NoticeView {
    box: HTMLElement;
    show(lines: string[]): void;
}
export function noticeView(id: string, kind: 'warning' | 'problem'): NoticeView {
    const box = el('div', { id, class: `notice ${kind}`, role: kind === 'warning' ? 'alert' : 'status', hidden: true });
    return {
        box,
        show(lines) {
            const text = lines.join('\n');
            box.hidden = text === '';
            if (box.textContent === text)
                return;
            box.replaceChildren(...lines.map((line) => el('p', {}, line)));
        },
    };
}

// A message as the desktop shows it: a full stop added after a letter, a
// digit or a closing quote.
export function messageAsShown(message: string): string {
    const last = message[message.length - 1];
    return last !== undefined && last > '.' ? `${message}.` : message;
}

// What to say instead of an answer, or nothing when the answer is one:
// entries that are no length, named by their labels, and the core's
// arithmetic errors in the desktop's words. An empty entry says nothing.
export function problemLines(answer: Problems, labels: Record<string, string>): string[] | null {
    if (answer.bad) {
        return Object.entries(answer.bad).map(([name, why]) => {
            const label = labels[name] ?? name;
            return why === 'tooLong'
                ? tr('Web', '%1: at most %2.', label, `99999999999${numberSeparators().decimal}999`)
                : tr('Web', '%1: not a length. Type digits with one decimal separator, such as 12.7.', label);
        });
    }
    if (answer.error) {
        if (answer.error === 'conversion')
            return [messageAsShown(tr('ErrorBox', "'%1' is not a valid floating point value", answer.text ?? ''))];
        const sources: Record<string, string> = {
            invalid: 'Invalid floating point operation',
            divide: 'Floating point division by zero',
            overflow: 'Floating point overflow',
        };
        const source = sources[answer.error];
        return [messageAsShown(source ? tr('ErrorBox', source) : tr('ErrorBox', 'Unknown error'))];
    }
    if (answer.empty)
        return [];
    return null;
}
