// The page's words, from the desktop's own translation files
// (translations/kestrova_<code>.ts, converted by build.mjs into
// i18n/<code>.json): the same context and source text give the same
// translation. A text with no translation shows its English source.

import { load, save } from './storage';

// The languages of the desktop's Language menu, English first; set by build.mjs
// from translations/languages.cmake.
declare const KESTROVA_LANGUAGES: { code: string; name: string }[];
export const languages: readonly { code: string; name: string }[] = KESTROVA_LANGUAGES;

type Catalogue = Record<string, Record<string, string | string[]>>;

let current = 'en';
let catalogue: Catalogue = {};

export function language(): string {
    return current;
}

// The language's BCP 47 tag, for the page's lang attribute and Intl.
export function languageTag(code = current): string {
    return code.replace('_', '-');
}

// The browser's languages in order, matched as the desktop matches the
// system's: the whole tag first ("pt-BR"), then by language alone ("de-AT"
// is German, "pt-PT" Brazilian Portuguese); English when none is ours.
export function chooseLanguage(stored: string | null, wanted: readonly string[]): string {
    const ours = languages.map((l) => l.code);
    if (stored && ours.includes(stored))
        return stored;
    const part = (code: string) => code.split(/[-_]/)[0].toLowerCase();
    for (const tag of wanted) {
        const code = tag.replace('-', '_').toLowerCase();
        const whole = ours.find((o) => o.toLowerCase() === code);
        if (whole)
            return whole;
        const byLanguage = ours.find((o) => part(o) === part(code));
        if (byLanguage)
            return byLanguage;
    }
    return 'en';
}

// Loads a language's texts and makes it the page's; `remember` keeps the
// choice over the browser's from then on.
export async function useLanguage(code: string, remember: boolean): Promise<void> {
    const response = await fetch(new URL(`i18n/${code}.json`, document.baseURI).href);
    if (!response.ok)
        throw new Error(`i18n/${code}.json: ${response.status}`);
    catalogue = (await response.json()) as Catalogue;
    current = code;
    document.documentElement.lang = languageTag(code);
    if (remember)
        save('language', code);
}

export function storedLanguage(): string | null {
    return load('language');
}

// %1..%9 each replaced by its argument, in one pass (an argument's own
// "%2" stays as it is).
function fillIn(text: string, args: readonly (string | number)[]): string {
    return text.replace(/%([1-9])/g, (whole, n: string) => {
        const arg = args[Number(n) - 1];
        return arg === undefined ? whole : String(arg);
    });
}

// A text as the desktop's tr() or QCoreApplication::translate() gives it.
export function tr(context: string, source: string, ...args: (string | number)[]): string {
    const found = catalogue[context]?.[source];
    return fillIn(typeof found === 'string' && found !== '' ? found : source, args);
}

// Which plural form of a Qt translation a count takes, by Qt's rules for
// the languages we have (the forms in the order Qt Linguist lists them).
function pluralForm(code: string, n: number): number {
    switch (code.split('_')[0]) {
    case 'fr':
    case 'pt':
        return n > 1 ? 1 : 0;
    case 'pl':
        return n === 1 ? 0 : n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 10 || n % 100 >= 20) ? 1 : 2;
    case 'cs':
        return n === 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
    default:
        return n === 1 ? 0 : 1;
    }
}

// A text with %n, the plural form its count needs: tr(..., nullptr, n).
export function trn(context: string, source: string, n: number, ...args: (string | number)[]): string {
    const found = catalogue[context]?.[source];
    let text = source;
    if (Array.isArray(found) && found.length > 0)
        text = found[Math.min(pluralForm(current, n), found.length - 1)] || source;
    return fillIn(text, args).replace(/%n/g, String(n));
}

// The decimal and thousands separators of the page's language.
export function numberSeparators(code = current): { decimal: string; thousand: string } {
    const parts = new Intl.NumberFormat(languageTag(code)).formatToParts(12345.5);
    return {
        decimal: parts.find((p) => p.type === 'decimal')?.value ?? '.',
        thousand: parts.find((p) => p.type === 'group')?.value ?? ',',
    };
}
