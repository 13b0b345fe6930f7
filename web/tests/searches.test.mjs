// The page's side of the stack searches (src/searches.ts) against a worker
// the test answers for: stale answers dropped, a worker stuck in a dropped
// search started again with what is still wanted, and the searches done in
// the page when the worker fails. No browser: the page's few globals are
// stood in for here.
import assert from 'node:assert/strict';
import { dirname, join } from 'node:path';
import { beforeEach, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { build } from 'esbuild';

const web = join(dirname(fileURLToPath(import.meta.url)), '..');
const bundled = await build({
    entryPoints: [join(web, 'src/searches.ts')],
    bundle: true,
    format: 'esm',
    write: false,
    define: { KESTROVA_LANGUAGES: '[{"code":"en","name":"English"}]' },
    logLevel: 'warning',
});
const { Searches } = await import(`data:text/javascript;base64,${Buffer.from(bundled.outputFiles[0].text).toString('base64')}`);

// Workers started, in order; each keeps what the page posted it.
let workers;
class FakeWorker {
    constructor(url, options) {
        assert.equal(String(url), 'http://127.0.0.1/stacks.js');
        assert.deepEqual(options, { type: 'module' });
        this.posted = [];
        this.terminated = false;
        workers.push(this);
    }
    postMessage(message) { this.posted.push(message); }
    terminate() { this.terminated = true; }
    answer(batch, index, answer) { this.onmessage({ data: { batch, index, answer } }); }
    // The calls it was sent and not told to drop, as [batch, index, name].
    calls() {
        const dropped = new Set(this.posted.filter((m) => 'drop' in m).map((m) => m.drop));
        return this.posted.filter((m) => 'calls' in m && !dropped.has(m.batch))
            .flatMap((m) => m.calls.map((call, i) => [m.batch, m.from + i, call[0]]));
    }
}
const wait = (ms) => new Promise((done) => setTimeout(done, ms));
// The page's animation frames, run when the test says a frame is painted.
let frames, lastFrame;
// Past the paint of the key's answer (two frames, then the task after).
async function painted() {
    for (let i = 0; i < 2; ++i) {
        const now = [...frames.values()];
        frames.clear();
        now.forEach((fn) => fn());
    }
    await wait(1);
}

// The page's core for searches done in the page: answers with its call.
const core = { call: (name, ...args) => ({ name, args }) };

beforeEach(() => {
    workers = [];
    globalThis.Worker = FakeWorker;
    globalThis.window = globalThis;
    globalThis.document = { baseURI: 'http://127.0.0.1/', documentElement: { dataset: {} } };
    frames = new Map();
    lastFrame = 0;
    globalThis.requestAnimationFrame = (fn) => { frames.set(++lastFrame, fn); return lastFrame; };
    globalThis.cancelAnimationFrame = (id) => frames.delete(id);
});

const calls = (name, n) => Array.from({ length: n }, (_, i) => [name, i, 'mm:1;2']);

describe('in the worker', () => {
    test('answers come in order; a dropped batch says nothing more', async () => {
        const searches = new Searches(core);
        const seen = [];
        // Dropped before the paint: never sent.
        searches.run(calls('kestrova_chart_stack', 2), () => { seen.push('never'); }).cancel();
        const old = searches.run(calls('kestrova_chart_stack', 3), (answer, i) => { seen.push(['old', i, answer]); });
        const [worker] = workers;
        assert.deepEqual(worker.posted, []);
        await painted();
        worker.onmessage({ data: { ready: true } });
        assert.equal(document.documentElement.dataset.stacks, 'worker');
        assert.deepEqual(worker.posted.map((m) => [m.batch, m.from, m.format]), [[2, 0, ['.', ',']]]);
        worker.answer(2, 0, 'a');
        old.cancel();
        searches.run(calls('kestrova_chart_stack', 2), (answer, i) => { seen.push(['new', i, answer]); });
        await painted();
        // The old batch's answer under way when the key came, and an answer
        // to the new batch out of order, are both dropped.
        worker.answer(2, 1, 'b');
        worker.answer(3, 1, 'y');
        worker.answer(3, 0, 'x');
        worker.answer(3, 1, 'y');
        assert.deepEqual(seen, [['old', 0, 'a'], ['new', 0, 'x'], ['new', 1, 'y']]);
        assert.deepEqual(worker.posted.filter((m) => 'drop' in m), [{ drop: 2 }]);
        assert.equal(workers.length, 1);
    });

    test('an answer that says stop drops the rest of its batch', async () => {
        const searches = new Searches(core);
        const seen = [];
        searches.run(calls('kestrova_chart_stack', 3), (answer, i) => { seen.push(i); return false; });
        await painted();
        workers[0].answer(1, 0, 'a');
        workers[0].answer(1, 1, 'b');
        assert.deepEqual(seen, [0]);
        assert.deepEqual(workers[0].calls(), []);
    });

    test('a worker still inside a dropped search is started again with what is still wanted', async () => {
        const searches = new Searches(core);
        const seen = [];
        searches.run(calls('kestrova_any_jaw', 1), () => { seen.push('any jaw'); });
        const chart = searches.run(calls('kestrova_chart_stack', 4), (answer, i) => { seen.push(['chart', i, answer]); });
        await painted();
        const [first] = workers;
        first.answer(1, 0, 'shims');
        // The worker is on the chart's first row when it is dropped, and
        // says nothing for long after: a new one takes over.
        chart.cancel();
        searches.run(calls('kestrova_chart_stack', 2), (answer, i) => { seen.push(['rows', i, answer]); });
        await painted();
        await wait(120);
        assert.ok(first.terminated);
        assert.equal(workers.length, 2);
        assert.deepEqual(workers[1].calls(), [[3, 0, 'kestrova_chart_stack'], [3, 1, 'kestrova_chart_stack']]);
        // Whatever the stopped one still says is not heard.
        first.answer(3, 0, 'from the old worker');
        workers[1].answer(3, 0, 'r0');
        workers[1].answer(3, 1, 'r1');
        assert.deepEqual(seen, ['any jaw', ['rows', 0, 'r0'], ['rows', 1, 'r1']]);
    });

    test('a dropped search the worker finishes soon is left to finish', async () => {
        const searches = new Searches(core);
        const chart = searches.run(calls('kestrova_chart_stack', 3), () => {});
        await painted();
        chart.cancel();
        searches.run(calls('kestrova_chart_stack', 1), () => {});
        workers[0].answer(1, 0, 'late');
        await wait(120);
        assert.equal(workers.length, 1);
        assert.equal(workers[0].terminated, false);
    });

    test('a long search still wanted is never stopped for one dropped behind it', async () => {
        const searches = new Searches(core);
        const seen = [];
        searches.run(calls('kestrova_any_jaw', 1), () => { seen.push('any jaw'); });
        const chart = searches.run(calls('kestrova_chart_stack', 2), () => {});
        await painted();
        chart.cancel();
        await wait(120);
        assert.equal(workers.length, 1);
        workers[0].answer(1, 0, 'stacks');
        assert.deepEqual(seen, ['any jaw']);
    });
});

describe('in the page', () => {
    const failures = [
        ['no Worker at all', () => { delete globalThis.Worker; }, null],
        ['the script does not load', null, (worker) => worker.onerror(new Event('error'))],
        ['its core does not load', null, (worker) => worker.onmessage({ data: { failed: 'no wasm' } })],
    ];
    for (const [how, withoutWorker, fail] of failures) {
        test(`${how}: the same calls in order, the rest of a batch under way too`, async () => {
            withoutWorker?.();
            const searches = new Searches(core);
            const seen = [];
            const dropped = searches.run(calls('kestrova_chart_stack', 2), () => { seen.push('dropped'); });
            dropped.cancel();
            searches.run(calls('kestrova_chart_stack', 3), (answer, i) => { seen.push([i, answer.name, answer.args[0]]); });
            await painted();
            if (fail) {
                workers[0].answer(2, 0, { name: 'kestrova_chart_stack', args: [0] });
                fail(workers[0]);
                assert.ok(workers[0].terminated);
            }
            await painted();
            await wait(100);
            assert.deepEqual(seen, [[0, 'kestrova_chart_stack', 0], [1, 'kestrova_chart_stack', 1], [2, 'kestrova_chart_stack', 2]]);
            assert.equal(document.documentElement.dataset.stacks, 'page');
            // Later searches go straight to the page.
            const started = workers.length;
            searches.run(calls('kestrova_any_jaw', 1), (answer) => { seen.push(answer.name); });
            await painted();
            await wait(50);
            assert.equal(seen.at(-1), 'kestrova_any_jaw');
            assert.equal(workers.length, started);
        });
    }
});
