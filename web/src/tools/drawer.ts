// The drawer: the blades the user holds, each with how many; started from
// a common set, added to and taken from, and copied out or pasted in as
// the desktop keeps its stock ("mm:0.050;x2;0.100"), so a drawer moves
// between the phone and the PC. A paste that does not read is refused
// with the reason and the drawer stays as it was.

import { el, fill, setText } from '../dom';
import { decimalEntry } from '../entry';
import { tr, trn } from '../i18n';
import type { Tool } from '../tool';
import { noticeView, unitChoice } from '../widgets';

interface Blade { blade: string; thickness: string; unit: 0 | 1; held: number }
interface Drawer { blades: Blade[]; count: number; stored: string }
interface CommonSet { count: number; thinnest: string; thickest: string; stored: string }
interface Changed {
    stored?: string; problem?: 'noThickness' | 'notACount' | 'tooMany' | 'heldAlready' | 'full';
    blade?: string; held?: number; most?: string;
}
interface Pasted { stored?: string; refused?: 'notStock' | 'notLength' | 'twice' | 'held' | 'full'; item?: string }

const kSetNames = [
    'The first feeler set: %n blade(s), %1 to %2',
    'Metric feeler set: %n blade(s), %1 to %2',
    'Inch feeler set: %n blade(s), %1 to %2',
    'Metric gauge blocks: %n piece(s), %1 to %2',
];

function setName(index: number, set: CommonSet): string {
    return trn('kestrova::ui::TShimChart', kSetNames[index], set.count, set.thinnest, set.thickest);
}

function refusal(pasted: Pasted): string {
    const item = pasted.item ?? '';
    switch (pasted.refused) {
    case 'notStock': return tr('Web', 'This is not a drawer: it starts with mm: or inch:, as in mm:0.050;x2;0.100.');
    case 'twice': return tr('Web', '%1 is listed twice.', item);
    case 'held': return tr('Web', '"%1" is not a count: x and a whole number from 1 to 999, straight after a blade.', item);
    case 'full': return tr('Web', 'More blades than a drawer holds.');
    default: return tr('Web', '"%1" is not a thickness: digits with at most one \'.\', more than 0.', item);
    }
}

// Why a change to a blade's count was refused.
function countRefusal(next: Changed): string {
    switch (next.problem) {
    case 'heldAlready':
        return tr('kestrova::ui::TShimChart', 'The stock holds %1 \u00d7 %2 already.', next.blade ?? '', next.held ?? 1);
    case 'full':
        return tr('kestrova::ui::TShimChart', 'The stock holds %1 different shims, as many as a chart lists: remove one first.', next.most ?? '');
    case 'notACount':
        return tr('Web', 'How many: a whole number from 1 to %1.', next.most ?? '');
    case 'tooMany':
        return next.blade === undefined
            ? tr('Web', 'How many: a whole number from 1 to %1.', next.most ?? '')
            : tr('kestrova::ui::TShimChart', 'That would make %1 \u00d7 %2: a stock holds at most %3 of one shim.', next.blade, next.held ?? 0, next.most ?? '');
    default:
        return tr('kestrova::ui::TShimChart', "Give the shim's thickness, more than 0, to add it.");
    }
}

