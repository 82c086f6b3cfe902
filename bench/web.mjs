// Benchmarks of the browser build (bench/README.md), in headless Chromium:
//   size     every file of build-web/dist/, gzip -9 each, added up
//   start    navigation to the first frame of the menu, against a bare SDL2
//            page built the same way, in turns (median of TARNU_BENCH_RUNS);
//            again with the processor throttled 4x (a mid-range phone)
//   worker   the same first frame with the site served by its service
//            worker (a second visit) and with the worker bypassed, in turns
//   tap      on a phone, from a touch on the climb or dive button to the
//            frame that shows it (the altitude read-out: "Ascenso" or
//            "Descenso"), in frames (median of 16 taps, the two in turns)
//   cpu      the browser's processor time (every process of it, and the
//            page's own main thread as DevTools counts it), TARNU_BENCH_CPU_SECONDS
//            (10) on the idle menu (in its first minute, after it, and with the
//            Gamepad API hidden) and of the enemy-lines flight at engine 6,
//            beside an empty page and a bare canvas given a new picture at
//            every frame (bench/web/); the flight also on a phone
//   flight   only the flights of `cpu` and the bare canvas beside them
//   smooth   the phone's flight with the processor throttled 4x: the time
//            between frames (median, 99th percentile, longest)
// Run: node bench/web.mjs [PART...] (after scripts/build-web.sh; tests/web's
// npm ci); without parts, all of them. bench/battery.sh runs `cpu` beside the
// desktop game's figures.
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DEVICES, DIST, launch, openPage, ROOT, serve, waitForLine, waitInPage } from '../tests/web/browser.mjs';
import { layoutOf } from '../tests/web/layout.mjs';

const RUNS = Number(process.env.TARNU_BENCH_RUNS ?? 9);
const CPU_SECONDS = Number(process.env.TARNU_BENCH_CPU_SECONDS ?? 10);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

function size() {
  let raw = 0;
  let gz = 0;
  const rows = [];
  for (const file of readdirSync(DIST).sort()) {
    const bytes = readFileSync(join(DIST, file));
    const packed = gzipSync(bytes, { level: 9 }).length;
    raw += bytes.length;
    gz += packed;
    rows.push(`  ${file}: ${bytes.length} bytes, ${packed} gzip`);
  }
  console.log(`size: ${raw} bytes, ${gz} bytes gzip (${(gz / 1048576).toFixed(2)} MiB; goal < 2 MiB)`);
  console.log(rows.join('\n'));
}

// Milliseconds from navigation to the first frame, as the program itself
// writes it (its steady clock is the page's: time since navigation).
async function firstFrame(browser, url, pattern, prepare) {
  const page = await openPage(browser, url, DEVICES.desktop, prepare);
  const line = await waitForLine(page, pattern, 'the first frame');
  await page.close();
  return Number(/at (\d+) us/.exec(line)[1]) / 1000;
}

async function start(browser, base, throttle) {
  const game = [];
  const bare = [];
  // Everything from the server, as at a first visit (the worker: below).
  const prepare = (page) => Promise.all([page.emulateCPUThrottling(throttle), page.setBypassServiceWorker(true)]);
  for (let i = 0; i < RUNS; ++i) {
    game.push(await firstFrame(browser, base + '/?TARNU_EXIT_AFTER_FIRST_FRAME=1', /tarnu: first frame at/, prepare));
    bare.push(await firstFrame(browser, base + '/bench/bare.html', /bare_window: first frame at/, prepare));
  }
  const g = median(game);
  const b = median(bare);
  console.log(`start${throttle > 1 ? `, processor throttled ${throttle}x` : ''}: game ${g.toFixed(1)} ms, ` +
              `bare SDL2 page ${b.toFixed(1)} ms: ${(g / b).toFixed(2)}x (goal <= 1.5x; median of ${RUNS} each, in turns)`);
}

// A second visit, the site served by its service worker, against the same
// page fetching everything from the server.
async function worker(browser, base) {
  const context = await browser.createBrowserContext();
  const first = await openPage(context, base + '/');
  await waitInPage(first, () => navigator.serviceWorker.getRegistration()
    .then((r) => r?.active?.state === 'activated'), null, 'the service worker');
  await first.close();
  const kept = [];
  const fetched = [];
  for (let i = 0; i < RUNS; ++i) {
    for (const [bypass, times] of [[false, kept], [true, fetched]]) {
      times.push(await firstFrame(context, base + '/?TARNU_EXIT_AFTER_FIRST_FRAME=1', /tarnu: first frame at/,
                                  (page) => page.setBypassServiceWorker(bypass)));
    }
  }
  await context.close();
  const k = median(kept);
  const f = median(fetched);
  console.log(`worker: first frame served by the service worker ${k.toFixed(1)} ms, from the server ` +
              `${f.toFixed(1)} ms: ${(k - f).toFixed(1)} ms (median of ${RUNS} each, in turns)`);
}

