// Everything the user leaves in the page (entries, unit, drawer, tolerance,
// language, the tool open) is kept in localStorage on every change, under
// "kestrova." keys. Storage that is full or refused (a private window) is
// said once; the page goes on calculating with what it holds in memory.

const kPrefix = 'kestrova.';
const memory = new Map<string, string>();
let troubled = false;
let onTrouble: (() => void) | null = null;

function store(): Storage | null {
    try {
        return window.localStorage;
    } catch {
        return null; // refused outright (storage blocked for the site)
    }
}

function trouble() {
    if (troubled)
        return;
    troubled = true;
    onTrouble?.();
}

// Called once, the first time storage fails (at once if it has already).
export function whenStorageFails(tell: () => void) {
    onTrouble = tell;
    if (troubled)
        tell();
}

export function storageFailed(): boolean {
    return troubled;
}

export function load(key: string): string | null {
    if (memory.has(key))
        return memory.get(key)!;
    try {
        const value = store()?.getItem(kPrefix + key) ?? null;
        if (value !== null)
            memory.set(key, value);
        return value;
    } catch {
        trouble();
        return null;
    }
}

export function save(key: string, value: string) {
    memory.set(key, value);
    const storage = store();
    if (!storage) {
        trouble();
        return;
    }
    try {
        storage.setItem(kPrefix + key, value);
    } catch {
        trouble(); // QuotaExceededError, or a private window's refusal
    }
}

// Whether the page's storage takes a write at all: tried at start, so the
// notice comes before anything is lost.
export function probeStorage() {
    save('probe', '1');
}

// The keys saved under a prefix ("entry."), without the page's own prefix.
export function keysStartingWith(prefix: string): string[] {
    const keys = new Set<string>();
    for (const key of memory.keys())
        if (key.startsWith(prefix))
            keys.add(key);
    try {
        const storage = store();
        for (let i = 0; storage && i < storage.length; ++i) {
            const key = storage.key(i);
            if (key?.startsWith(kPrefix + prefix))
                keys.add(key.slice(kPrefix.length));
        }
    } catch {
        trouble();
    }
    return [...keys];
}
