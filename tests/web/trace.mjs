// The game's trace as the page writes it to its console (?trace=1, or a
// replay script's), and as the replay driver under Node prints it for a script.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { waitForLine } from './browser.mjs';
import { WEB_BUILD } from './layout.mjs';

// The trace lines the page has written so far ("T what").
export function traceLines(page) {
  return page.lines.filter((l) => /^\d+ \S/.test(l));
}

// The lines tarnu-replay prints for `script`, run in a copy of the game's
// files (a script may save a record there).
export function replayTrace(script) {
  const folder = mkdtempSync(join(tmpdir(), 'tarnu-replay-'));
  try {
    cpSync(join(WEB_BUILD, 'runtime'), join(folder, 'runtime'), { recursive: true });
    writeFileSync(join(folder, 'script.replay'), script);
    const out = execFileSync('node', [join(WEB_BUILD, 'tarnu-replay.js'), join(folder, 'script.replay')],
                             { cwd: join(folder, 'runtime'), encoding: 'utf8' });
    return out.split('\n').filter((l) => l !== '');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The native build the web build took its files from (scripts/test-web.sh builds
// its tarnu-replay before these tests).
function hostBuild() {
  if (process.env.TARNU_HOST_BUILD) return process.env.TARNU_HOST_BUILD;
  const cache = readFileSync(join(WEB_BUILD, 'CMakeCache.txt'), 'utf8');
  const m = /^TARNU_HOST_BUILD:PATH=(.*)$/m.exec(cache);
  if (!m) throw new Error('the web build does not name its native build');
  return m[1];
}

// The lines the native tarnu-replay prints for `script`, as `tarnu --trace`
// prints them for the same game (without `note` lines), in a copy of the
// native game's files without a record (a page played afresh has none).
export function nativeReplayTrace(script) {
  const runtime = join(hostBuild(), 'runtime');
  if (!existsSync(join(runtime, 'tarnu-replay'))) throw new Error(`no native tarnu-replay in ${runtime}`);
  const folder = mkdtempSync(join(tmpdir(), 'tarnu-native-replay-'));
  try {
    cpSync(runtime, join(folder, 'runtime'), { recursive: true });
    rmSync(join(folder, 'runtime', 'RECORD.TXT'), { force: true });
    writeFileSync(join(folder, 'script.replay'), script);
    const out = execFileSync(join(folder, 'runtime', 'tarnu-replay'), [join(folder, 'script.replay')],
                             { cwd: join(folder, 'runtime'), encoding: 'utf8' });
    return out.split('\n').filter((l) => l !== '' && !/^\d+ note /.test(l));
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

// The recording the end page offers, downloaded as a player does it: the
// link "Descargar el vuelo" clicked, the browser saving the file (into a
// scratch folder, through its DevTools protocol). Its name and its text.
export async function downloadRecording(page) {
  const link = await page.$eval('#download', (a) => ({ hidden: a.hidden, label: a.textContent }));
  if (link.hidden) throw new Error('the end page offers no recording');
  const folder = mkdtempSync(join(tmpdir(), 'tarnu-download-'));
  const session = await page.browser().target().createCDPSession();
  try {
    const saved = new Promise((ok, fail) => session.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') ok();
      if (e.state === 'canceled') fail(new Error('the browser cancelled the download'));
    }));
    const context = page.browserContext().id;
    await session.send('Browser.setDownloadBehavior',
                       { behavior: 'allow', downloadPath: folder, eventsEnabled: true,
                         ...(context ? { browserContextId: context } : {}) });
    await page.click('#download');
    await saved;
    const files = readdirSync(folder);
    if (files.length !== 1) throw new Error(`one file downloaded, not ${files.join(', ')}`);
    return { label: link.label, name: files[0], script: readFileSync(join(folder, files[0]), 'utf8') };
  } finally {
    await session.detach();
    rmSync(folder, { recursive: true, force: true });
  }
}

// A game played in the page (?trace=1) has ended: the recording its end page
// offers, played by the native tarnu-replay, gives the page's trace, line for line.
export async function assertRecordingReplays(page) {
  await waitForLine(page, /^\d+ quit \d+$/, 'the end of the trace');
  const recording = await downloadRecording(page);
  assert.equal(recording.label, 'Descargar el vuelo');
  assert.equal(recording.name, 'tarnu-vuelo.replay');
  assert.match(recording.script, /^# .*\n/, 'the recording starts with its remark');
  assert.equal(nativeReplayTrace(recording.script).join('\n'), traceLines(page).join('\n'),
               'the recording replays natively to the page\'s trace; the recording:\n' + recording.script);
}
