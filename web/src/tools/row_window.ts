// A long table drawn only where it is seen: a drawer of 2,000 blades is
// 2,000 rows in the chart's packings, and rewriting them all took each key
// in the chart some 180 ms. Past kDrawnWhole rows, the table holds the rows
// in view and a screen's worth either side, with an empty row above and
// below as tall as the rows left out, so the page scrolls as over the whole
// table; scrolling draws the rows come into view. Printing draws them all.

const kDrawnWhole = 200; // rows drawn at once whatever is seen
const kAround = 1; // screens drawn above and below the one in view

export interface RowWindow {
    // The rows to show, each a list of cells; `draw` writes a row's cells into its tr.
    show(rows: readonly (string | null)[][]): void;
}

export function rowWindow(
    table: HTMLTableElement,
    draw: (tr: HTMLTableRowElement, cells: readonly (string | null)[]) => void,
): RowWindow {
    const body = table.tBodies[0];
    let rows: readonly (string | null)[][] = [];
    let rowHeight = 0; // px, measured from a drawn row
    let drawn = { from: 0, to: 0, all: true };
    let printing = false;
    const spacer = (place: string) => {
        const tr = document.createElement('tr');
        tr.className = 'rows-left-out';
        tr.setAttribute('aria-hidden', 'true');
        tr.dataset.place = place;
        tr.appendChild(document.createElement('td'));
        return tr;
    };
    const above = spacer('above');
    const below = spacer('below');

    // The rows [from, to) in the body, the spacers standing for the rest;
    // rows already there are reused, so a key changes texts, not the table.
    const drawRange = (from: number, to: number, all: boolean) => {
        const wanted = to - from;
        if (all) {
            above.remove();
            below.remove();
        }
        const dataRows = [...body.rows].filter((tr) => tr !== above && tr !== below);
        for (let i = dataRows.length - 1; i >= wanted; --i)
            dataRows[i].remove();
        for (let i = 0; i < wanted; ++i) {
            const tr = dataRows[i] ?? body.appendChild(document.createElement('tr'));
            draw(tr, rows[from + i]);
        }
        if (!all) {
            const columns = rows[0]?.length ?? 1;
            for (const [tr, height] of [[above, from * rowHeight], [below, (rows.length - to) * rowHeight]] as const) {
                const td = tr.cells[0];
                td.colSpan = columns;
                td.style.height = `${height}px`; // the CSSOM, which the page's CSP allows
                tr.hidden = height === 0;
            }
            body.insertBefore(above, body.firstChild);
            body.appendChild(below);
        }
        drawn = { from, to, all };
    };

    // The rows in view, with `around` screens' worth either side.
    const inView = (around: number): [number, number] => {
        const screen = window.innerHeight;
        const top = body.getBoundingClientRect().top; // where row 0 is, the spacer above being first
        const first = Math.floor((-top - around * screen) / rowHeight);
        const last = Math.ceil((screen * (1 + around) - top) / rowHeight);
        return [Math.max(0, Math.min(rows.length, first)), Math.max(0, Math.min(rows.length, last))];
    };

    const redraw = () => {
        if (printing || rows.length <= kDrawnWhole) {
            drawRange(0, rows.length, true);
            return;
        }
        if (rowHeight === 0) {
            drawRange(0, Math.min(rows.length, 1), true);
            rowHeight = body.rows[0]?.getBoundingClientRect().height || 24;
        }
        const [from, to] = inView(kAround);
        drawRange(from, Math.max(from, to), false);
    };

    // Scrolled: drawn again only when the rows in view reach past those drawn.
    let scheduled = false;
    const listened: [string, () => void][] = [];
    const listen = (event: string, handler: () => void) => {
        listened.push([event, handler]);
        addEventListener(event, handler, { passive: true });
    };
    const connected = () => {
        if (table.isConnected)
            return true;
        for (const [event, handler] of listened)
            removeEventListener(event, handler);
        return false;
    };
    const onScroll = () => {
        if (!connected() || scheduled || drawn.all)
            return;
        scheduled = true;
        requestAnimationFrame(() => {
            scheduled = false;
            const [from, to] = inView(0);
            if (from < drawn.from || to > drawn.to)
                redraw();
        });
    };
    listen('scroll', onScroll);
    listen('resize', onScroll);
    listen('beforeprint', () => {
        printing = true;
        if (connected())
            redraw();
    });
    listen('afterprint', () => {
        printing = false;
        if (connected())
            redraw();
    });

    return {
        show(next) {
            rows = next;
            redraw();
        },
    };
}
