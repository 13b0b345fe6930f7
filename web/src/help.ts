// Each tool's way into the guide: a Help link beside its heading to its
// page (and section) of the guide, in the page's language where the guide
// has that page, else in English. The guide is not part of the first load;
// once the page runs in a language, the service worker is asked to keep
// that language's guide for offline use (sw.js).

import { el } from './dom';
import { language, tr } from './i18n';
import { save } from './storage';
import type { Tool } from './tool';

// The pages each language's guide has; set by build.mjs.
declare const KESTROVA_GUIDE: Record<string, string[]>;

// Each tool's page, and section after '#' (the English heading's id, which
// names it in every language).
export const kHelpPages: Record<string, string> = {
    calculator: 'calculator',
    offset: 'offset-from-packing',
    chart: 'shim-chart',
    dial: 'dial-correction',
    anyjaw: 'shims-on-any-jaw',
    stacks: 'stacks',
    drawer: 'stacks#how-many-of-each-blade',
};

function guideHas(code: string, page: string): boolean {
    return KESTROVA_GUIDE[code]?.includes(page) ?? false;
}

// The address of a tool's page in the language `code`, or null when the
// guide has no page for it.
export function helpAddress(toolId: string, code: string): string | null {
    const [page, section] = (kHelpPages[toolId] ?? '').split('#');
    const shown = guideHas(code, page) ? code : 'en';
    if (!guideHas(shown, page))
        return null;
    return `guide/${shown}/${page}.html${section ? `#${section}` : ''}`;
}

const kept = new Set<string>();
function keepGuideFor(code: string) {
    const shown = KESTROVA_GUIDE[code] ? code : 'en';
    if (kept.has(shown) || !('serviceWorker' in navigator))
        return;
    kept.add(shown);
    whenIdle(() => navigator.serviceWorker.ready
        .then((registration) => registration.active?.postMessage({ keepGuide: shown }))
        .catch(() => kept.delete(shown)));
}

// Once the page has loaded and has nothing else to do: the guide's files
// never compete with the first answer.
function whenIdle(work: () => void) {
    const idle = () => ('requestIdleCallback' in window ? requestIdleCallback(() => work(), { timeout: 5000 }) : setTimeout(work, 1000));
    if (document.readyState === 'complete')
        idle();
    else
        window.addEventListener('load', idle, { once: true });
}

// The tool's heading with its Help link beside it.
export function headingWithHelp(heading: HTMLElement, tool: Tool): HTMLElement {
    const address = helpAddress(tool.id, language());
    if (address === null)
        return heading;
    const link = el('a', {
        class: 'help-link',
        id: `${tool.id}-help`,
        href: address,
        'aria-label': tr('Web', 'Help on %1', tool.title()),
    }, tr('Web', 'Help'));
    // The guide's way back names the tool (guide/back.js).
    link.addEventListener('click', () => save('guide.from', tool.title()));
    keepGuideFor(language());
    return el('div', { class: 'tool-heading' }, heading, link);
}
