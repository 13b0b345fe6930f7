// The page's shell: loads the core and the language, lists the tools,
// mounts the one chosen, and registers the service worker that keeps the
// page for use offline.

import { App } from './app';
import { loadCore, type Core } from './core';
import { el, fill } from './dom';
import { afterPaint } from './later';
import { headingWithHelp } from './help';
import { chooseLanguage, language, languages, numberSeparators, storedLanguage, tr, useLanguage } from './i18n';
import { keepAnswersInView } from './keep_in_view';
import { load, probeStorage, save, whenStorageFails } from './storage';
import type { Tool } from './tool';
import { tools } from './tools';

const kStartTool = tools[0].id;

// The tools whose words and entries go on the page before the core has
// loaded (their only calls answer "empty" until then); the others show
// their title and wait for it.
const kPaintedBeforeCore = new Set(['calculator', 'offset']);
const waitingCore: Core = {
    call: <Answer>() => ({ empty: true }) as Answer,
    setFormat: () => undefined,
};

function toolNamed(id: string | null): Tool {
    return tools.find((t) => t.id === id) ?? tools.find((t) => t.id === kStartTool)!;
}

function showStorageNotice() {
    const notice = document.getElementById('storage-notice')!;
    notice.textContent = tr('Web', 'This browser does not keep what you enter here (its storage is full or turned off): it is lost when the page closes. The answers are not affected.');
    notice.hidden = false;
}

// The tool choice and the language choice, in the page's language.
function buildHeader(app: App, current: Tool) {
    const toolChoice = el('select', { id: 'tool-choice' });
    for (const tool of tools)
        toolChoice.append(el('option', { value: tool.id, selected: tool === current }, tool.title()));
    toolChoice.addEventListener('change', () => {
        location.hash = toolChoice.value;
    });
    const languageChoice = el('select', { id: 'language-choice' });
    for (const l of languages)
        languageChoice.append(el('option', { value: l.code, lang: l.code.replace('_', '-'), selected: l.code === language() }, l.name));
    languageChoice.addEventListener('change', async () => {
        await useLanguage(languageChoice.value, true);
        refresh(app);
        document.getElementById('language-choice')?.focus();
    });
    fill(
        document.getElementById('choices')!,
        el('div', { class: 'field' }, el('label', { for: 'tool-choice', class: 'visually-hidden' }, tr('Form1', 'Tools')), toolChoice),
        el('div', { class: 'field' }, el('label', { for: 'language-choice', class: 'visually-hidden' }, tr('kestrova::ui::TForm1', 'Language')), languageChoice),
    );
}

function mount(app: App, tool: Tool) {
    save('tool', tool.id);
    app.dropListeners();
    const host = document.getElementById('tool')!;
    const heading = el('h2', { id: 'tool-title' }, tool.title());
    host.replaceChildren(headingWithHelp(heading, tool));
    const body = el('div', { class: 'tool-body', id: `${tool.id}-tool` });
    host.append(body);
    if (app.core !== waitingCore || kPaintedBeforeCore.has(tool.id))
        tool.mount(body, app);
    keepAnswersInView(body);
    document.title = `${tool.title()} · Kestrova`;
}

// Everything again in the page's language: the shell's words, the number
// separators, the tool (its entries come back from storage).
function refresh(app: App) {
    const { decimal, thousand } = numberSeparators();
    app.core.setFormat(decimal, thousand);
    const tool = toolNamed(location.hash.slice(1) || load('tool'));
    buildHeader(app, tool);
    document.getElementById('skip-link')!.textContent = tr('Web', 'Skip to the tool');
    const install = document.getElementById('install')!;
    if (!install.hidden)
        install.textContent = tr('Web', 'Install on this device');
    mount(app, tool);
}

