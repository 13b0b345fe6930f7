// The stacks' tolerance as every tool with stacks shows it (the chart,
// stacks, the dial, any jaw): "Stacks within" an entry, in a unit of its
// own (the tools' unit to start with). Empty, each stack is the nearest
// its shim; a tolerance, the fewest blades within it. Shared by every tool
// through the App, saved on every change.

import type { App, UnitIndex } from '../app';
import { el } from '../dom';
import { forCore } from '../entry';
import { tr } from '../i18n';

const kContext = 'kestrova::ui::StackToleranceChoice';

export interface ToleranceControl {
    box: HTMLElement;
    // Put back what the App holds (after a change elsewhere).
    refresh(): void;
}

// Its entry's id is `<idPrefix>-<name>`, its unit's `<idPrefix>-<name>-unit`.
export function toleranceControl(app: App, idPrefix: string, name = 'tolerance'): ToleranceControl {
    const entryId = `${idPrefix}-${name}`;
    const unitId = `${idPrefix}-${name}-unit`;
    const input = el('input', {
        id: entryId,
        type: 'text',
        inputmode: 'decimal',
        autocomplete: 'off',
        autocapitalize: 'off',
        spellcheck: 'false',
        enterkeyhint: 'next',
        class: 'entry',
        'aria-describedby': `${entryId}-hint`,
    });
    const unit = el('select', { id: unitId });
    unit.append(el('option', { value: '0' }, tr('Unit', 'inch')), el('option', { value: '1' }, 'mm'));
    const refresh = () => {
        const kept = app.tolerance();
        // Only when it differs: setting the same text would move the caret.
        if (input.value !== kept.text)
            input.value = kept.text;
        // The unit the user picked stays, with or without a tolerance typed.
        unit.value = String(kept.chosen ? kept.unit : app.unit());
    };
    refresh();
    const changed = () => app.setTolerance(input.value, Number(unit.value) as UnitIndex);
    input.addEventListener('input', changed);
    unit.addEventListener('change', changed);
    const box = el(
        'div',
        { class: 'tolerance' },
        el(
            'div',
            { class: 'field' },
            el('label', { for: entryId }, tr(kContext, 'Stacks within')),
            input,
            el('small', { id: `${entryId}-hint`, class: 'hint' }, tr('Web', 'Empty: the nearest stack.')),
        ),
        el('div', { class: 'field' }, el('label', { for: unitId }, tr(kContext, 'Unit of the tolerance')), unit),
    );
    return { box, refresh };
}

// The tolerance for the core: its text ('.' for the decimal separator)
// and its unit.
export function toleranceForCore(app: App): [string, number] {
    const kept = app.tolerance();
    return [forCore(kept.text), kept.unit];
}
