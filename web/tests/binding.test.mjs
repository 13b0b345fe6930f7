// The core's binding as the page calls it: the built kestrova_core.mjs and
// .wasm from the folder KESTROVA_CORE names (build/<preset>/src/web).
// Figures are the command line's for the same lengths.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { before, describe, test } from 'node:test';
import { pathToFileURL } from 'node:url';

const folder = process.env.KESTROVA_CORE;
let call;
let setFormat;

before(async () => {
    assert.ok(folder, 'KESTROVA_CORE names the folder of kestrova_core.mjs and kestrova_core.wasm');
    const { default: create } = await import(pathToFileURL(resolve(folder, 'kestrova_core.mjs')).href);
    const core = await create({ wasmBinary: readFileSync(join(folder, 'kestrova_core.wasm')) });
    call = (name, ...args) => JSON.parse(core.ccall(name, 'string', args.map((a) => (typeof a === 'number' ? 'number' : 'string')), args));
    setFormat = (decimal, thousand) => core.ccall('kestrova_set_format', null, ['number', 'number'], [decimal.charCodeAt(0), thousand.charCodeAt(0)]);
    setFormat('.', ',');
});

const MM = 1, INCH = 0;

describe('the calculator and the offset', () => {
    const cases = [
        // export, entries, unit, answer (the command line's figures)
        ['kestrova_packing', ['50', '2', '10'], MM, { result: '3.000mm' }],
        ['kestrova_packing', ['50', '30', '10'], MM, { fallThrough: true, limit: '20.207mm' }],
        ['kestrova_offset', ['50', '40', '10'], MM, { fallThrough: true, limit: '26.961mm' }],
        ['kestrova_packing', ['1', '.3', '0.25'], INCH, { result: '0.432"' }],
        ['kestrova_packing', ['1', '.5', '0.25'], INCH, { fallThrough: true, limit: '0.433"' }],
        // Empty entries answer nothing; an entry that is no length is named,
        // even while another is empty; past the longest length is its own.
        ['kestrova_packing', ['50', '', '10'], MM, { empty: true }],
        ['kestrova_packing', ['1.2.3', '', '-1'], MM, { bad: { diameter: 'notPlain', width: 'notPlain' } }],
        ['kestrova_packing', ['100000000000', '2', '10'], MM, { bad: { diameter: 'tooLong' } }],
        ['kestrova_offset', ['50', '3', '1,5'], MM, { bad: { width: 'notPlain' } }],
        // The entries as the calculator's set-up card writes them.
        ['kestrova_packing_entries', ['50', '2', '10'], MM, { diameter: '50.000mm', offset: '2.000mm', width: '10.000mm' }],
        ['kestrova_packing_entries', ['1', '.3', '0.25'], INCH, { diameter: '1.000"', offset: '0.300"', width: '0.250"' }],
        ['kestrova_packing_entries', ['50', '2', ''], MM, { empty: true }],
        ['kestrova_packing_entries', ['50', 'x', '10'], MM, { bad: { offset: 'notPlain' } }],
    ];
    for (const [name, entries, unit, answer] of cases) {
        test(`${name} ${entries.join(' ')} ${unit === MM ? 'mm' : 'inch'}`, () => {
            assert.deepEqual(call(name, ...entries, unit), answer);
        });
    }

    test('lengths take the page\'s decimal separator', () => {
        setFormat(',', '.');
        try {
            assert.deepEqual(call('kestrova_packing', '50', '2', '10', MM), { result: '3,000mm' });
        } finally {
            setFormat('.', ',');
        }
    });
});

test('switching the unit converts an entry as the desktop does; other texts stay', () => {
    for (const [text, unit, converted] of [['25.4', INCH, '1.000'], ['1', MM, '25.400'], ['', INCH, ''], ['abc', MM, 'abc'], ['0.0005', INCH, '0.000']])
        assert.deepEqual(call('kestrova_convert', text, unit), { text: converted }, `${text} to ${unit}`);
});

