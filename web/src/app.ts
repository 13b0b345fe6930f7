// What the tools share: the core, the unit, the entries that mean the same
// in every tool (the part's diameter, the jaw width), the drawer and the
// tolerance of its stacks. Every change is saved at once and told to the
// tool on the page.

import type { Core } from './core';
import { numberSeparators } from './i18n';
import { Searches } from './searches';
import { load, save } from './storage';

export type UnitIndex = 0 | 1; // 0 inch, 1 mm: the desktop's unit choice

// An entry as kept: the text typed, the decimal separator of the language
// it was typed in and, for a length, the unit. A plain text (kept by an
// earlier version, or put in by a tool) is of the unit and language in use.
interface KeptText { text: string; decimal: string; unit: UnitIndex }

function keptText(stored: string | null, unit: UnitIndex): KeptText {
    const plain = { text: stored ?? '', decimal: numberSeparators().decimal, unit };
    if (stored === null || !stored.startsWith('{'))
        return plain;
    try {
        const kept = JSON.parse(stored) as Partial<KeptText>;
        if (typeof kept.text !== 'string')
            return plain;
        return {
            text: kept.text,
            decimal: typeof kept.decimal === 'string' ? kept.decimal : plain.decimal,
            unit: kept.unit === 0 || kept.unit === 1 ? kept.unit : unit,
        };
    } catch {
        return plain;
    }
}

// A number's text written with another decimal separator; a '.' is read as
// a separator in every language, as the entries take it.
function inSeparator(text: string, from: string, to: string): string {
    if (from === to)
        return text;
    const withPoint = from === '.' ? text : text.split(from).join('.');
    return to === '.' ? withPoint : withPoint.split('.').join(to);
}

export class App {
    private listeners: (() => void)[] = [];

    // The stack searches, worked out off the page's thread where it can.
    searches: Searches;

    constructor(public core: Core) {
        this.searches = new Searches(core);
    }

    // The core once it has loaded, in place of the stand-in the page starts
    // with; the tool on the page answers again with it.
    useCore(core: Core) {
        this.core = core;
        this.searches = new Searches(core);
        this.changed();
    }

    // The unit every tool works in; mm until the user chooses.
    unit(): UnitIndex {
        return load('unit') === '0' ? 0 : 1;
    }
    // Switching the unit rewrites no entry: each keeps the text typed and
    // the unit it was typed in, and is shown converted while the unit
    // differs (as the desktop's remembered entries are), so a round trip
    // through the other unit gives back exactly what was typed.
    setUnit(unit: UnitIndex) {
        if (unit === this.unit())
            return;
        save('unit', String(unit));
        this.changed();
    }

    // A length entry's text under its key ("diameter", "chart.from"), as
    // the page shows it now: as typed, in the language's separator, and
    // converted when the unit is not the one it was typed in.
    entry(key: string): string {
        const kept = keptText(load(`entry.${key}`), this.unit());
        const shown = inSeparator(kept.text, kept.decimal, this.separators().decimal);
        if (kept.unit === this.unit() || shown.trim() === '')
            return shown;
        const typed = inSeparator(kept.text, kept.decimal, '.').trim();
        const converted = this.core.call<{ text: string }>('kestrova_convert', typed, this.unit()).text;
        return converted === typed ? shown : inSeparator(converted, '.', this.separators().decimal);
    }
    // What the user typed, in the unit and the language of the moment.
    setEntry(key: string, text: string) {
        save(`entry.${key}`, JSON.stringify({ text, decimal: this.separators().decimal, unit: this.unit() }));
    }

    // Any other entry's text (an angle, a count): never converted; a number
    // typed in one language is shown with the separator of the one in use.
    number(key: string): string {
        const kept = keptText(load(`number.${key}`), this.unit());
        return inSeparator(kept.text, kept.decimal, this.separators().decimal);
    }
    setNumber(key: string, text: string) {
        save(`number.${key}`, text);
    }
    // A number typed in a decimal entry, kept with its language's separator.
    setTypedNumber(key: string, text: string) {
        save(`number.${key}`, JSON.stringify({ text, decimal: this.separators().decimal }));
    }

    separators() {
        return numberSeparators();
    }

    // The drawer as the desktop stores its shim stock: "mm:0.050;x2;0.100".
    // A first visit finds the chart's starting feeler set in the unit.
    drawer(): string {
        const stored = load('drawer');
        if (stored !== null)
            return stored;
        return this.core.call<{ sets: { stored: string }[] }>('kestrova_drawer_sets', this.unit()).sets[0].stored;
    }
    setDrawer(stored: string) {
        save('drawer', stored);
        this.changed();
    }

    // The tolerance of a stack: its entry's text (empty: the nearest stack)
    // and its own unit, whatever the tools' unit; `chosen` once the user has
    // typed a tolerance or picked its unit (until then it shows the tools').
    tolerance(): { text: string; unit: UnitIndex; chosen: boolean } {
        const unit = load('tolerance.unit');
        return { text: load('tolerance') ?? '', unit: unit === '0' ? 0 : 1, chosen: unit !== null };
    }
    setTolerance(text: string, unit: UnitIndex) {
        save('tolerance', text);
        save('tolerance.unit', String(unit));
        this.changed();
    }

    // Called after the unit, the drawer or the tolerance changes; the shell
    // drops the listeners when it puts another tool on the page.
    listen(listener: () => void) {
        this.listeners.push(listener);
    }
    dropListeners() {
        this.listeners = [];
    }
    private changed() {
        for (const listener of this.listeners)
            listener();
    }
}
