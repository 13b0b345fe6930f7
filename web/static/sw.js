// Keeps every file of one version of the page for use offline. build.mjs
// writes the version (a hash of all the files) and their list in. A new
// version fills a cache of its own while the old one still serves; it
// takes over only once every file is in and the page asks it to, and the
// page reloads then: it never runs half old, half new.
const VERSION = '__VERSION__';
const FILES = ['__FILES__'];
const CACHE = `kestrova-${VERSION}`;
// The guide is not part of the first load: a language's files (listed in
// guide/<code>.json) are kept when the page asks, once it has started in
// that language, and any guide file once it is opened; all in this
// version's cache, so they go with it.
const isGuide = (url) => url.origin === self.location.origin
    && url.pathname.startsWith(new URL('guide/', self.registration.scope).pathname);

// A language's guide, each file not yet kept fetched once; one that fails
// is left for the next time the page asks.
function keepGuide(code) {
    if (!/^[A-Za-z_]+$/.test(code))
        return Promise.resolve();
    return caches.open(CACHE).then((cache) => {
        const keep = (file) => cache.match(file).then((found) => found
            ?? cache.add(new Request(file, { cache: 'reload' })));
        return keep(`guide/${code}.json`)
            .then(() => cache.match(`guide/${code}.json`))
            .then((list) => list.json())
            .then((files) => Promise.all(files.map((file) => keep(file).catch(() => undefined))))
            .catch(() => undefined);
    });
}

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches.open(CACHE)
            // Past the browser's HTTP cache, so that no file of an older version slips in.
            .then((cache) => cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })))),
    );
});

self.addEventListener('message', (event) => {
    if (event.data === 'take over')
        self.skipWaiting();
    else if (typeof event.data?.keepGuide === 'string')
        event.waitUntil(keepGuide(event.data.keepGuide));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names.filter((name) => name.startsWith('kestrova-') && name !== CACHE)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()),
    );
});

// Every file from this version's cache; the page's address and anything
// with a query as the page itself; a guide file not yet kept is fetched and
// kept. Nothing is fetched from elsewhere.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin)
        return;
    event.respondWith(
        caches.open(CACHE).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((found) => found ?? fetch(request).then((response) => {
                if (response.ok && isGuide(url))
                    cache.put(url.pathname, response.clone());
                return response;
            }))),
    );
});
