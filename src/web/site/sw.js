// The site offline: every file of it is cached when the service worker installs. A request goes
// to the network first (so that a new build shows as soon as it is there) and keeps the cache
// up to date; without a network, or with the server gone, the cache answers.
'use strict';
const CACHE = 'ohmbox-@PROJECT_VERSION@';
const FILES = [
  './', 'index.html', 'style.css', 'app.js', 'audio.js', 'pictures.js', 'ohmbox.js',
  'ohmbox.wasm', 'icon.svg', 'manifest.webmanifest',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('ohmbox-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE).then((cache) => fetch(event.request)
    .then((response) => {
      if (response.ok && new URL(event.request.url).origin === self.location.origin) {
        cache.put(event.request, response.clone());
      }
      return response;
    })
    .catch(() => cache.match(event.request, {ignoreSearch: true})
      .then((hit) => hit || Response.error()))));
});