// Enter in an entry goes on to the next entry rather than doing nothing a
// user might take for a loss, past the controls between (a unit choice, a
// button); in the last entry it stays. Nothing is ever submitted or cleared.
function enterMovesOn(event: KeyboardEvent) {
    const target = event.target as HTMLElement;
    if (event.key !== 'Enter' || event.defaultPrevented || !(target instanceof HTMLInputElement) || target.type !== 'text')
        return;
    event.preventDefault();
    const entries = [...document.querySelectorAll<HTMLInputElement>('#tool input[type="text"]')]
        .filter((c) => !c.disabled && !c.readOnly && c.offsetParent !== null);
    entries[entries.indexOf(target) + 1]?.focus();
}

// Installing to the home screen where the browser offers it: a button of
// the page's own rather than the browser's banner, shown only then.
interface InstallPrompt extends Event { prompt(): Promise<void> }
function offerInstall() {
    const button = document.getElementById('install') as HTMLButtonElement;
    let offer: InstallPrompt | null = null;
    window.addEventListener('beforeinstallprompt', (event) => {
        event.preventDefault();
        offer = event as InstallPrompt;
        button.textContent = tr('Web', 'Install on this device');
        button.hidden = false;
    });
    button.addEventListener('click', async () => {
        button.hidden = true;
        await offer?.prompt();
        offer = null;
    });
    window.addEventListener('appinstalled', () => { button.hidden = true; });
}

// Once the page's words are painted (or half a second on, for a tab that
// paints nothing while hidden).
function painted(): Promise<void> {
    return new Promise((resolve) => {
        afterPaint(resolve);
        setTimeout(resolve, 500);
    });
}

async function start() {
    whenStorageFails(showStorageNotice);
    probeStorage();
    // The tool's words and entries go on screen first, answered by a
    // stand-in; the core is fetched after that paint, so that neither the
    // first paint nor the largest waits for the WebAssembly.
    await useLanguage(chooseLanguage(storedLanguage(), navigator.languages ?? [navigator.language]), false);
    const app = new App(waitingCore);
    document.addEventListener('keydown', enterMovesOn);
    offerInstall();
    window.addEventListener('hashchange', () => {
        const tool = toolNamed(location.hash.slice(1));
        mount(app, tool);
        (document.getElementById('tool-choice') as HTMLSelectElement).value = tool.id;
    });
    refresh(app);
    document.body.classList.remove('loading');
    await painted();
    const core = await loadCore();
    const { decimal, thousand } = numberSeparators();
    core.setFormat(decimal, thousand);
    // A tool painted early answers now with what was typed meanwhile;
    // one that waited for the core goes on the page.
    const waited = document.querySelector('#tool .tool-body:empty') !== null;
    app.useCore(core);
    if (waited)
        mount(app, toolNamed(location.hash.slice(1) || load('tool')));
    // For whatever waits on the page (its tests, its benchmark): the core
    // is loaded and a tool is on the page; then the frame showing its
    // first answer painted, as a mark on the page's timeline.
    document.documentElement.dataset.ready = '1';
    requestAnimationFrame(() => setTimeout(() => performance.mark('kestrova-first-answer'), 0));
    // Only now: the worker's first fill of its cache fetches every file
    // again, which the first visit's core should not have to share.
    registerServiceWorker();
}

// A new version, once its worker holds every file, takes over and the
// page reloads from it whole; the first visit's worker just starts keeping.
function registerServiceWorker() {
    if (!('serviceWorker' in navigator))
        return;
    const hadWorker = navigator.serviceWorker.controller !== null;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
        if (hadWorker)
            location.reload();
    });
    navigator.serviceWorker.register('sw.js').then((registration) => {
        const takeOver = (worker: ServiceWorker | null) => {
            if (worker && hadWorker)
                worker.postMessage('take over');
        };
        takeOver(registration.waiting);
        registration.addEventListener('updatefound', () => {
            const worker = registration.installing;
            worker?.addEventListener('statechange', () => {
                if (worker.state === 'installed')
                    takeOver(worker);
            });
        });
    }).catch(() => undefined); // a page opened from a file, or a browser that refuses: it still calculates
}

start().catch((error: unknown) => {
    const notice = document.getElementById('start-problem')!;
    notice.textContent = `Kestrova could not start: ${String(error)}`;
    notice.hidden = false;
});
