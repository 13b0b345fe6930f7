// The dial correction's and shims on any jaw's exports as the page calls
// them: the built kestrova_core.mjs and .wasm from the folder KESTROVA_CORE
// names. The figures are those `kestrova-cli correct` and `kestrova-cli
// shims` print for the same lengths (README, "The command line").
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
const FEELERS = 'mm:0.050;0.100;0.200;0.300;0.500;1.000';
const DRAWER = 'mm:5.000;3.000;2.000;1.000;x2;0.900;0.500;0.300;0.200;0.100;0.050';

// diameter, width, offset wanted, shim used, reading; drawer, tolerance, its unit
const dial = (entries, drawer = FEELERS, tolerance = '', toleranceUnit = MM, unit = MM) =>
    call('kestrova_dial_correction', entries[0], entries[1], entries[2], unit, entries[3], entries[4], drawer, tolerance, toleranceUnit);

// diameter, width, {offset, toward, used: [3], reading, highSpot}; drawer, tolerance
const anyJaw = (diameter, width, typed, { drawer = FEELERS, tolerance = '', toleranceUnit = MM, unit = MM, stacks = 1 } = {}) => {
    const used = typed.used ?? ['', '', ''];
    const entries = [typed.offset ?? '', typed.toward ?? '', ...used, typed.reading ?? '', typed.highSpot ?? ''].join('\u001f');
    return call('kestrova_any_jaw', diameter, width, unit, entries, drawer, tolerance, toleranceUnit, stacks);
};

describe('the dial correction', () => {
    // Each outcome with the command line's figures: what the part runs at,
    // the chuck's error (the first less the shim's own offset, so they add
    // up) and the shim to use.
    const cases = [
        [['50', '10', '2', '3', '4.15'], { outcome: 'useShim', runsAt: '2.075mm', chuckError: '0.075mm', packedFor: '1.925mm', shim: '2.888mm' }],
        [['50', '10', '2', '3', '3.999'], { outcome: 'keepShim', runsAt: '2.000mm', chuckError: '0.000mm', shim: '3.000mm' }],
        [['50', '10', '0.5', '3', '5'], { outcome: 'noShimNeeded', runsAt: '2.500mm', chuckError: '0.500mm', shim: '0.000mm' }],
        [['50', '10', '1', '1.5', '6'], { outcome: 'noShimGivesIt', runsAt: '3.000mm', chuckError: '2.000mm', otherJaws: ['1.500mm', '1.500mm'], shimIn: true }],
        [['50', '10', '1', '0', '3'], { outcome: 'noShimGivesIt', runsAt: '1.500mm', otherJaws: ['0.750mm', '0.750mm'], shimIn: false }],
        [['50', '10', '20', '3', '1'], { outcome: 'fallsThrough', chuckError: '-1.500mm', packedFor: '21.500mm', thickestPacking: '26.961mm' }],
        [['50', '10', '2', '40', '4'], { outcome: 'shimUsedFallsThrough' }],
    ];
    for (const [entries, expected] of cases) {
        test(`correct ${entries.join(' ')}: ${expected.outcome}`, () => {
            const answer = dial(entries);
            for (const [key, value] of Object.entries(expected))
                assert.deepEqual(answer[key], value, key);
            // A shim only where the answer is one, and the card's drawing with it.
            assert.equal('shim' in answer, ['useShim', 'keepShim', 'noShimNeeded'].includes(expected.outcome));
            assert.equal('scene' in answer, 'shim' in answer);
            if (expected.outcome === 'shimUsedFallsThrough')
                assert.ok(!('chuckError' in answer));
        });
    }

    test('no shim under this jaw opens shims on any jaw with the reading, in line with this jaw', () => {
        assert.deepEqual(dial(['50', '10', '1', '1.5', '6']).anyJaw,
            { offset: '1.000', toward: '180.000', shimsInUse: ['1.500', '0.000', '0.000'], reading: '6.000', highSpot: '180.000' });
    });

    test('a stack far from the shim says it misses; one near does not', () => {
        // 50 / 10 mm, 2 wanted, 3 used, the dial swings 4.15: 2.888 to use.
        const far = dial(['50', '10', '2', '3', '4.15']).stack;
        assert.equal(far.total, '2.150mm');
        assert.equal(far.misses, true);
        assert.equal(far.offBy, '0.738mm');
        assert.ok(!('misses' in dial(['50', '10', '2', '3', '4.15'], DRAWER, '0.02').stack));
        const jaws = anyJaw('50', '10', { offset: '2', toward: '0' }, { drawer: 'mm:1.000' });
        assert.ok(jaws.stacks.some((stack) => stack && stack !== 'tooDeep' && stack.misses === true));
    });

    test('the stack from the drawer and what it gives, as correct --stock --within says', () => {
        const answer = dial(['50', '10', '2', '3', '4.15'], 'mm:1.000;0.900;0.850;0.800;0.700;0.250;0.130;0.030;0.020', '0.01');
        assert.deepEqual(answer.stack, {
            blades: [{ blade: '1.000mm', times: 1 }, { blade: '0.900mm', times: 1 }, { blade: '0.850mm', times: 1 }, { blade: '0.130mm', times: 1 }],
            total: '2.880mm', exact: false, over: false, offBy: '0.008mm',
        });
        assert.equal(answer.tolerance, '0.010mm');
        assert.equal(answer.stackOffset, '1.920mm');
        assert.equal(answer.stackOffsetWithError, '1.995mm');
    });

    test('a blade taken again is one item with its count; a tolerance no stack meets is said', () => {
        const answer = dial(['50', '10', '2', '3', '4.15'], 'mm:0.050;x99', '0.001', MM);
        assert.deepEqual(answer.stack.blades, [{ blade: '0.050mm', times: 58 }]);
        assert.equal(answer.stack.total, '2.900mm');
        assert.equal(answer.stack.noneWithin, '0.001mm');
    });

    test('empty entries ask for what is missing; an entry that is no length is named', () => {
        assert.equal(dial(['50', '10', '2', '', '']).missing, 'both');
        assert.equal(dial(['50', '10', '2', '3', '']).missing, 'reading');
        assert.equal(dial(['50', '10', '2', '', '4']).missing, 'shim');
        assert.deepEqual(dial(['50', '10', '2', '3', '4,15']), { bad: { reading: 'notPlain' } });
        assert.deepEqual(dial(['', '10', '2', '3', '4']), { empty: true });
    });

    test('inch, and the page\'s decimal comma', () => {
        setFormat(',', '.');
        try {
            const answer = dial(['2', '0.4', '0.1', '0.15', '0.21'], 'inch:0.002;0.005;0.010;0.020;0.030;0.050', '', INCH, INCH);
            assert.equal(answer.shim, '0,143"');
            assert.equal(answer.runsAt, '0,105"');
        } finally {
            setFormat('.', ',');
        }
    });
});

