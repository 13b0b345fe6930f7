// The guide's pages for the site, from the guide's Markdown, built by
// build.mjs into <out>/guide/:
//   guide/<code>/<page>.html   each language's pages (pandoc, guide/template.html)
//   guide/<code>/images/       their pictures: the phone's own screens
//                              (docs/guide/phone/<code>/, else .../en/) in
//                              place of the desktop's windows, the drawings as they are
//   guide/guide.css, back.js   the pages' look and their way back to the app
//   guide/<code>.json          the files of a language's guide, for the service worker
// The Markdown comes from scripts/guide-sources.sh (English and every
// translation) where the project has it, else from docs/guide/en alone.
import { execFile } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';

const run = promisify(execFile);

// Every language's Markdown and pictures in <dir>/<code>/.
async function guideSources(root, dir) {
    const script = join(root, 'scripts/guide-sources.sh');
    if (existsSync(script)) {
        await run('bash', [script, dir], { cwd: root, maxBuffer: 1 << 24 });
        return;
    }
    cpSync(join(root, 'docs/guide/en'), join(dir, 'en'), { recursive: true });
}

const pagesOf = (dir) => readdirSync(dir).filter((name) => name.endsWith('.md')).map((name) => name.slice(0, -3)).sort();

// A few at a time: pandoc starts for every page of every language.
async function inTurns(jobs, width) {
    const queue = [...jobs];
    await Promise.all(Array.from({ length: width }, async () => {
        while (queue.length)
            await queue.shift()();
    }));
}

// Builds the guide into <out>/guide and answers the pages of each
// language ({ en: ['calculator', ...], de: [...] }), English first.
// `words(code, source)` is the app's translation of one of its "Web" texts.
export async function buildGuide({ root, web, out, words }) {
    const sources = mkdtempSync(join(tmpdir(), 'kestrova-guide-'));
    try {
        await guideSources(root, sources);
        const codes = readdirSync(sources).filter((code) => existsSync(join(sources, code, 'index.md')))
            .sort((a, b) => (a === 'en' ? -1 : b === 'en' ? 1 : a.localeCompare(b)));
        if (!codes.includes('en'))
            throw new Error('build_guide.mjs: the guide has no English pages');
        const guide = join(out, 'guide');
        mkdirSync(guide, { recursive: true });
        cpSync(join(web, 'guide/guide.css'), join(guide, 'guide.css'));
        cpSync(join(web, 'guide/back.js'), join(guide, 'back.js'));

        const pages = {};
        const jobs = [];
        for (const code of codes) {
            const source = join(sources, code);
            const target = join(guide, code);
            pages[code] = pagesOf(source);
            mkdirSync(join(target, 'images'), { recursive: true });
            pictures(root, sources, code, target);
            const wordsFile = existsSync(join(source, 'guide.yaml')) ? join(source, 'guide.yaml') : join(sources, 'en/guide.yaml');
            for (const page of pages[code]) {
                const english = join(sources, 'en', `${page}.md`);
                jobs.push(() => run('pandoc', [
                    '--from=markdown', '--to=html5', '--standalone', '--wrap=none',
                    `--template=${join(web, 'guide/template.html')}`,
                    `--lua-filter=${join(web, 'guide/guide.lua')}`,
                    `--metadata-file=${wordsFile}`,
                    `--metadata=lang-tag:${code.replace('_', '-')}`,
                    `--metadata=pages-here:${pages[code].join(',')}`,
                    ...(code !== 'en' && existsSync(english) ? [`--metadata=english-source:${english}`] : []),
                    `--metadata=back:${words(code, 'Back to Kestrova')}`,
                    `--metadata=back-to:${words(code, 'Back to %1')}`,
                    `--output=${join(target, `${page}.html`)}`,
                    join(source, `${page}.md`),
                ], { maxBuffer: 1 << 24 }).then(({ stderr }) => {
                    if (stderr.trim())
                        console.warn(stderr.trim());
                }));
            }
        }
        await inTurns(jobs, 2);
        // Each language's files for the service worker to keep (sw.js):
        // guide/<code>.json, outside the first load.
        const under = (folder) => readdirSync(join(guide, folder), { recursive: true })
            .filter((name) => statSync(join(guide, folder, name)).isFile())
            .map((name) => `guide/${folder}/${name.split('\\').join('/')}`);
        for (const code of codes) {
            const english = code !== 'en' && pages.en.some((page) => !pages[code].includes(page));
            const files = ['guide/guide.css', 'guide/back.js', ...under(code), ...(english ? under('en') : [])];
            writeFileSync(join(guide, `${code}.json`), JSON.stringify(files.sort()));
        }
        return pages;
    } finally {
        rmSync(sources, { recursive: true, force: true });
    }
}

// A language's pictures: its own, or English's where it has none; then each
// screen picture the phone has of its own (docs/guide/phone/<code>/, else
// the English one) in place of the desktop's window of the same name.
function pictures(root, sources, code, target) {
    const images = join(target, 'images');
    for (const from of [join(sources, 'en/images'), join(sources, code, 'images')]) {
        if (existsSync(from))
            cpSync(from, images, { recursive: true });
    }
    for (const name of readdirSync(images).filter((n) => n.endsWith('.png'))) {
        const phone = [code, 'en'].map((c) => join(root, 'docs/guide/phone', c, name)).find(existsSync);
        if (phone)
            cpSync(phone, join(images, name));
    }
}