export const drawer: Tool = {
    id: 'drawer',
    title: () => tr('Web', 'Your drawer'),
    mount(host, app) {
        const list = el('ul', { class: 'drawer-list', id: 'drawer-blades', 'aria-labelledby': 'drawer-summary' });
        const summary = el('h3', { id: 'drawer-summary' });
        const stockProblem = noticeView('drawer-problem', 'problem');
        // What the last change did, or why it was refused: one message at a
        // time, the latest, wherever it is shown.
        const changed = el('p', { id: 'drawer-changed', role: 'status' });
        const copied = el('p', { id: 'drawer-copied', 'aria-live': 'polite' });
        const pasteProblem = noticeView('drawer-paste-problem', 'problem');
        const pasted = el('p', { id: 'drawer-pasted', 'aria-live': 'polite' });
        const tell = (where: 'stock' | 'changed' | 'copied' | 'paste' | 'pasted', lines: string[]) => {
            stockProblem.show(where === 'stock' ? lines : []);
            setText(changed, where === 'changed' ? lines.join(' ') : '');
            setText(copied, where === 'copied' ? lines.join(' ') : '');
            pasteProblem.show(where === 'paste' ? lines : []);
            setText(pasted, where === 'pasted' ? lines.join(' ') : '');
        };
        const show = () => {
            const now = app.core.call<Drawer>('kestrova_drawer', app.drawer(), app.unit());
            setText(summary, trn('Web', 'Your drawer: %n blade(s)', now.count));
            fill(list, ...now.blades.map((blade, index) => {
                const text = blade.held === 1 ? blade.blade : tr('StackText', '%1 \u00d7 %2', blade.blade, blade.held);
                const remove = el('button', {
                    type: 'button', class: 'secondary', id: `drawer-remove-${index}`,
                    'aria-label': tr('Web', 'Remove %1', text),
                }, tr('ShimChart', 'Remove'));
                remove.addEventListener('click', () => {
                    const next = app.core.call<Changed>('kestrova_drawer_remove', app.drawer(), index, app.unit());
                    app.setDrawer(next.stored!);
                    tell('changed', []);
                    // The focus stays in the list, on the blade that took its place.
                    (document.getElementById(`drawer-remove-${index}`) ?? document.getElementById(`drawer-remove-${index - 1}`) ?? document.getElementById('drawer-thickness'))?.focus();
                });
                return el('li', {}, el('span', {}, text), remove);
            }));
            // The drawer as stored: a pasted one as it was pasted.
            copyText.value = app.drawer();
        };

        // Adding: the blade typed is of the tools' unit, as many as given.
        const thickness = decimalEntry(app, {
            id: 'drawer-thickness', key: 'drawer.thickness',
            label: tr('ShimChart', 'Shim thickness to add'), onInput: () => tell('stock', []),
        });
        const held = el('input', { id: 'drawer-held', type: 'text', inputmode: 'numeric', autocomplete: 'off', enterkeyhint: 'done', class: 'entry' });
        held.value = app.number('drawer.held') || '1';
        held.addEventListener('input', () => { app.setNumber('drawer.held', held.value); tell('stock', []); });
        // Add puts as many again in the drawer; Set count says how many it
        // holds. A count that is no whole number, or more than a drawer
        // holds of one blade, is refused with the reason.
        const change = (how: 'kestrova_drawer_add' | 'kestrova_drawer_set') => {
            const next = app.core.call<Changed>(how, app.drawer(), thickness.value(), app.unit(), held.value);
            if (next.stored === undefined) {
                tell('stock', [countRefusal(next)]);
                return;
            }
            app.setDrawer(next.stored);
            tell('changed', [tr('Web', 'The stock holds %1 \u00d7 %2 now.', next.blade ?? '', next.held ?? 1)]);
        };
        const add = el('button', { type: 'button', id: 'drawer-add' }, tr('ShimChart', 'Add'));
        add.addEventListener('click', () => change('kestrova_drawer_add'));
        const setCount = el('button', { type: 'button', id: 'drawer-set-count', class: 'secondary' }, tr('Web', 'Set the count'));
        setCount.addEventListener('click', () => change('kestrova_drawer_set'));
        // Enter in the thickness or the count adds, as on the desktop.
        for (const entry of [thickness.input, held])
            entry.addEventListener('keydown', (event) => {
                if (event.key === 'Enter' && !event.isComposing) {
                    event.preventDefault();
                    change('kestrova_drawer_add');
                }
            });

        // Starting from a common set: asked first when the drawer holds anything.
        let sets: CommonSet[] = [];
        const setChoice = el('select', { id: 'drawer-set' });
        // A set's name is longer than a phone's choice is wide: written out
        // whole under it (the choice itself speaks it to a screen reader).
        const setShown = el('p', { id: 'drawer-set-name', class: 'hint set-name', 'aria-hidden': 'true' });
        const showSet = () => {
            const set = sets[Number(setChoice.value)];
            setText(setShown, set ? setName(Number(setChoice.value), set) : '');
        };
        setChoice.addEventListener('change', showSet);
        // The first feeler set is of the tools' unit: listed again when it changes.
        const listSets = () => {
            sets = app.core.call<{ sets: CommonSet[] }>('kestrova_drawer_sets', app.unit()).sets;
            const chosen = setChoice.value || '0';
            fill(setChoice, ...sets.map((set, index) => el('option', { value: String(index) }, setName(index, set))));
            setChoice.value = chosen;
            showSet();
        };
        listSets();
        const start = el('button', { type: 'button', id: 'drawer-start', class: 'secondary' }, tr('kestrova::ui::TShimChart', 'Start from a set'));
        const confirm = el('div', { id: 'drawer-confirm', class: 'notice warning', role: 'alert', hidden: true });
        start.addEventListener('click', () => {
            const set = sets[Number(setChoice.value)];
            const now = app.core.call<Drawer>('kestrova_drawer', app.drawer(), app.unit());
            if (now.stored === set.stored)
                return;
            if (now.count === 0) {
                app.setDrawer(set.stored);
                return;
            }
            const yes = el('button', { type: 'button', id: 'drawer-confirm-yes' }, tr('Web', 'Replace'));
            const no = el('button', { type: 'button', id: 'drawer-confirm-no', class: 'secondary' }, tr('Web', 'Keep my drawer'));
            const close = () => { confirm.hidden = true; confirm.replaceChildren(); start.focus(); };
            // Escape answers the question as Keep my drawer does.
            confirm.onkeydown = (event) => {
                if (event.key === 'Escape') {
                    event.preventDefault();
                    close();
                }
            };
            yes.addEventListener('click', () => { app.setDrawer(set.stored); close(); });
            no.addEventListener('click', close);
            fill(confirm,
                ...trn('kestrova::ui::TShimChart', 'Replace your stock of %n blade(s) with this set?\n%1', now.count, setName(Number(setChoice.value), set))
                    .split('\n').map((line) => el('p', {}, line)),
                el('div', { class: 'buttons' }, yes, no));
            confirm.hidden = false;
            no.focus();
        });

        // Copying out and pasting in, as the desktop stores its stock.
        const copyText = el('textarea', { id: 'drawer-copy-text', readonly: true, rows: '3' });
        const copy = el('button', { type: 'button', id: 'drawer-copy', class: 'secondary' }, tr('ShimChart', 'Copy'));
        copy.addEventListener('click', async () => {
            copyText.select();
            try {
                await navigator.clipboard.writeText(copyText.value);
                tell('copied', [tr('Web', 'Copied.')]);
            } catch {
                tell('copied', [tr('Web', 'Selected: copy it with the menu or Ctrl+C.')]);
            }
        });
        const pasteText = el('textarea', { id: 'drawer-paste-text', rows: '3', spellcheck: 'false', autocapitalize: 'off' });
        pasteText.value = app.number('drawer.paste');
        pasteText.addEventListener('input', () => { app.setNumber('drawer.paste', pasteText.value); tell('paste', []); });
        const paste = el('button', { type: 'button', id: 'drawer-paste' }, tr('Web', 'Use this drawer'));
        paste.addEventListener('click', () => {
            const read = app.core.call<Pasted>('kestrova_drawer_paste', pasteText.value);
            if (read.stored === undefined) {
                tell('paste', [refusal(read), tr('Web', 'Your drawer is as it was.')]);
                return;
            }
            app.setDrawer(read.stored);
            tell('pasted', [tr('Web', 'The drawer pasted is yours now.')]);
        });

        // What changes the drawer first, then its blades: a keyboard reaches
        // Add without passing a hundred Remove buttons.
        host.append(
            el('div', { class: 'columns' },
                el('section', {},
                    unitChoice(app, 'drawer-unit'),
                    el('div', { class: 'add' },
                        thickness.row,
                        el('div', { class: 'field' }, el('label', { for: held.id }, tr('ShimChart', 'How many of the shim')), held)),
                    el('div', { class: 'buttons' }, add, setCount),
                    stockProblem.box,
                    changed,
                    el('div', { class: 'field' },
                        el('label', { for: setChoice.id }, tr('ShimChart', 'Start the stock from a common set')), setChoice, setShown),
                    el('div', { class: 'buttons' }, start),
                    confirm,
                    el('h3', {}, tr('Web', 'Copy out, paste in')),
                    el('div', { class: 'field' }, el('label', { for: copyText.id }, tr('Web', 'Your drawer as text, for Kestrova on another device')), copyText),
                    el('div', { class: 'buttons' }, copy),
                    copied,
                    el('div', { class: 'field' }, el('label', { for: pasteText.id }, tr('Web', 'A drawer to paste in')), pasteText),
                    el('div', { class: 'buttons' }, paste),
                    pasteProblem.box,
                    pasted),
                el('section', { 'aria-labelledby': 'drawer-summary' }, summary, list)),
        );
        app.listen(() => {
            thickness.input.value = app.entry('drawer.thickness');
            listSets();
            show();
        });
        show();
    },
};
