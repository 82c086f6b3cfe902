// Benchmarks of the browser build (bench/README.md), in headless Chromium:
//   size     every file of build-web/dist/, gzip -9 each, added up
//   start    navigation to the first frame of the menu, against a bare SDL2
//            page built the same way, in turns (median of TARNU_BENCH_RUNS)
//   cpu      the browser's processor time (every process of it), 10 s on the
//            idle menu and 10 s of the enemy-lines flight at engine 6
// Run: node bench/web.mjs (after scripts/build-web.sh; tests/web's npm ci).
import { mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { DIST, launch, openPage, ROOT, serve, waitForLine } from '../tests/web/browser.mjs';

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
async function firstFrame(browser, url, pattern) {
  const page = await openPage(browser, url);
  const line = await waitForLine(page, pattern, 'the first frame');
  await page.close();
  return Number(/at (\d+) us/.exec(line)[1]) / 1000;
}

async function start(browser, base) {
  const game = [];
  const bare = [];
  for (let i = 0; i < RUNS; ++i) {
    game.push(await firstFrame(browser, base + '/?TARNU_EXIT_AFTER_FIRST_FRAME=1', /tarnu: first frame at/));
    bare.push(await firstFrame(browser, base + '/bench/bare.html', /bare_window: first frame at/));
  }
  const g = median(game);
  const b = median(bare);
  console.log(`start: game ${g.toFixed(1)} ms, bare SDL2 page ${b.toFixed(1)} ms: ${(g / b).toFixed(2)}x ` +
              `(goal <= 1.5x; median of ${RUNS} each, in turns)`);
}

// Processor time of every process of the browser (/proc), in ms.
function browserCpuMs(rootPid) {
  const tick = 100;  // USER_HZ on Linux
  const children = new Map();
  const stats = new Map();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const ppid = Number(fields[1]);
      stats.set(Number(entry), Number(fields[11]) + Number(fields[12]));
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(entry));
    } catch { /* gone */ }
  }
  let total = 0;
  const walk = (pid) => {
    total += stats.get(pid) ?? 0;
    for (const c of children.get(pid) ?? []) walk(c);
  };
  walk(rootPid);
  return (total * 1000) / tick;
}

async function cpuOver(browser, what) {
  const pid = browser.process().pid;
  const before = browserCpuMs(pid);
  await new Promise((ok) => setTimeout(ok, CPU_SECONDS * 1000));
  const used = browserCpuMs(pid) - before;
  console.log(`cpu: ${what}: ${((used / (CPU_SECONDS * 1000)) * 100).toFixed(1)}% of a core over ${CPU_SECONDS} s`);
}

async function cpu(browser, base, scripts) {
  const menu = await openPage(browser, base + '/');
  await new Promise((ok) => setTimeout(ok, 2000));
  await cpuOver(browser, 'idle main menu');
  await menu.close();
  // The autopilot's way into the enemy-lines flight at engine 6, then live.
  const flight = readFileSync(join(ROOT, 'bench/scripts/lines_engine6.replay'), 'utf8').split('\n');
  writeFileSync(join(scripts, 'lines6.replay'), flight.slice(0, flight.indexOf('key 6') + 1).join('\n') + '\n');
  const page = await openPage(browser, base + '/?replay=/scripts/lines6.replay');
  await waitForLine(page, /^\d+ end$/, 'the take-off');
  await cpuOver(browser, 'enemy-lines flight at engine 6');
  await page.close();
}

const scripts = join(ROOT, 'build-web/bench-scripts');
mkdirSync(scripts, { recursive: true });
size();
const server = await serve({ '/bench/': join(ROOT, 'build-web/bench'), '/scripts/': scripts, '/': DIST });
const browser = await launch();
try {
  await start(browser, server.url);
  await cpu(browser, server.url, scripts);
} finally {
  await browser.close();
  server.close();
}
