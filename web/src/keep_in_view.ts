// While an entry is typed in, its answer and the answer's warning stay in
// view: on a phone the keyboard covers the lower half of the screen, where
// the fall-through warning under the answer would go unseen. After each
// key (and when the keyboard opens or closes, which resizes the visual
// viewport) the page scrolls just enough to bring the answer's lowest line
// above the keyboard, never so far that the entry itself leaves the view.

const kMargin = 8; // px between the answer and the keyboard

// The answers of the tool in `body`: its first result and any notice shown.
function answers(body: HTMLElement): HTMLElement[] {
    const shown = (element: HTMLElement) => !element.hidden && element.getClientRects().length > 0;
    const first = body.querySelector<HTMLElement>('.result');
    const notices = [...body.querySelectorAll<HTMLElement>('.notice, .stack-miss')].filter(shown);
    return [...(first && shown(first) ? [first] : []), ...notices];
}

function bringIntoView(body: HTMLElement, entry: HTMLElement) {
    const view = window.visualViewport;
    const top = view ? view.offsetTop : 0;
    const bottom = top + (view ? view.height : window.innerHeight);
    const shown = answers(body);
    if (shown.length === 0)
        return;
    const lowest = Math.max(...shown.map((element) => element.getBoundingClientRect().bottom));
    const entryTop = entry.getBoundingClientRect().top;
    const wanted = lowest + kMargin - bottom;
    const room = entryTop - kMargin - top; // how far the entry can go up and stay in view
    const by = Math.min(wanted, room);
    if (by > 0)
        window.scrollBy({ top: by, behavior: 'instant' as ScrollBehavior });
}

// Keeps the answers of the tool mounted in `body` in view while its entries are typed in.
export function keepAnswersInView(body: HTMLElement): void {
    const typing = () => {
        const entry = document.activeElement;
        return entry instanceof HTMLInputElement && body.contains(entry) ? entry : null;
    };
    const follow = () => {
        const entry = typing();
        if (entry)
            requestAnimationFrame(() => {
                if (body.isConnected)
                    bringIntoView(body, entry);
            });
    };
    body.addEventListener('input', follow);
    body.addEventListener('focusin', follow);
    const resized = () => {
        if (body.isConnected)
            follow();
        else
            window.visualViewport?.removeEventListener('resize', resized); // another tool is on the page
    };
    window.visualViewport?.addEventListener('resize', resized);
}
