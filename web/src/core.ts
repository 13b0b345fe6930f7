// The calculation core, compiled to WebAssembly (src/web): loaded once, then
// called synchronously. Every export takes strings and numbers and answers
// with JSON (src/web/binding.h says how the answers are shaped).

export type Argument = string | number;

interface CoreModule {
    ccall(name: string, returns: 'string' | null, types: ('string' | 'number')[], args: Argument[]): string | null;
}

export interface Core {
    // Calls an export by its name (without the leading underscore) and
    // reads its JSON answer.
    call<Answer>(name: string, ...args: Argument[]): Answer;
    // The separators every length is written with from now on.
    setFormat(decimal: string, thousand: string): void;
}

// The answers every export may give instead of its own (binding.h).
export interface Problems {
    empty?: true;
    bad?: Record<string, 'notPlain' | 'tooLong'>;
    error?: 'invalid' | 'divide' | 'overflow' | 'conversion' | 'memory';
    message?: string;
    text?: string;
}

// `base`: the address the core's files sit beside (the page's, or the
// stacks worker's own in the worker, which has no document).
export async function loadCore(base: string = document.baseURI): Promise<Core> {
    const url = new URL('kestrova_core.mjs', base).href;
    const factory = (await import(/* @vite-ignore */ url)).default as (
        options: object,
    ) => Promise<CoreModule>;
    const module = await factory({
        locateFile: (file: string) => new URL(file, base).href,
    });
    return {
        call<Answer>(name: string, ...args: Argument[]): Answer {
            const types = args.map((a) => (typeof a === 'number' ? 'number' : 'string'));
            return JSON.parse(module.ccall(name, 'string', types, args) ?? '{}') as Answer;
        },
        setFormat(decimal: string, thousand: string) {
            module.ccall('kestrova_set_format', null, ['number', 'number'], [
                decimal.charCodeAt(0),
                thousand.charCodeAt(0),
            ]);
        },
    };
}
