// Loaded once the game shows its first frame: the service worker that keeps
// the site for playing offline (service-worker.js), the notice of a new
// version, and the player's storage kept for good.
'use strict';

(function () {
  const notice = document.getElementById('update');

  // A new build, filled whole while this page played the old one: it takes
  // over now (this page has every file it needs), and the next start is its.
  function offer(worker) {
    if (!navigator.serviceWorker.controller) return;  // the first visit: nothing old to replace
    notice.textContent = 'Hay una versión nueva de Tarnu: se usará la próxima vez que se abra el juego.';
    worker.postMessage('take-over');
  }

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').then((registration) => {
      const watch = (worker) => worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed') offer(worker);
      });
      if (registration.waiting) offer(registration.waiting);
      watch(registration.installing);
      registration.addEventListener('updatefound', () => watch(registration.installing));
    }).catch((error) => console.warn('tarnu: the game cannot be kept for playing offline: ' + error));
  }

  // The record lives in the site's storage: asked to keep it even when the
  // device runs short of room.
  navigator.storage?.persist?.().then((kept) => {
    if (!kept) console.log('tarnu: the browser may clear the saved record when it runs short of room');
  }).catch(() => {});
})();