describe('the drawer', () => {
    const feelers = 'mm:0.050;0.100;0.200;0.300;0.500;1.000';

    test('a paste that reads is kept as pasted, and lists its blades thinnest first', () => {
        for (const [pasted, stored, listed] of [
            [' mm:0.050;x2;0.100\n', 'mm:0.050;x2;0.100', 'mm:0.050;x2;0.100'],
            // A line break between blades parts them as ';' does.
            ['mm:0.050\nx2\r\n0.100\n\n', 'mm:0.050;x2;0.100', 'mm:0.050;x2;0.100'],
            ['mm:0.050;\n  0.100 \ninch:0.020', 'mm:0.050;0.100;inch:0.020', 'mm:0.050;0.100;inch:0.020'],
            ['mm:0.1;0.05;x3;inch:0.002', 'mm:0.1;0.05;x3;inch:0.002', 'mm:0.050;x3;inch:0.002;mm:0.100'],
            ['inch:', 'inch:', 'mm:'],
            ['mm:1.2345', 'mm:1.2345', 'mm:1.235'],
        ]) {
            assert.deepEqual(call('kestrova_drawer_paste', pasted), { stored }, pasted);
            assert.equal(call('kestrova_drawer', stored, MM).stored, listed, pasted);
        }
    });

    test('a paste that does not read is refused with the reason and the item', () => {
        for (const [pasted, refused, item] of [
            ['0.050;0.100', 'notStock', '0.050'],
            ['cm:0.050', 'notStock', 'cm:0.050'],
            ['', 'notStock', ''],
            ['mm:0.050;abc', 'notLength', 'abc'],
            ['mm:0.050;0', 'notLength', '0'],
            ['mm:0.050;;0.100', 'notLength', ''],
            ['mm:0.050;0.05', 'twice', '0.05'],
            ['mm:x2;0.050', 'held', 'x2'],
            ['mm:0.050;x0', 'held', 'x0'],
            ['mm:0.050;x1000', 'held', 'x1000'],
            ['mm:0.050;x2.5', 'held', 'x2.5'],
            ['mm:0.050;x2;x3', 'held', 'x3'],
        ])
            assert.deepEqual(call('kestrova_drawer_paste', pasted), { refused, item }, pasted);
    });

    test('adding adds to a blade\'s count; setting the count is its own; removing takes the blade listed', () => {
        const held = 'mm:0.050;x3;0.100';
        for (const [how, stored, thickness, unit, count, answer] of [
            ['add', held, '0.05', MM, '1', { stored: 'mm:0.050;x4;0.100', blade: '0.050mm', held: 4 }],
            ['add', feelers, '0.150', MM, '1', { stored: 'mm:0.050;0.100;0.150;0.200;0.300;0.500;1.000', blade: '0.150mm', held: 1 }],
            ['add', feelers, '0.002', INCH, ' 2 ', { stored: 'mm:0.050;inch:0.002;x2;mm:0.100;0.200;0.300;0.500;1.000', blade: '0.002"', held: 2 }],
            ['set', held, '0.05', MM, '1', { stored: 'mm:0.050;0.100', blade: '0.050mm', held: 1 }],
            ['set', held, '0.050', MM, '3', { problem: 'heldAlready', blade: '0.050mm', held: 3 }],
            // A count past what a drawer holds of one blade, or no whole
            // number, is refused with the reason: never clamped or rounded.
            ['add', held, '0.05', MM, '1500', { problem: 'tooMany', most: '999' }],
            ['set', held, '0.05', MM, '1000', { problem: 'tooMany', most: '999' }],
            ['add', held, '0.05', MM, '997', { problem: 'tooMany', blade: '0.050mm', held: 1000, most: '999' }],
            ['add', held, '0.05', MM, '996', { stored: 'mm:0.050;x999;0.100', blade: '0.050mm', held: 999 }],
            ...['2.5', '0', '-1', '', 'x'].map((count) => ['add', held, '0.05', MM, count, { problem: 'notACount', most: '999' }]),
            ...['', '0', 'abc'].map((thickness) => ['add', feelers, thickness, MM, '1', { problem: 'noThickness' }]),
        ])
            assert.deepEqual(call(`kestrova_drawer_${how}`, stored, thickness, unit, count), answer, `${how} ${thickness} x ${count} to ${stored}`);
        assert.deepEqual(call('kestrova_drawer_remove', feelers, 0, MM), { stored: 'mm:0.100;0.200;0.300;0.500;1.000' });
        assert.deepEqual(call('kestrova_drawer_remove', 'mm:0.050', 0, INCH), { stored: 'inch:' });
    });

    test('the common sets are the desktop\'s', () => {
        const sets = call('kestrova_drawer_sets', INCH).sets;
        assert.deepEqual(sets.map((s) => [s.count, s.thinnest, s.thickest]), [
            [6, '0.002"', '0.050"'], [32, '0.020mm', '1.000mm'], [32, '0.002"', '0.050"'], [103, '0.500mm', '100.000mm']]);
        assert.equal(call('kestrova_drawer', sets[3].stored, MM).count, 103);
    });
});

