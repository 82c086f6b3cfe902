// The site kept by its service worker: after one visit the game starts with
// the server gone, a training flight flies and the saved record is still
// there; a new build served later is announced and runs from the next start,
// whole.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { centre, DIST, launch, openPage, pagePoint, pixels, ROOT, serve, twoFrames, waitForLine, waitInPage }
  from './browser.mjs';
import { layoutOf } from './layout.mjs';
import { seedRecord, storedRecord } from './storage.mjs';

let browser;
const sites = mkdtempSync(join(tmpdir(), 'tarnu-sites-'));
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  rmSync(sites, { recursive: true, force: true });
});

const at = layoutOf(['Form1.Label1', 'Form1.Label3', 'Records.Edit2', 'Form2.Image4', 'Form2.Label4']);

// A copy of the built site, served from a folder of its own.
function copySite(name) {
  const folder = join(sites, name);
  cpSync(DIST, folder, { recursive: true });
  return folder;
}

async function click(page, rect, clickCount = 1) {
  const p = await pagePoint(page, centre(rect));
  await page.mouse.click(p.x, p.y);
  if (clickCount === 2) await page.mouse.click(p.x, p.y, { clickCount: 2 });
}

// The page's service worker has kept the whole site and serves it.
async function waitForWorker(page) {
  await waitInPage(page, () => navigator.serviceWorker.getRegistration()
    .then((r) => r?.active?.state === 'activated'), null, 'the service worker to keep the site');
}

async function waitForGame(page) {
  await waitInPage(page, () => document.getElementById('status').textContent === '' && Module.playerFilesIn,
                   null, 'the game to take input');
}


const version = (page) => page.$eval('#version', (e) => e.textContent);

test('after one visit the game plays with the server gone, its record kept', async () => {
  // The records window with no record, to tell it from one with.
  const fresh = await browser.createBrowserContext();
  const elsewhere = await serve({ '/': DIST });
  const empty = await openPage(fresh, elsewhere.url + '/?trace=1');
  await waitForGame(empty);
  await click(empty, at['Form1.Label3'], 2);
  await waitForLine(empty, /^\d+ show Records$/, 'the records window');
  await twoFrames(empty);
  const noRecord = await pixels(empty, at['Records.Edit2']);
  await fresh.close();
  elsewhere.close();

  const server = await serve({ '/': copySite('offline') });
  const page = await openPage(browser, server.url + '/?trace=1');
  await waitForGame(page);
  await waitForWorker(page);
  const record = await seedRecord(page, 'Piloto Sin Red');

  server.close();
  page.lines.length = 0;
  await page.reload();
  await waitForGame(page);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'the kept site serves the page');
  await click(page, at['Form1.Label1'], 2);
  await waitForLine(page, /^\d+ show Form2$/, 'the training briefing, offline');
  await click(page, at['Form2.Image4']);
  await click(page, at['Form2.Label4']);
  await waitForLine(page, /^\d+ show Form3$/, 'the training flight, offline');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('a');
  await page.keyboard.press('s');
  await waitForLine(page, /^\d+ quit 0$/, 'the flight to end');
  assert.ok(!page.lines.some((l) => /^\d+ error /.test(l)), page.lines.join('\n'));

  // Started again, still offline: the record is there and shown.
  assert.equal(await storedRecord(browser, server.url + '/'), record, 'the record is still stored');
  page.lines.length = 0;
  await page.reload();
  await waitForGame(page);
  await click(page, at['Form1.Label3'], 2);
  await waitForLine(page, /^\d+ show Records$/, 'the records window, offline');
  await twoFrames(page);
  assert.notEqual(await pixels(page, at['Records.Edit2']), noRecord, 'the records window shows the record');
  await page.close();
});

test('a new build is announced and runs, whole, from the next start', async () => {
  const folder = copySite('update');
  const server = await serve({ '/': folder });
  const page = await openPage(browser, server.url + '/');
  await waitForGame(page);
  await waitForWorker(page);
  const old = await version(page);
  assert.match(old, /^Tarnu \d+\.\d+\.\d+$/);

  // The next release, built as the build writes a site.
  execFileSync('python3', [join(ROOT, 'cmake/web/write_site.py'), join(ROOT, 'web'), folder, '99.0.0']);
  await page.reload();
  await waitForGame(page);
  await waitInPage(page, () => document.getElementById('update').textContent !== '', null, 'the notice');
  assert.match(await page.$eval('#update', (e) => e.textContent), /versión nueva/);
  assert.equal(await version(page), old, 'this start plays the build it started with');

  await page.reload();
  await waitForGame(page);
  assert.equal(await version(page), 'Tarnu 99.0.0', 'the next start plays the new build');
  const caches = await page.evaluate(() => caches.keys());
  assert.deepEqual(caches.filter((c) => c.startsWith('tarnu-')).map((c) => c.split('-')[1]), ['99.0.0'],
                   'the old build is gone whole');
  await page.close();
  server.close();
});