describe('shims on any jaw', () => {
    test('toward 45 degrees with stacks from one drawer, as shims --stock says', () => {
        const answer = anyJaw('50', '4', { offset: '6', toward: '45' }, { drawer: DRAWER });
        assert.equal(answer.outcome, 'shims');
        assert.deepEqual(answer.shims, ['0.000mm', '2.879mm', '9.937mm']);
        assert.equal(answer.stacks[0], null);
        assert.equal(answer.stacks[1].total, '2.900mm');
        assert.equal(answer.stacks[2].total, '9.950mm');
        assert.deepEqual([answer.stacks[1].offBy, answer.stacks[2].offBy], ['0.021mm', '0.013mm']);
        assert.deepEqual(answer.stacksGive, { offset: '6.005mm', toward: '44.899', off: '0.012mm' });
        assert.equal(answer.towardAngle, 450000);
    });

    test('the shims come at once without their stacks when asked so', () => {
        const answer = anyJaw('50', '4', { offset: '6', toward: '45' }, { drawer: DRAWER, stacks: 0 });
        assert.deepEqual(answer.shims, ['0.000mm', '2.879mm', '9.937mm']);
        assert.ok(!('stacks' in answer) && !('stacksGive' in answer));
    });

    const cases = [
        // Truing up: the reading alone, no offset.
        ['true up', ['50', '10', { used: ['0', '0', '0'], reading: '0.1', highSpot: '30' }],
            { outcome: 'shims', shims: ['0.087mm', '0.043mm', '0.000mm'], withReading: true }],
        // Away from jaw 1: the calculator's packing under jaw 1 alone.
        ['away from jaw 1', ['50', '10', { offset: '2', toward: '180' }], { outcome: 'shims', shims: ['3.000mm', '0.000mm', '0.000mm'] }],
        // With a reading the direction is where the part must be packed.
        ['falls out', ['50', '10', { offset: '22', toward: '180', used: ['0', '0', '0'], reading: '6', highSpot: '90' }],
            { outcome: 'fallsThrough', limit: 'fallsOut', packedFor: '22.204mm', toward: '187.765', largest: '20.364mm' }],
        ['shims meet', ['20', '10', { offset: '12', toward: '0' }],
            { outcome: 'fallsThrough', limit: 'shimsMeet', jaws: [2, 3], toward: '0.000', largest: '11.547mm' }],
        ['shims in use that do not hold', ['50', '10', { used: ['40', '0', '0'], reading: '1', highSpot: '0' }], { outcome: 'shimsInUseFallThrough' }],
    ];
    for (const [name, [diameter, width, typed], expected] of cases) {
        test(name, () => {
            const answer = anyJaw(diameter, width, typed);
            for (const [key, value] of Object.entries(expected))
                assert.deepEqual(answer[key], value, key);
        });
    }

    test('what is missing, in the order the window asks', () => {
        const missing = (diameter, typed) => anyJaw(diameter, '10', typed).missing;
        assert.equal(missing('', { offset: '2', toward: '45' }), 'part');
        assert.equal(missing('50', { offset: '2', toward: '361' }), 'angles');
        assert.equal(missing('50', {}), 'offsetOrReading');
        assert.equal(missing('50', { offset: '2' }), 'direction');
        assert.equal(missing('50', { highSpot: '30' }), 'reading');
        assert.equal(missing('50', { reading: '0.1' }), 'highSpot');
        assert.equal(missing('50', { reading: '0.1', highSpot: '30', used: ['0', '', '0'] }), 'shimsInUse');
    });

    test('the shims the offset asks for, to start the shims in use from', () => {
        assert.deepEqual(anyJaw('50', '4', { offset: '6', toward: '45', highSpot: '3' }).forTheOffset, ['0.000', '2.879', '9.937']);
        assert.deepEqual(anyJaw('50', '4', { highSpot: '3' }).forTheOffset, ['0.000', '0.000', '0.000']);
    });

    test('the drawing: the faces reach the part, a small offset drawn larger', () => {
        const scene = anyJaw('50', '10', { used: ['0', '0', '0'], reading: '0.1', highSpot: '30' }).scene;
        assert.equal(scene.radius, 250000);
        assert.equal(scene.magnification, 100);
        assert.deepEqual(scene.shims, [866, 433, 0]);
        assert.deepEqual(scene.highSpot, { x: 0.866025, y: 0.5 });
        // Jaw 3 carries no shim: its face stands farthest out.
        assert.ok(scene.reaches[2] >= scene.reaches[0] && scene.reaches[2] >= scene.reaches[1]);
    });
});