describe('stacks', () => {
    test('the stack, exact, over or under, and the tolerance missed', () => {
        const stock = 'mm:0.050;0.100;0.500';
        assert.deepEqual(call('kestrova_stack', '0.65', MM, stock, '', MM).stack, {
            groups: [{ blade: '0.500mm', times: 1 }, { blade: '0.100mm', times: 1 }, { blade: '0.050mm', times: 1 }],
            blades: 3, total: '0.650mm', exact: true, over: false, lessThan: '0.001mm' });
        const under = call('kestrova_stack', '0.7', MM, stock, '0.01', MM).stack;
        assert.equal(under.total, '0.650mm');
        assert.equal(under.off, '0.050mm');
        assert.equal(under.noneWithin, '0.010mm');
        const twice = call('kestrova_stack', '0.2', MM, 'mm:0.050;x4', '', MM).stack;
        assert.deepEqual([twice.groups, twice.blades, twice.total], [[{ blade: '0.050mm', times: 4 }], 4, '0.200mm']);
        assert.deepEqual(call('kestrova_stack', '0.65', MM, stock, 'x', MM), { bad: { within: 'notPlain' } });
    });

    test('a stack that misses its shim is marked, and the thickness searched for is shown as the command line shows it', () => {
        // thickness, drawer, tolerance; whether it misses, how far, the thickness shown
        const cases = [
            ['0.65', 'mm:0.050;0.100;0.500', '', false, '0.001mm', '0.650mm'],
            // 3.0005 is searched as typed and shown as 3.001: the 3.000 stack is a thousandth under.
            ['3.0005', 'mm:1.000;x3', '', false, '0.001mm', '3.001mm'],
            ['0.7', 'mm:0.050;0.100;0.500', '', true, '0.050mm', '0.700mm'],
            ['0.7', 'mm:0.050;0.100;0.500', '0.05', false, '0.050mm', '0.700mm'],
            ['0.7', 'mm:0.050;0.100;0.500', '0.01', true, '0.050mm', '0.700mm'],
            // The chart's starting feelers cannot reach 2.850: every blade, 0.700 under.
            ['2.85', 'mm:0.050;0.100;0.200;0.300;0.500;1.000', '', true, '0.700mm', '2.850mm'],
        ];
        for (const [thickness, drawer, within, misses, by, wanted] of cases) {
            const answer = call('kestrova_stack', thickness, MM, drawer, within, MM);
            assert.equal(answer.stack.misses === true, misses, `${thickness} within '${within}' misses`);
            assert.equal(answer.stack.off ?? answer.stack.lessThan, by, thickness);
            assert.equal(answer.wanted, wanted, thickness);
        }
    });
});

describe('the chart', () => {
    test('with no range given, 0 to the largest offset that holds, by a step that shows it in a page', () => {
        const chart = call('kestrova_chart', '50', '10', MM, '', '', '', 'mm:0.050;inch:0.002');
        assert.deepEqual(chart.range, { from: '0.000', to: '20.207', step: '1.000' });
        assert.deepEqual(chart.limit, { offset: '20.207mm', packing: '26.961mm' });
        assert.equal(chart.byOffset.length, 21);
        assert.deepEqual(chart.byOffset[2], { given: '2.000', packing: '3.000', swing: '54.000', count: 30000 });
        // A blade of the other unit keeps its mark.
        assert.deepEqual(chart.byPacking.map((r) => r.blade), ['0.050', '0.002"']);
    });

    test('a range past the limit falls through; a range that does not work says why', () => {
        const chart = call('kestrova_chart', '50', '10', MM, '20', '21', '1', 'mm:');
        assert.deepEqual(chart.byOffset[1], { given: '21.000', packing: null, swing: null });
        for (const [from, to, step, problem] of [['1', '', '1', 'missing'], ['1', '2', '0', 'step'], ['2', '1', '1', 'order'], ['0', '20', '0.001', 'tooMany']]) {
            const answer = call('kestrova_chart', '50', '10', MM, from, to, step, 'mm:');
            assert.equal(answer.rangeProblem, problem, `${from}:${to}:${step}`);
            assert.equal(answer.byOffset, undefined);
        }
    });

    test('with the packings shown already, the same answer less the packings', () => {
        const drawer = 'mm:0.500;1.000;x3';
        for (const range of [['1', '5', '0.5'], ['', '', ''], ['2', '1', '1']]) {
            const whole = call('kestrova_chart', '50', '10', MM, ...range, drawer, 0);
            const less = call('kestrova_chart', '50', '10', MM, ...range, drawer, 1);
            assert.equal(whole.byPacking.length, 2, range.join(':'));
            delete whole.byPacking;
            assert.deepEqual(less, whole, range.join(':'));
        }
    });

    test('a row\'s stack and the offset it gives', () => {
        const row = call('kestrova_chart_stack', '50', '10', MM, 30000, 'mm:0.500;1.000;x3', '', MM);
        assert.equal(row.stack.total, '3.000mm');
        assert.equal(row.offset, '2.000');
    });
});