// Frames from a touch on the climb or dive button to the frame that shows its
// effect (the altitude read-out changed), counted by the page's own frames.
// The two in turns: each changes the read-out the other left.
async function tap(browser, base, scripts) {
  writeFileSync(join(scripts, 'training.replay'), 'dblclick Form1.Label1\nclick Form2.Image4\nclick Form2.Label4\n');
  const page = await openPage(browser, base + '/?replay=/scripts/training.replay', DEVICES.phone);
  await waitForLine(page, /^\d+ end$/, 'the training flight');
  const altitude = layoutOf(['Form3.Altura'])['Form3.Altura'];
  const centreOf = (key) => page.$eval(`button[data-key="${key}"]`, (b) => {
    const r = b.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
  const buttons = [await centreOf('a'), await centreOf('z')];
  // Each frame, once the frame's callbacks (the game's step among them)
  // have run: the read-out's pixels, and whether they changed since the touch.
  await page.evaluate((r) => {
    const context = document.getElementById('canvas').getContext('2d', { willReadFrequently: true });
    const read = () => context.getImageData(r.left - 200, r.top - 112, r.width, r.height).data.join();
    window.frames = 0;
    (function watch() {
      requestAnimationFrame(() => setTimeout(() => {
        ++window.frames;
        if (window.touchedAt !== undefined && window.effectAt === undefined && read() !== window.before)
          window.effectAt = window.frames;
        watch();
      }));
    })();
    document.querySelector('.pad').addEventListener('pointerdown', () => {
      window.before = read();
      window.touchedAt = window.frames;
      window.effectAt = undefined;
    }, { capture: true });
  }, altitude);
  const frames = [];
  for (let i = 0; i < 16; ++i) {
    const button = buttons[i % 2];
    await page.touchscreen.tap(button.x, button.y);
    await waitInPage(page, () => window.effectAt !== undefined, null, 'the climb to show');
    frames.push(await page.evaluate(() => window.effectAt - window.touchedAt));
    await page.evaluate(() => { window.touchedAt = undefined; });
  }
  await page.close();
  console.log(`tap: touch on climb or dive to the frame showing it: ${median(frames)} frames (median of 16; ` +
              `each: ${frames.join(' ')}; goal: the next frame, 1)`);
}

// Processor time of every thread of every process of the browser (/proc),
// in ms, keyed by the process's kind and the thread's name
// ("renderer:Compositor", "gpu-process:VizCompositorTh").
function browserThreadsMs(rootPid) {
  const tick = 100;  // USER_HZ on Linux
  const children = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const ppid = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch { /* gone */ }
  }
  const threads = new Map();
  const walk = (pid) => {
    try {
      const kind = /--type=([a-z-]+)/.exec(readFileSync(`/proc/${pid}/cmdline`, 'utf8'))?.[1] ?? 'browser';
      for (const task of readdirSync(`/proc/${pid}/task`)) {
        const stat = readFileSync(`/proc/${pid}/task/${task}/stat`, 'utf8');
        const name = stat.slice(stat.indexOf('(') + 1, stat.lastIndexOf(')'));
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        threads.set(`${pid}/${task}`, { key: `${kind}:${name}`, ms: ((Number(fields[11]) + Number(fields[12])) * 1000) / tick });
      }
    } catch { /* gone */ }
    for (const c of children.get(pid) ?? []) walk(c);
  };
  walk(rootPid);
  return threads;
}

// What the threads used between two readings: the whole, and by key.
function threadsUsed(before, after) {
  let total = 0;
  const byKey = new Map();
  for (const [id, { key, ms }] of after) {
    const used = ms - (before.get(id)?.ms ?? 0);
    total += used;
    byKey.set(key, (byKey.get(key) ?? 0) + used);
  }
  return { total, byKey };
}

// The processor time of the page's main thread (its scripts, the game, style,
// layout and paint), as DevTools' Performance domain counts it, in ms.
async function pageTaskMs(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((m) => m.name === 'TaskDuration').value * 1000;
}

async function cpuOver(browser, page, what, goal) {
  const pid = browser.process().pid;
  const session = await page.target().createCDPSession();
  await session.send('Performance.enable');
  const tasksBefore = await pageTaskMs(session);
  const before = browserThreadsMs(pid);
  await new Promise((ok) => setTimeout(ok, CPU_SECONDS * 1000));
  const { total, byKey } = threadsUsed(before, browserThreadsMs(pid));
  const tasks = (await pageTaskMs(session)) - tasksBefore;
  await session.detach();
  const share = (ms) => `${((ms / (CPU_SECONDS * 1000)) * 100).toFixed(1)}%`;
  console.log(`cpu: ${what}: the whole browser ${share(total)} of a core, the page's main thread ${share(tasks)}, ` +
              `over ${CPU_SECONDS} s${goal ? ` (goal < ${goal}%)` : ''}`);
  // Where it went: the busiest threads (the renderer's main thread is the page's).
  const busiest = [...byKey].filter(([, ms]) => ms >= CPU_SECONDS * 2).sort((a, b) => b[1] - a[1]).slice(0, 6);
  if (busiest.length) console.log(`cpu:   by thread: ${busiest.map(([k, ms]) => `${k} ${share(ms)}`).join(', ')}`);
}

// Opens URL, waits until `ready` holds in the page (if given) and two more
// seconds, then measures it for CPU_SECONDS and closes it.
async function cpuOfPage(browser, url, what, { goal, prepare, ready, readyWithin } = {}) {
  const page = await openPage(browser, url, DEVICES.desktop, prepare);
  if (ready) await waitInPage(page, ready, null, what, readyWithin);
  await new Promise((ok) => setTimeout(ok, 2000));
  await cpuOver(browser, page, what, goal);
  await page.close();
}

// The autopilot's flight on one of DEVICES (the desktop window, the phone:
// its picture scaled to three device pixels a CSS pixel), from two seconds
// after its take-off: the page, to be closed by the caller.
async function openFlight(browser, base, scripts, device) {
  // The autopilot's way into the enemy-lines flight at engine 6 (a replay
  // script in the page's address, on the virtual clock), then its keys typed
  // live at its times from the take-off on, by the page itself, as the touch
  // controls send keys: the plane flies as the autopilot flies it, to within
  // a frame or so.
  const flight = readFileSync(join(ROOT, 'bench/scripts/lines_engine6.replay'), 'utf8').split('\n');
  const takeOff = flight.indexOf('key 6') + 1;
  writeFileSync(join(scripts, 'lines6.replay'), flight.slice(0, takeOff).join('\n') + '\n');
  const keys = [];
  let at = 0;
  for (const line of flight.slice(takeOff)) {
    if (line.startsWith('wait ')) at += Number(line.slice(5));
    else if (line.startsWith('type ')) keys.push([at, line.slice(5)]);
    else if (line.startsWith('key ')) keys.push([at, line.slice(4)]);
  }
  // The keys are scheduled the moment the script's "end" is printed, in the
  // game's own step: from there the game's time runs on with the page's clock.
  const page = await openPage(browser, base + '/?replay=/scripts/lines6.replay', DEVICES[device], (p) =>
    p.evaluateOnNewDocument((typed) => {
      const send = (type, key) => {
        const code = key.toUpperCase().charCodeAt(0);
        const init = { key, code: /[0-9]/.test(key) ? 'Digit' + key : 'Key' + key.toUpperCase(), keyCode: code,
                       which: code, bubbles: true, cancelable: true };
        const canvas = document.getElementById('canvas');
        if (canvas.dispatchEvent(new KeyboardEvent(type, init)) && type === 'keydown') {
          const c = key.charCodeAt(0);
          canvas.dispatchEvent(new KeyboardEvent('keypress', { ...init, charCode: c, keyCode: c, which: c }));
        }
      };
      // After the take-off the game goes on printing its trace (a replay
      // script turned it on), which a player's game never does: of it, only
      // what tells that the flight ended reaches the console (and the
      // benchmark's DevTools connection, which costs more than the printing).
      const log = console.log;
      let live = false;
      console.log = (...args) => {
        if (live && !/^\d+ (notice|error) /.test(String(args[0]))) return;
        log.apply(console, args);
        if (!/^\d+ end$/.test(String(args[0]))) return;
        live = true;
        const start = performance.now();
        for (const [ms, text] of typed) {
          setTimeout(() => {
            for (const key of text) {
              send('keydown', key);
              send('keyup', key);
            }
          }, Math.max(0, start + ms - performance.now()));
        }
      };
    }, keys));
  await waitForLine(page, /^\d+ end$/, 'the take-off');
  await new Promise((ok) => setTimeout(ok, 2000));
  return page;
}

// Flown live, the plane may still meet a missile; the screen goes on moving,
// but the figure says so.
function tellHowTheFlightWent(page, part) {
  const stopped = page.lines.find((l) => /^\d+ (notice|error) /.test(l));
  console.log(`${part}:   the flight ${stopped ? `was shot down: ${stopped}` : 'flew on throughout'}`);
}

async function cpuOfFlight(browser, base, scripts, device) {
  const page = await openFlight(browser, base, scripts, device);
  await cpuOver(browser, page, `enemy-lines flight at engine 6, ${device}`, 10);
  tellHowTheFlightWent(page, 'cpu');
  await page.close();
}

// The same flight on the phone with the processor throttled 4x (a mid-range
// phone): the time between the browser's frames over 10 s, as the page's
// requestAnimationFrame sees it; 16.7 ms at 60 frames a second.
async function smooth(browser, base, scripts) {
  const page = await openFlight(browser, base, scripts, 'phone');
  await page.emulateCPUThrottling(4);
  const gaps = await page.evaluate(() => new Promise((done) => {
    const times = [];
    requestAnimationFrame(function frame(t) {
      times.push(t);
      if (t - times[0] < 10000) requestAnimationFrame(frame);
      else done(times.slice(1).map((x, i) => x - times[i]));
    });
  }));
  gaps.sort((a, b) => a - b);
  const at = (q) => gaps[Math.floor(q * (gaps.length - 1))].toFixed(1);
  console.log(`smooth: enemy-lines flight at engine 6, phone, processor throttled 4x: ${gaps.length} frames in 10 s, ` +
              `between frames median ${at(0.5)} ms, 99th percentile ${at(0.99)}, longest ${at(1)}; ` +
              `${gaps.filter((g) => g > 25).length} frames late by more than half a frame`);
  tellHowTheFlightWent(page, 'smooth');
  await page.close();
}

async function cpu(browser, base, scripts) {
  const menuShown = () => document.getElementById('status').textContent === '' && Module.playerFilesIn;
  // What the browser itself spends on a page that does nothing.
  await cpuOfPage(browser, 'about:blank', 'an empty page (the browser alone)');
  // Its first minute, the page listening for pads: while a page listens for
  // pads or reads them, the browser polls the system's input devices, whether
  // a pad is there or not.
  await cpuOfPage(browser, base + '/', 'idle main menu, its first minute', { ready: menuShown });
  // After a minute without input and no pad, the page has stopped listening.
  await cpuOfPage(browser, base + '/', 'idle main menu, after a minute without input', {
    goal: 2, ready: () => Module.padsListenedFor && !Module.padsListenedFor(), readyWithin: 120000,
  });
  // The same with the Gamepad API hidden from the page from the start.
  await cpuOfPage(browser, base + '/', 'idle main menu, the Gamepad API hidden from the page', {
    ready: menuShown,
    prepare: (p) => p.evaluateOnNewDocument(() => {
      Object.defineProperty(Navigator.prototype, 'getGamepads', { value: undefined });
      const listen = EventTarget.prototype.addEventListener;
      EventTarget.prototype.addEventListener = function (type, ...rest) {
        if (!String(type).startsWith('gamepad')) listen.call(this, type, ...rest);
      };
    }),
  });
  await flight(browser, base, scripts);
}

// The flight on both devices, and beside it the yardstick: what the browser
// spends on any page that puts a new picture on a canvas at every frame.
async function flight(browser, base, scripts) {
  for (const device of ['desktop', 'phone']) await cpuOfFlight(browser, base, scripts, device);
  await cpuOfPage(browser, base + '/bench-pages/animated_canvas.html',
                  'a bare canvas of the same size given a new picture at every frame');
}

const scripts = join(ROOT, 'build-web/bench-scripts');
mkdirSync(scripts, { recursive: true });
const parts = process.argv.slice(2);
const wanted = (part) => parts.length === 0 || parts.includes(part);
if (wanted('size')) size();
const server = await serve({ '/bench/': join(ROOT, 'build-web/bench'), '/bench-pages/': join(ROOT, 'bench/web'),
                             '/scripts/': scripts, '/': DIST });
const browser = await launch();
try {
  if (wanted('start')) await start(browser, server.url, 1);
  if (wanted('start')) await start(browser, server.url, 4);
  if (wanted('worker')) await worker(browser, server.url);
  if (wanted('tap')) await tap(browser, server.url, scripts);
  if (wanted('cpu')) await cpu(browser, server.url, scripts);
  else if (parts.includes('flight')) await flight(browser, server.url, scripts);
  if (wanted('smooth')) await smooth(browser, server.url, scripts);
} finally {
  await browser.close();
  server.close();
}
