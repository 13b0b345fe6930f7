// How a tool mounts into the page. The shell (main.ts) lists the tools of
// tools.ts in its tool choice and mounts the one chosen into <main>: a
// heading, then whatever the tool builds. A language change mounts it
// again (its entries come back from storage); a change of the unit, the
// drawer or the tolerance calls what the tool gave App.listen.

import type { App } from './app';

export interface Tool {
    // The tool's name in the page's address (#chart) and the prefix of
    // its controls' ids (chart-diameter), stable for tests.
    id: string;
    // Its name in the tool choice and its heading, translated.
    title(): string;
    // Builds the tool into `host` (emptied first) and shows its answers.
    mount(host: HTMLElement, app: App): void;
}
