// What the tools share: the core, the unit, the entries that mean the same
// in every tool (the part's diameter, the jaw width), the drawer and the
// tolerance of its stacks. Every change is saved at once and told to the
// tool on the page.

import type { Core } from './core';
import { forCore } from './entry';
import { numberSeparators } from './i18n';
import { Searches } from './searches';
import { keysStartingWith, load, save } from './storage';

export type UnitIndex = 0 | 1; // 0 inch, 1 mm: the desktop's unit choice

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
    // Switching the unit converts every length entry of every tool, as the
    // desktop's calculator converts its entries; a text that is no length
    // stays as it is.
    setUnit(unit: UnitIndex) {
        if (unit === this.unit())
            return;
        for (const key of keysStartingWith('entry.')) {
            const text = load(key) ?? '';
            if (text.trim() === '')
                continue;
            const { decimal } = this.separators();
            const converted = this.core.call<{ text: string }>('kestrova_convert', forCore(text), unit).text;
            if (converted !== forCore(text))
                save(key, decimal === '.' ? converted : converted.replace('.', decimal));
        }
        save('unit', String(unit));
        this.changed();
    }

    // A length entry's text as typed, under its key ("diameter",
    // "chart.from"); lengths are converted when the unit is switched.
    entry(key: string): string {
        return load(`entry.${key}`) ?? '';
    }
    setEntry(key: string, text: string) {
        save(`entry.${key}`, text);
    }

    // Any other entry's text (an angle): never converted.
    number(key: string): string {
        return load(`number.${key}`) ?? '';
    }
    setNumber(key: string, text: string) {
        save(`number.${key}`, text);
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
