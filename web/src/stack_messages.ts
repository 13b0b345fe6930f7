// What the page and the stacks worker say to each other.

import type { Argument } from './core';

// An export of the core by its name, and its arguments.
export type Call = [name: string, ...args: Argument[]];

export type ToWorker =
    // A batch's calls, numbered on from `from`, and the separators to write lengths with.
    | { batch: number; from: number; calls: Call[]; format: [string, string] }
    // The page wants nothing more of that batch.
    | { drop: number };

export type FromWorker =
    | { ready: true }
    | { failed: string }
    | { batch: number; index: number; answer: unknown };
