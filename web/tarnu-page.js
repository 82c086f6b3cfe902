// The page around the game: loading and its progress, the player's own
// storage (IndexedDB behind /save), a replay script from the site, the
// recording of the player's game and the end.
// (The picture's size and the touch controls: page-layout.js; typing with a
// touch screen's keyboard: page-typing.js; installing and playing offline:
// page-install.js.)
'use strict';

var Module = (function () {
  // The game's code is fetched and compiled from the first moment, while the
  // rest of the page and the game's data load (the browser compiles as the
  // bytes arrive).
  const compiled = WebAssembly.compileStreaming(fetch('tarnu.wasm', { credentials: 'same-origin' }))
    // A server that does not call it application/wasm: compiled whole.
    .catch(() => fetch('tarnu.wasm', { credentials: 'same-origin' })
      .then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));
  // What has come of each file the progress bar counts, 0 to 1, and their
  // sizes (written into the page by the build). The code goes straight from
  // the network to the compiler (the browser keeps what it compiled for the
  // next start only for a response it fetched itself): it counts once in.
  const progress = document.getElementById('progress');
  const sizes = JSON.parse(progress.dataset.sizes);
  const arrived = {};
  compiled.then(() => { arrived['tarnu.wasm'] = 1; }, () => {});

  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const loading = document.getElementById('loading');
  const ended = document.getElementById('ended');

  // The progress bar, redrawn each frame until the game starts when it has
  // moved: the data as its download reports (Emscripten's data package keeps
  // dataFileDownloads), the code once compiled.
  const total = Object.values(sizes).reduce((a, b) => a + b, 0);
  // Spanish writes a decimal comma. (Not toLocaleString: its first call loads
  // the browser's locale data, 10 ms of the start's critical path.)
  const megabytes = (bytes) => (bytes / 1e6).toFixed(1).replace('.', ',');
  let started = false;
  let shown = '';
  (function showProgress() {
    if (started) return;
    for (const [url, download] of Object.entries(window.Module?.dataFileDownloads ?? {}))
      if (download.total > 0) arrived[url.split('/').pop()] = Math.min(1, download.loaded / download.total);
    let bytes = 0;
    for (const [file, size] of Object.entries(sizes)) bytes += (arrived[file] ?? 0) * size;
    const text = megabytes(bytes) + ' MB de ' + megabytes(total) + ' MB';
    if (text !== shown) {
      progress.value = bytes / total;
      document.getElementById('loaded').textContent = shown = text;
    }
    requestAnimationFrame(showProgress);
  })();

  // The game draws on the canvas's 2D context: made now, while the game loads.
  // Opaque: the game's picture has no see-through pixel, and the browser
  // then neither blends it nor reads its alpha (text edges may carry 254).
  canvas.getContext('2d', { alpha: false });

  // The player's game as the game writes it down, line by line (a replay
  // script, as `tarnu --record` writes one): offered at the end as a file.
  const recording = [];
  const download = document.getElementById('download');

  function showEnd(text) {
    status.textContent = '';
    loading.hidden = true;
    canvas.hidden = true;
    ended.querySelector('p').textContent = text;
    // Only a game the player did something in (not a start that failed).
    if (recording.some((line) => !line.startsWith('#')) && download.hidden) {
      const script = new Blob([recording.map((line) => line + '\n').join('')], { type: 'text/plain' });
      download.href = URL.createObjectURL(script);
      download.hidden = false;
    }
    ended.hidden = false;
    document.getElementById('again').focus();
  }
  document.getElementById('again').addEventListener('click', () => window.location.reload());

  // A load that cannot finish (the network gone, a file missing from the
  // site, the page opened from the disk, where a browser fetches nothing) is
  // told in Spanish, instead of "Cargando Tarnu…" for ever.
  function failLoading(error) {
    console.warn('tarnu: the game could not be loaded: ' + error);
    showEnd(window.location.protocol === 'file:'
      ? 'Tarnu no puede abrirse como un archivo del disco: hay que abrir la página desde un servidor web.'
      : 'No se ha podido cargar el juego. Compruebe la conexión y vuelva a intentarlo.');
  }
  // The data package's own request throws where it fails, its file's name in the message.
  window.addEventListener('error', (e) => {
    if (!started && String(e.message).includes('tarnu.data')) failLoading(e.message);
  });

  // Pads. While a page listens for them the browser polls the system's input
  // devices many times a second, pad or no pad: on the idle menu that costs
  // more than the whole page does. So the page listens (the game's own
  // listeners included) while it is in use: from its start, after any key,
  // pointer or touch, when it is shown again, and for as long as a pad is
  // there; after a minute with none of these it stops until the next one.
  // A pad plugged in and pressed only then is heard once the page is touched.
  const padWatch = (() => {
    const idleMs = window.TARNU_PAD_IDLE_MS ?? 60000;  // shorter in the tests
    const isPadEvent = (type) => String(type).startsWith('gamepad');
    const listeners = [];  // [type, listener, options]: everyone's pad listeners
    const add = window.addEventListener.bind(window);
    const remove = window.removeEventListener.bind(window);
    let listening = true;
    let pads = 0;
    let lastUse = performance.now();
    let check = 0;
    window.addEventListener = (type, listener, options) => {
      if (isPadEvent(type)) listeners.push([type, listener, options]);
      if (listening || !isPadEvent(type)) add(type, listener, options);
    };
    window.removeEventListener = (type, listener, options) => {
      const i = listeners.findIndex(([t, l]) => t === type && l === listener);
      if (i >= 0) listeners.splice(i, 1);
      remove(type, listener, options);
    };
    function listen(on) {
      if (on === listening) return;
      listening = on;
      for (const [type, listener, options] of listeners) (on ? add : remove)(type, listener, options);
    }
    function stopWhenIdle() {
      const left = lastUse + idleMs - performance.now();
      if (pads === 0 && left <= 0) {
        check = 0;
        listen(false);
      } else {
        check = setTimeout(stopWhenIdle, Math.max(left, 0) || idleMs);
      }
    }
    function inUse() {
      lastUse = performance.now();
      listen(true);
      if (!check) check = setTimeout(stopWhenIdle, idleMs);
    }
    window.addEventListener('gamepadconnected', () => { ++pads; });
    window.addEventListener('gamepaddisconnected', () => { pads = Math.max(0, pads - 1); });
    for (const type of ['keydown', 'pointerdown', 'pointermove', 'touchstart', 'wheel', 'focus'])
      add(type, inUse, { capture: true, passive: true });
    document.addEventListener('visibilitychange', () => { if (!document.hidden) inUse(); });
    check = setTimeout(stopWhenIdle, idleMs);
    return { get listening() { return listening; } };
  })();

  // The game's loop rests while nothing is due (main_browser.cpp): the
  // moment its next timer needs it, or the player's next input, wakes it.
  // Every input the game takes comes through one of these events (keys, the
  // touch controls' keys, the mouse, taps, a pad arriving, the page resized,
  // hidden or shown); they are heard before the game's own handlers queue them.
  let resting = false;
  let restTimer = 0;
  function wake() {
    if (!resting) return;
    resting = module.resting = false;
    clearTimeout(restTimer);
    Module.resumeMainLoop();
  }
  for (const type of ['keydown', 'keyup', 'keypress', 'mousedown', 'mouseup', 'mousemove', 'wheel', 'touchstart',
                      'touchmove', 'touchend', 'touchcancel', 'pointerdown', 'pointerup', 'focus', 'blur', 'resize',
                      'gamepadconnected', 'gamepaddisconnected'])
    window.addEventListener(type, wake, { capture: true, passive: true });
  document.addEventListener('visibilitychange', wake);
  document.addEventListener('fullscreenchange', wake);
  // The game puts on the canvas only what changed. A canvas whose context the
  // browser took back and gave again (a phone short of memory, a page long in
  // the background) comes back blank: at its next frame the game puts all of
  // its picture on it again.
  canvas.addEventListener('contextrestored', () => {
    module.canvasRestored = true;
    wake();
  });

  // The player's storage: IndexedDB, which a browser may lack, refuse or
  // fail. Then the game still plays, and keeps its record for the visit
  // only: the player is told, not left to find it gone.
  const hasStorage = (() => {
    try {
      return typeof indexedDB === 'object' && indexedDB !== null;
    } catch {
      return false;
    }
  })();
  const storageNote = document.getElementById('storage');
  const STORAGE_TROUBLE = {
    none: 'Este navegador no deja guardar datos: el récord se perderá al cerrar la página.',
    read: 'No se ha podido leer el récord guardado en este navegador.',
    store: 'No se ha podido guardar el récord en este navegador: se perderá al cerrar la página.',
  };
  let storageTrouble = null;
  function tellStorageTrouble(kind, error) {
    console.warn('tarnu: the player\'s storage: ' + kind + (error ? ': ' + error : ''));
    storageNote.textContent = STORAGE_TROUBLE[kind];
    storageTrouble = kind;
  }

  // The player's files as IndexedDB holds them (what FS.syncfs(true) reads),
  // read while the game loads: IDBFS's own steps, of which only the last,
  // writing them into the page's file system, waits for the game's memory.
  function readSavedFiles(folder) {
    return new Promise((done) => IDBFS.getRemoteSet({ mountpoint: folder }, (error, remote) => {
      if (error) return done({ entries: [], error });
      // Folders before the files in them.
      const paths = Object.keys(remote.entries).sort();
      if (paths.length === 0) return done({ entries: [], error: null });
      const store = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readonly').objectStore(IDBFS.DB_STORE_NAME);
      const entries = [];
      let failure = null;
      paths.forEach((path, i) => IDBFS.loadRemoteEntry(store, path, (e, entry) => {
        failure = failure || e;
        entries[i] = [path, entry];
        if (entries.filter(Boolean).length === paths.length) done({ entries: failure ? [] : entries, error: failure });
      }));
    }));
  }

  // Saves reach IndexedDB one after the other; `savesPending` tells a test
  // (or the end page) when the last one is stored.
  let saving = Promise.resolve();
  let savedFiles = null;
  let replayScript = null;
  // A game driven by a replay script never writes the player's storage.
  let toldKept = false;
  const module = {
    canvas: canvas,
    canvasRestored: false,
    savesPending: 0,
    playerFilesIn: false,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    instantiateWasm: (imports, receiveInstance) => {
      compiled.then((code) => WebAssembly.instantiate(code, imports)
        .then((instance) => receiveInstance(instance, code)))
        .catch(failLoading);
      return {};
    },
    // The page says "Cargando Tarnu…" until the game starts. (No setStatus:
    // with it, the start would wait for two more turns of the browser.) The
    // line goes in the browser's next frame, after the game's first: changed
    // now, the page's layout would be redone in the middle of the start, when
    // the game's window measures the canvas.
    onRuntimeInitialized: () => {
      started = true;
      requestAnimationFrame(() => {
        if (ended.hidden) status.textContent = '';
        loading.hidden = true;
        // Installing and playing offline: nothing of it slows the start.
        const install = document.createElement('script');
        install.src = 'page-install.js';
        document.body.append(install);
      });
    },
    // What takes the browser a while starts as soon as the game's script has
    // run, while its code and data are still on their way: reading the
    // player's storage, fetching a replay script. Files are written only
    // once the game's memory is there (preRun).
    preInit: [() => {
      // The game runs among its own files, /tarnu; the player's (the record)
      // are kept in IndexedDB behind /save.
      FS.mkdirTree('/tarnu');
      FS.chdir('/tarnu');
      FS.mkdir('/save');
      if (hasStorage) {
        FS.mount(IDBFS, {}, '/save');
        savedFiles = readSavedFiles('/save');
      } else {
        tellStorageTrouble('none');
        savedFiles = Promise.resolve({ entries: [], error: null });
      }
      // ?replay=URL: the game plays that script first (tests, bug reports),
      // only one of this site's own: a link from elsewhere cannot play the
      // player's game.
      const script = new URLSearchParams(window.location.search).get('replay');
      if (script) {
        let url = null;
        try {
          url = new URL(script, window.location.href);
        } catch { /* not an address: refused below */ }
        const ours = (address) => address !== null && address.origin === window.location.origin;
        if (!ours(url)) {
          console.warn('tarnu: a replay script is taken only from this site, not from ' + script +
                       ': the game starts as usual');
        } else {
          Module.addRunDependency('replay script');
          fetch(url, { credentials: 'same-origin' }).then((r) => {
            if (!ours(new URL(r.url))) throw new Error('it comes from another site');
            if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
            return r.text();
          }).then((text) => { replayScript = text; })
            .catch((error) => console.warn('tarnu: no replay script from ' + script + ': ' + error))
            .finally(() => Module.removeRunDependency('replay script'));
        }
      }
    }],
    preRun: [() => {
      // Settings the game reads from its environment (TARNU_...) can be given
      // in the page's address, as on a command line.
      for (const [name, value] of new URLSearchParams(window.location.search))
        if (/^TARNU_[A-Z0-9_]+$/.test(name)) ENV[name] = value;
      // ?trace=1: the game's trace on the console.
      if (new URLSearchParams(window.location.search).get('trace') === '1') ENV.TARNU_TRACE = '1';
      if (replayScript !== null) {
        FS.writeFile('/script.replay', replayScript);
        ENV.TARNU_REPLAY_SCRIPT = '/script.replay';
      }
      // The game starts without waiting for IndexedDB, which can take longer
      // than everything else; it takes no input until the files are in
      // (playerFilesIn), and nothing reads them before a player asks.
      savedFiles.then(({ entries, error }) => {
        for (const [path, entry] of entries) IDBFS.storeLocalEntry(path, entry, (e) => { error = error || e; });
        if (error) tellStorageTrouble('read', error);
        module.playerFilesIn = true;
      });
    }],
    persistPlayerFiles: () => {
      if (replayScript !== null) {
        if (!toldKept) console.log('tarnu: a game played from a replay script keeps its record to itself: ' +
                                   'the stored one is left as it was');
        toldKept = true;
        return;
      }
      if (!hasStorage) return;  // said at the start
      module.savesPending++;
      saving = saving.then(() => new Promise((resolve) => {
        FS.syncfs(false, (error) => {
          if (error) {
            tellStorageTrouble('store', error);
          } else if (storageTrouble === 'store') {
            storageNote.textContent = '';  // a later save got through: the record is kept
            storageTrouble = null;
          }
          module.savesPending--;
          resolve();
        });
      }));
    },
    recordLine: (line) => { recording.push(line); },
    // The game's loop has paused: woken after `ms` (if not negative) or by input.
    // Whether it rests now (for the tests and the benchmarks).
    resting: false,
    // Whether the page listens for pads now (for the tests and the benchmarks).
    padsListenedFor: () => padWatch.listening,
    rest: (ms) => {
      resting = module.resting = true;
      if (ms >= 0) restTimer = setTimeout(wake, ms);
    },
    // The screen is kept awake while a flight is on show.
    flightShown: (on) => TarnuLayout.flightShown(on),
    // A touch on the box the player types into brings up the screen's keyboard.
    typingPlace: (place) => TarnuTyping.place(place),
    showStartFailure: (message) => showEnd('El juego no ha podido empezar: ' + message),
    onExit: () => saving.then(() => showEnd('El juego ha terminado.')),
    onAbort: (what) => showEnd('El juego se ha detenido por un error: ' + what),
  };
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('pointerdown', () => canvas.focus());
  return module;
})();
