// The translation files as the page reads them (ts_catalogue.mjs), and the
// real files: every message of the desktop's that the page uses is there
// in every language.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { readTs } from '../ts_catalogue.mjs';

const fixture = `<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Warning</name>
    <message>
        <source>With these settings<byte value="xd"/>work piece may fall through.</source>
        <extracomment>Two lines</extracomment>
        <translation>Przy tych ustawieniach<byte value="xd"/>przedmiot może wypaść.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not &quot;a&quot; &lt;value&gt; &amp; more</source>
        <translation>„%1”&#xa0;nie &amp; więcej</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gone</source>
        <translation type="vanished">Znikło</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message numerus="yes">
        <source>%n blade(s)</source>
        <translation>
            <numerusform>%n listek</numerusform>
            <numerusform>%n listki</numerusform>
            <numerusform>%n listków</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n half done</source>
        <translation>
            <numerusform>%n jeden</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
</TS>`;

test('a Linguist file reads as the page looks texts up', () => {
    assert.deepEqual(readTs(fixture), {
        Warning: {
            'With these settings\rwork piece may fall through.': 'Przy tych ustawieniach\rprzedmiot może wypaść.',
            '\'%1\' is not "a" <value> & more': '„%1”\u00a0nie & więcej',
        },
        Web: { '%n blade(s)': ['%n listek', '%n listki', '%n listków'] },
    });
});

test('every language has the desktop\'s words the calculator shows', () => {
    const codes = [...readFileSync(new URL('../../translations/languages.cmake', import.meta.url), 'utf8')
        .matchAll(/^\s*"([A-Za-z_]+)\|/gm)].map(([, code]) => code);
    assert.equal(codes.length, 8);
    for (const code of codes) {
        const catalogue = readTs(readFileSync(new URL(`../../translations/kestrova_${code}.ts`, import.meta.url), 'utf8'));
        for (const [context, source] of [['Form1', 'Part diameter'], ['Form1', 'Packing thickness'],
            ['Warning', 'With these settings\rwork piece may fall through unpacked jaws.'], ['Web', 'Your drawer is as it was.']]) {
            assert.equal(typeof catalogue[context]?.[source], 'string', `${code}: ${context} ${source}`);
            assert.notEqual(catalogue[context][source], source, `${code}: ${context} ${source} left English`);
        }
        assert.equal(catalogue.Warning['With these settings\rwork piece may fall through unpacked jaws.'].split('\r').length, 2, code);
    }
});
