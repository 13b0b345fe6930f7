#!/usr/bin/env node
// Builds the site: node web/build.mjs --core <dir of kestrova_core.mjs and .wasm> --out <dir>
//   app.js          the page's TypeScript, checked elsewhere (tsc), bundled here (esbuild)
//   stacks.js       the stacks worker (stack_worker.ts), bundled the same way
//   i18n/<code>.json the desktop's translations (translations/kestrova_<code>.ts), read here
//   guide/          the guide's pages in every language (build_guide.mjs)
//   sw.js           the service worker, with this version's files and their hash
// and the static files (web/static), the icons and the core beside them.
import { createHash } from 'node:crypto';
import { cpSync, existsSync, mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { dirname, join, relative, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { build, transform } from 'esbuild';
import { buildGuide } from './build_guide.mjs';
import { readTs } from './ts_catalogue.mjs';

const web = dirname(fileURLToPath(import.meta.url));
const root = resolve(web, '..');

function argument(name) {
    const at = process.argv.indexOf(name);
    if (at < 0 || !process.argv[at + 1]) {
        console.error(`usage: node web/build.mjs --core <dir with kestrova_core.mjs> --out <dir>; ${name} missing`);
        process.exit(2);
    }
    return resolve(process.argv[at + 1]);
}
const core = argument('--core');
const out = argument('--out');
for (const file of ['kestrova_core.mjs', 'kestrova_core.wasm']) {
    if (!existsSync(join(core, file))) {
        console.error(`build.mjs: ${join(core, file)} is not there: build the core for the browser first`);
        process.exit(1);
    }
}

// The languages as the desktop lists them (translations/languages.cmake), English first.
function languages() {
    const cmake = readFileSync(join(root, 'translations/languages.cmake'), 'utf8');
    const listed = [...cmake.matchAll(/^\s*"([A-Za-z_]+)\|([^"]+)"/gm)].map(([, code, name]) => ({ code, name }));
    return [{ code: 'en', name: 'English' }, ...listed];
}

rmSync(out, { recursive: true, force: true });
mkdirSync(join(out, 'i18n'), { recursive: true });
mkdirSync(join(out, 'icons'), { recursive: true });

cpSync(join(web, 'static'), out, { recursive: true, filter: (from) => !from.endsWith('sw.js') });
for (const icon of ['kestrova.svg', 'kestrova-192.png'])
    cpSync(join(root, 'data/icons', icon), join(out, 'icons', icon));
for (const file of ['kestrova_core.mjs', 'kestrova_core.wasm'])
    cpSync(join(core, file), join(out, file));
const catalogues = {};
for (const { code } of languages()) {
    catalogues[code] = readTs(readFileSync(join(root, `translations/kestrova_${code}.ts`), 'utf8'));
    writeFileSync(join(out, 'i18n', `${code}.json`), JSON.stringify(catalogues[code]));
}
const guidePages = await buildGuide({
    root, web, out,
    words: (code, source) => {
        const found = catalogues[code]?.Web?.[source];
        return typeof found === 'string' && found !== '' ? found : source;
    },
});

await build({
    // The page's script, and the stacks worker's beside it.
    entryPoints: { app: join(web, 'src/main.ts'), stacks: join(web, 'src/stack_worker.ts') },
    bundle: true,
    format: 'esm',
    target: ['es2020'],
    minify: true,
    legalComments: 'none',
    outdir: out,
    define: { KESTROVA_LANGUAGES: JSON.stringify(languages()), KESTROVA_GUIDE: JSON.stringify(guidePages) },
    logLevel: 'warning',
});

// Every file of this version, and a hash of them all: the service worker
// keeps them under a cache of that name, so a new version is a new cache,
// filled whole before it takes over.
function filesUnder(dir) {
    return readdirSync(dir).flatMap((name) => {
        const path = join(dir, name);
        return statSync(path).isDirectory() ? filesUnder(path) : [path];
    });
}
const files = filesUnder(out).map((path) => relative(out, path).split('\\').join('/')).sort();
const hash = createHash('sha256');
for (const file of files) {
    hash.update(file + '\0');
    hash.update(readFileSync(join(out, file)));
}
const version = hash.digest('hex').slice(0, 16);
// The guide is not part of the first load: the worker keeps a language's
// files (guide/<code>.json) when the page asks, and any page once opened.
const worker = readFileSync(join(web, 'static/sw.js'), 'utf8')
    .replace("'__VERSION__'", JSON.stringify(version))
    .replace("['__FILES__']", JSON.stringify(['./', ...files.filter((file) => !file.startsWith('guide/'))]));
// Minified as the page's script is: it is fetched on every visit.
writeFileSync(join(out, 'sw.js'), (await transform(worker, { minify: true, target: 'es2020', legalComments: 'none' })).code);
console.log(`build.mjs: ${files.length + 1} files in ${out}, version ${version}`);
