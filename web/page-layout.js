// The page's own part around the game's picture: the picture fitted to the
// screen, the touch controls (the game's keys as buttons), the fullscreen
// button and the screen kept awake during a flight.
'use strict';

var TarnuLayout = (function () {
  const GAME_WIDTH = 632;
  const GAME_HEIGHT = 449;
  // A held key's repetition, as desktops repeat it by default: the first
  // after half a second, then thirty a second.
  const REPEAT_DELAY_MS = 500;
  const REPEAT_EVERY_MS = 33;

  const canvas = document.getElementById('canvas');
  const stage = document.getElementById('stage');

  // The picture as large as its room allows, its shape kept: a whole number
  // of device pixels per game pixel (hard edges) when that gives at least
  // three quarters of the largest size, else the largest size, scaled
  // smoothly. Measured from the room itself whenever it changes, so the
  // page's load, a turned phone or the touch controls appearing all refit it.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const room = stage.getBoundingClientRect();
    if (room.width <= 0 || room.height <= 0) return;
    const largest = Math.min(room.width * ratio / GAME_WIDTH, room.height * ratio / GAME_HEIGHT);
    const whole = Math.floor(largest);
    const crisp = whole >= 1 && whole >= largest * 3 / 4;
    const scale = crisp ? whole : largest;
    canvas.style.width = (Math.floor(GAME_WIDTH * scale) / ratio) + 'px';
    canvas.style.height = (Math.floor(GAME_HEIGHT * scale) / ratio) + 'px';
    canvas.classList.toggle('whole', crisp);
    canvas.dataset.scale = String(scale);
  }
  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  fit();

  // A key as the keyboard sends it: down (with the character it types), and
  // up. The game's keyboard handling listens on the window, where these
  // arrive as a real key's would.
  function sendKey(type, key, repeat) {
    const code = /^[0-9]$/.test(key) ? 'Digit' + key : 'Key' + key.toUpperCase();
    const keyCode = key.toUpperCase().charCodeAt(0);
    const init = { key, code, keyCode, which: keyCode, repeat, bubbles: true, cancelable: true };
    const typed = canvas.dispatchEvent(new KeyboardEvent(type, init));
    if (type === 'keydown' && typed) {
      const charCode = key.charCodeAt(0);
      canvas.dispatchEvent(new KeyboardEvent('keypress', { ...init, charCode, keyCode: charCode, which: charCode }));
    }
  }

  // Buttons held now: button -> { pointer, timer }.
  const held = new Map();

  function press(button, pointer) {
    if (held.has(button)) return;
    const key = button.dataset.key;
    const hold = { pointer, timer: 0 };
    held.set(button, hold);
    button.classList.add('held');
    sendKey('keydown', key, false);
    if (button.hasAttribute('data-repeat')) {
      hold.timer = setTimeout(function again() {
        sendKey('keydown', key, true);
        hold.timer = setTimeout(again, REPEAT_EVERY_MS);
      }, REPEAT_DELAY_MS);
    }
  }

  function release(button) {
    const hold = held.get(button);
    if (!hold) return;
    clearTimeout(hold.timer);
    held.delete(button);
    button.classList.remove('held');
    sendKey('keyup', button.dataset.key, false);
  }

  for (const pad of document.querySelectorAll('.pad')) {
    pad.addEventListener('pointerdown', (e) => {
      const button = e.target.closest('button[data-key]');
      if (!button || e.button !== 0) return;
      // No focus moves, no text is selected, no gesture starts.
      e.preventDefault();
      button.setPointerCapture(e.pointerId);
      press(button, e.pointerId);
    });
    const lift = (e) => {
      for (const [button, hold] of held) if (hold.pointer === e.pointerId) release(button);
    };
    pad.addEventListener('pointerup', lift);
    pad.addEventListener('pointercancel', lift);
    pad.addEventListener('lostpointercapture', lift);
    pad.addEventListener('contextmenu', (e) => e.preventDefault());
  }
  // A page put away lets go of every key, as a window that loses the keyboard.
  const releaseAll = () => { for (const button of [...held.keys()]) release(button); };
  window.addEventListener('blur', releaseAll);
  document.addEventListener('visibilitychange', () => { if (document.hidden) releaseAll(); });

  // The controls show on a touch screen, or from the first touch on.
  function showTouchControls() {
    if (document.body.classList.contains('touch')) return;
    document.body.classList.add('touch');
  }
  if (window.matchMedia('(any-pointer: coarse)').matches || navigator.maxTouchPoints > 0) showTouchControls();
  window.addEventListener('pointerdown', (e) => { if (e.pointerType === 'touch') showTouchControls(); },
                          { capture: true, passive: true });

  // The whole page, controls too, on the whole screen.
  const fullscreen = document.getElementById('fullscreen');
  const root = document.documentElement;
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  if (request && (document.fullscreenEnabled || document.webkitFullscreenEnabled)) {
    fullscreen.hidden = false;
    const current = () => document.fullscreenElement || document.webkitFullscreenElement;
    fullscreen.addEventListener('click', () => {
      if (current()) (document.exitFullscreen || document.webkitExitFullscreen).call(document);
      else Promise.resolve(request.call(root, { navigationUI: 'hide' })).catch(() => {});
    });
    const label = () => {
      fullscreen.textContent = current() ? 'Salir de pantalla completa' : 'Pantalla completa';
    };
    document.addEventListener('fullscreenchange', label);
    document.addEventListener('webkitfullscreenchange', label);
  }

  // The screen stays on while a flight is on show and the page is seen; the
  // browser lets go of the lock by itself when the page is hidden.
  let flying = false;
  let lock = null;  // the lock held, or the promise of one
  function keepAwake() {
    const wanted = flying && document.visibilityState === 'visible';
    if (wanted && !lock && navigator.wakeLock) {
      const asked = navigator.wakeLock.request('screen').then((sentinel) => {
        if (lock !== asked) return sentinel.release();
        lock = sentinel;
        sentinel.addEventListener('release', () => {
          if (lock === sentinel) lock = null;
        });
      }).catch(() => {
        if (lock === asked) lock = null;
      });
      lock = asked;
    } else if (!wanted && lock) {
      const held = lock;
      lock = null;
      if (held.release) held.release().catch(() => {});
    }
  }
  document.addEventListener('visibilitychange', keepAwake);

  return {
    // Called by the game when a flight comes on show or goes.
    flightShown(on) {
      flying = on;
      keepAwake();
    },
  };
})();
