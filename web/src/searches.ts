// The stack searches, off the page's thread: a worker of their own
// (stack_worker.ts) with its own core works them out while the page
// answers keys. A search is sent once the key's answer is painted; a new
// key drops what an old one asked, and a worker still deep in a search
// nobody wants any more is stopped and started afresh. Where no worker
// can start, the searches run in the page a slice at a time after the
// answer is painted, as before.

import type { Core } from './core';
import { numberSeparators } from './i18n';
import { afterPaint, inSlices, type Later } from './later';
import type { Call, FromWorker, ToWorker } from './stack_messages';

// Called with each answer in order; false stops the rest.
export type EachAnswer<Answer> = (answer: Answer, index: number) => boolean | void;

interface Batch {
    calls: Call[];
    done: number; // answers handed on so far
    each: EachAnswer<unknown>;
    later: Later | null; // its wait for the paint, or its slices in the page
    posted: boolean; // sent to the worker
}
interface Job { batch: number; index: number }

// How long a dropped search may go on holding the worker before the
// worker is stopped and started again (a new one loads the core anew,
// which costs more than a short search left to finish).
const kDroppedMs = 60;

export class Searches {
    private worker: Worker | null = null;
    private inPageOnly = false;
    private readonly batches = new Map<number, Batch>();
    private lastBatch = 0;
    // The calls sent, in the worker's order; the first is the one it is on.
    private sent: Job[] = [];
    // The dropped call the worker was on, and the wait for it to end.
    private stuckOn: Job | null = null;
    private stuckTimer = 0;

    constructor(private readonly core: Core) {}

    run<Answer>(calls: Call[], each: EachAnswer<Answer>): Later {
        const id = ++this.lastBatch;
        const batch: Batch = { calls, done: 0, each: each as EachAnswer<unknown>, later: null, posted: false };
        this.batches.set(id, batch);
        if (calls.length === 0)
            this.batches.delete(id);
        else if (this.started())
            // Once the key's answer is painted: a search started with it
            // would take the core the frame needs, on a phone with few.
            batch.later = afterPaint(() => {
                batch.later = null;
                if (this.batches.has(id) && this.worker !== null)
                    this.send(id, batch);
            });
        else
            this.runInPage(id, batch);
        return { cancel: () => this.drop(id) };
    }

    private started(): boolean {
        if (this.worker !== null || this.inPageOnly)
            return this.worker !== null;
        try {
            const worker = new Worker(new URL('stacks.js', document.baseURI), { type: 'module' });
            worker.onmessage = (event: MessageEvent<FromWorker>) => this.heard(worker, event.data);
            worker.onerror = () => this.giveUpWorker(worker);
            this.worker = worker;
        } catch {
            this.inPageOnly = true;
            document.documentElement.dataset.stacks = 'page';
        }
        return this.worker !== null;
    }

    private post(message: ToWorker) {
        this.worker!.postMessage(message);
    }

    private send(id: number, batch: Batch) {
        batch.posted = true;
        const { decimal, thousand } = numberSeparators();
        this.post({ batch: id, from: batch.done, calls: batch.calls.slice(batch.done), format: [decimal, thousand] });
        for (let index = batch.done; index < batch.calls.length; ++index)
            this.sent.push({ batch: id, index });
    }

    private heard(worker: Worker, message: FromWorker) {
        if (worker !== this.worker)
            return;
        if ('ready' in message) {
            document.documentElement.dataset.stacks = 'worker';
            return;
        }
        if ('failed' in message) {
            this.giveUpWorker(worker);
            return;
        }
        const at = this.sent.findIndex((job) => job.batch === message.batch && job.index === message.index);
        if (at >= 0)
            this.sent.splice(0, at + 1);
        const batch = this.batches.get(message.batch);
        if (batch === undefined || message.index !== batch.done)
            return; // dropped meanwhile
        ++batch.done;
        if (batch.each(message.answer, message.index) === false || batch.done === batch.calls.length)
            this.drop(message.batch);
    }

    private drop(id: number) {
        const batch = this.batches.get(id);
        if (batch === undefined)
            return;
        this.batches.delete(id);
        batch.later?.cancel();
        if (this.worker === null || !batch.posted || batch.done === batch.calls.length)
            return;
        this.post({ drop: id });
        // The worker leaves the dropped calls it has not begun; the one it
        // is on, it finishes, unless that takes too long.
        const head = this.sent[0];
        this.sent = this.sent.filter((job) => job === head || job.batch !== id);
        if (head?.batch === id && head !== this.stuckOn) {
            window.clearTimeout(this.stuckTimer);
            this.stuckOn = head;
            this.stuckTimer = window.setTimeout(() => {
                this.stuckOn = null;
                if (this.sent[0] === head && this.worker !== null)
                    this.restart();
            }, kDroppedMs);
        }
    }

    private restart() {
        this.worker?.terminate();
        this.worker = null;
        this.sent = [];
        if (!this.started())
            return this.resumeInPage();
        for (const [id, batch] of this.batches)
            if (batch.posted)
                this.send(id, batch);
    }

    private giveUpWorker(worker: Worker) {
        if (worker !== this.worker)
            return;
        worker.terminate();
        this.worker = null;
        this.inPageOnly = true;
        this.sent = [];
        this.resumeInPage();
    }

    private resumeInPage() {
        document.documentElement.dataset.stacks = 'page';
        for (const [id, batch] of this.batches)
            this.runInPage(id, batch);
    }

    // The same calls in the page: after the paint, a few at a time.
    private runInPage(id: number, batch: Batch) {
        batch.later?.cancel();
        batch.later = inSlices(() => {
            if (!this.batches.has(id))
                return false;
            const [name, ...args] = batch.calls[batch.done];
            const index = batch.done++;
            if (batch.each(this.core.call<unknown>(name, ...args), index) === false || batch.done === batch.calls.length) {
                this.drop(id);
                return false;
            }
            return true;
        });
    }
}
