// Keeps every file of one version of the page for use offline. build.mjs
// writes the version (a hash of all the files) and their list in. A new
// version fills a cache of its own while the old one still serves; it
// takes over only once every file is in and the page asks it to, and the
// page reloads then: it never runs half old, half new.
const VERSION = '__VERSION__';
const FILES = ['__FILES__'];
const CACHE = `kestrova-${VERSION}`;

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
// with a query as the page itself. Nothing is fetched from elsewhere.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
        return;
    event.respondWith(
        caches.open(CACHE).then((cache) =>
            cache.match(request, { ignoreSearch: true }).then((found) => found ?? fetch(request))),
    );
});
