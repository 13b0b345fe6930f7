// A length entry as a machinist types it at the machine: the numeric
// keypad, the language's decimal separator or '.', nothing else changed
// (an empty entry stays empty). Its text is saved on every keystroke and
// comes back as it was typed (with the separator of the language in use).

import type { App } from './app';
import { el } from './dom';
import { numberSeparators } from './i18n';

export interface DecimalEntry {
    row: HTMLElement;   // the label and the entry, to put on the page
    input: HTMLInputElement;
    // The text for the core: the language's decimal separator made '.'.
    value(): string;
}

// The entry's text as the core reads it ("12,7" in German is "12.7").
export function forCore(text: string): string {
    const { decimal } = numberSeparators();
    const trimmed = text.trim();
    return decimal === '.' ? trimmed : trimmed.split(decimal).join('.');
}

export function decimalEntry(
    app: App,
    options: {
        id: string;        // the input's id, stable for tests
        key: string;       // where its text is saved (App.entry)
        label: string;     // what a screen reader and the eye read
        onInput: () => void;
        hint?: string;     // a line under the label
        length?: boolean;  // false for an entry that is no length (an angle): not converted with the unit
    },
): DecimalEntry {
    const input = el('input', {
        id: options.id,
        type: 'text',
        inputmode: 'decimal',
        autocomplete: 'off',
        autocapitalize: 'off',
        spellcheck: 'false',
        enterkeyhint: 'next',
        class: 'entry',
    });
    const isLength = options.length !== false;
    input.value = isLength ? app.entry(options.key) : app.number(options.key);
    input.addEventListener('input', () => {
        if (isLength)
            app.setEntry(options.key, input.value);
        else
            app.setTypedNumber(options.key, input.value);
        options.onInput();
    });
    const hintId = `${options.id}-hint`;
    if (options.hint)
        input.setAttribute('aria-describedby', hintId);
    const row = el(
        'div',
        { class: 'field' },
        el('label', { for: options.id }, options.label),
        input,
        options.hint ? el('small', { id: hintId, class: 'hint' }, options.hint) : null,
    );
    return { row, input, value: () => forCore(input.value) };
}
