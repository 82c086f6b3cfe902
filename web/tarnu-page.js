// The page around the game: loading, whole-number scaling, the player's own
// storage (IndexedDB behind /save) and the end.
'use strict';

var Module = (function () {
  // The game's code is fetched and compiled from the first moment, while the
  // rest of the page and the game's data load (the browser compiles as the
  // bytes arrive).
  const compiled = WebAssembly.compileStreaming(fetch('tarnu.wasm', { credentials: 'same-origin' }))
    // A server that does not call it application/wasm: compiled whole.
    .catch(() => fetch('tarnu.wasm', { credentials: 'same-origin' })
      .then((r) => r.arrayBuffer()).then((bytes) => WebAssembly.compile(bytes)));

  const GAME_WIDTH = 632;
  const GAME_HEIGHT = 449;
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  const ended = document.getElementById('ended');

  // The largest whole factor of device pixels that fits the page, so every
  // game pixel is a square block of screen pixels.
  function fit() {
    const ratio = window.devicePixelRatio || 1;
    const factor = Math.max(1, Math.floor(Math.min(window.innerWidth * ratio / GAME_WIDTH,
                                                   window.innerHeight * ratio / GAME_HEIGHT)));
    canvas.style.width = (GAME_WIDTH * factor / ratio) + 'px';
    canvas.style.height = (GAME_HEIGHT * factor / ratio) + 'px';
    canvas.dataset.scale = String(factor);
  }
  window.addEventListener('resize', fit);
  fit();
  // The game draws on the canvas's 2D context: made now, while the game loads.
  canvas.getContext('2d');

  function showEnd(text) {
    status.textContent = '';
    canvas.hidden = true;
    ended.querySelector('p').textContent = text;
    ended.hidden = false;
    document.getElementById('again').focus();
  }
  document.getElementById('again').addEventListener('click', () => window.location.reload());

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
  const module = {
    canvas: canvas,
    savesPending: 0,
    playerFilesIn: false,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    instantiateWasm: (imports, receiveInstance) => {
      compiled.then((code) => WebAssembly.instantiate(code, imports)
        .then((instance) => receiveInstance(instance, code)))
        .catch((error) => abort('the game could not be loaded: ' + error));
      return {};
    },
    // The page says "Cargando Tarnu…" until the game starts. (No setStatus:
    // with it, the start would wait for two more turns of the browser.) The
    // line goes in the browser's next frame, after the game's first: changed
    // now, the page's layout would be redone in the middle of the start, when
    // the game's window measures the canvas.
    onRuntimeInitialized: () => {
      requestAnimationFrame(() => {
        if (ended.hidden) status.textContent = '';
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
      FS.mount(IDBFS, {}, '/save');
      savedFiles = readSavedFiles('/save');
      // ?replay=URL: the game plays that script first (tests, bug reports).
      const script = new URLSearchParams(window.location.search).get('replay');
      if (script) {
        Module.addRunDependency('replay script');
        fetch(script).then((r) => {
          if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
          return r.text();
        }).then((text) => { replayScript = text; })
          .catch((error) => console.warn('tarnu: no replay script from ' + script + ': ' + error))
          .finally(() => Module.removeRunDependency('replay script'));
      }
    }],
    preRun: [() => {
      // Settings the game reads from its environment (TARNU_...) can be given
      // in the page's address, as on a command line.
      for (const [name, value] of new URLSearchParams(window.location.search))
        if (/^TARNU_[A-Z0-9_]+$/.test(name)) ENV[name] = value;
      if (replayScript !== null) {
        FS.writeFile('/script.replay', replayScript);
        ENV.TARNU_REPLAY_SCRIPT = '/script.replay';
      }
      // The game starts without waiting for IndexedDB, which can take longer
      // than everything else; it takes no input until the files are in
      // (playerFilesIn), and nothing reads them before a player asks.
      savedFiles.then(({ entries, error }) => {
        for (const [path, entry] of entries) IDBFS.storeLocalEntry(path, entry, (e) => { error = error || e; });
        if (error) console.warn('tarnu: the saved record could not be read back: ' + error);
        module.playerFilesIn = true;
      });
    }],
    persistPlayerFiles: () => {
      module.savesPending++;
      saving = saving.then(() => new Promise((resolve) => {
        FS.syncfs(false, (error) => {
          if (error) console.warn('tarnu: the record could not be stored: ' + error);
          module.savesPending--;
          resolve();
        });
      }));
    },
    showStartFailure: (message) => showEnd('El juego no ha podido empezar: ' + message),
    onExit: () => saving.then(() => showEnd('El juego ha terminado.')),
    onAbort: (what) => showEnd('El juego se ha detenido por un error: ' + what),
  };
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('pointerdown', () => canvas.focus());
  return module;
})();
