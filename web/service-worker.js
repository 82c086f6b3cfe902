// Keeps every file of the site, so that after one visit the game starts with
// the network gone. Each build has a cache of its own (its version and a
// digest of its files): a new one is filled whole while the old one serves,
// and takes over only when a page that has finished loading asks for it
// (page-install.js), so no page ever gets files of two builds. The file list
// and the cache's name are written in by the build (cmake/web/write_site.py).
'use strict';

const CACHE = '@TARNU_CACHE@';
// Each file with the digest its bytes must have.
const FILES = @TARNU_FILES@;

// A file as the build made it: from the browser's HTTP cache when that still
// holds these bytes, else from the server.
function fetchExact(name, integrity) {
  return fetch(name, { integrity, credentials: 'same-origin' })
    .catch(() => fetch(name, { integrity, credentials: 'same-origin', cache: 'reload' }))
    .then((response) => {
      if (!response.ok) throw new Error(name + ': ' + response.status);
      return response;
    });
}

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map(([name, integrity]) =>
      fetchExact(name, integrity).then((response) => cache.put(name, response)))))
    // A build not kept whole is not kept at all: the next visit tries again.
    .catch((error) => caches.delete(CACHE).then(() => { throw error; })));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('tarnu-') && name !== CACHE).map((name) => caches.delete(name)))));
});

// A page that has all its files asks the new build to take over: from its
// next start on, the page is the new build's.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry settings (?trace=1): it is the same page.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true, ignoreVary: true }))
    .then((kept) => kept || fetch(request)));
});
