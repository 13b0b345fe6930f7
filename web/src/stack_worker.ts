// The stacks worker: its own instance of the core, answering the page's
// stack searches one call at a time, so that a search through a deep
// drawer never holds up a key on the page. Between two calls it reads its
// messages, so a batch the page has dropped is not worked out at all.

import { loadCore, type Core } from './core';
import type { ToWorker, FromWorker, Call } from './stack_messages';

interface WorkerScope {
    location: { href: string };
    onmessage: ((event: { data: ToWorker }) => void) | null;
    postMessage(message: FromWorker): void;
}
const scope = self as unknown as WorkerScope;

interface Job { batch: number; index: number; call: Call; format: [string, string] }
const queue: Job[] = [];
let core: Core | null = null;
let format = '';

// A task of its own for each call: a message channel's, which, unlike a
// timer, the browser does not hold back when they follow one another.
const next = new MessageChannel();
let scheduled = false;
function schedule() {
    if (!scheduled && core !== null && queue.length > 0) {
        scheduled = true;
        next.port2.postMessage(null);
    }
}
next.port1.onmessage = () => {
    scheduled = false;
    const job = queue.shift();
    if (job === undefined || core === null)
        return;
    const wanted = job.format.join('');
    if (wanted !== format) {
        core.setFormat(...job.format);
        format = wanted;
    }
    const [name, ...args] = job.call;
    scope.postMessage({ batch: job.batch, index: job.index, answer: core.call<unknown>(name, ...args) });
    schedule();
};

scope.onmessage = ({ data }) => {
    if ('drop' in data) {
        for (let i = queue.length - 1; i >= 0; --i)
            if (queue[i].batch === data.drop)
                queue.splice(i, 1);
        return;
    }
    data.calls.forEach((call, i) => queue.push({ batch: data.batch, index: data.from + i, call, format: data.format }));
    schedule();
};

loadCore(scope.location.href).then((loaded) => {
    core = loaded;
    scope.postMessage({ ready: true });
    schedule();
}, (error: unknown) => scope.postMessage({ failed: String(error) }));
