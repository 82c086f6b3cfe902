// The record in the browser's storage: a saved pilot is still there after the
// page is loaded again, in the records window. A replay script in the page's
// address plays only from the site itself, and never writes the player's
// storage: a link cannot change a player's record; nor is a game a script
// plays offered as the player's recording.
//
// The records window is read by a replay script (the page plays the script
// given in its address on the game's virtual clock, then goes on live).
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DIST, openPage, ROOT, servedSite, waitForLine, waitInPage } from './browser.mjs';
import { seedRecord, storedRecord } from './storage.mjs';

const scripts = mkdtempSync(join(tmpdir(), 'tarnu-web-scripts-'));
const site = servedSite({ '/scripts/': scripts, '/': DIST });
before(async () => {
  // The enemy-lines flight at engine 6 ends on the award screen, where a
  // pilot is saved.
  const flight = readFileSync(join(ROOT, 'bench/scripts/lines_engine6.replay'), 'utf8');
  writeFileSync(join(scripts, 'save.replay'),
                flight + `print bomba\ntype Piloto Web\nclick bomba.Button1\nprint bomba.Edit1\n`);
  writeFileSync(join(scripts, 'read.replay'), 'dblclick Form1.Label3\nprint Records.Edit2\n');
  // The menu's door ends the game.
  writeFileSync(join(scripts, 'leave.replay'), 'wait 500\ndblclick Form1.Image5\n');
});

test('a record saved in the page is read back after a reload', async () => {
  const page = await openPage(site.browser, site.server.url + '/');
  await seedRecord(page, 'Piloto Guardado');
  page.lines.length = 0;
  await page.goto(site.server.url + '/?replay=/scripts/read.replay');
  const shown = await waitForLine(page, / Records\.Edit2 /, 'the records window');
  assert.match(shown, /text="Piloto Guardado Estrella Púrpura"/);
  await page.close();
});

test('a page without a record shows the records window empty', async () => {
  const fresh = await site.browser.createBrowserContext();
  const page = await openPage(fresh, site.server.url + '/?replay=/scripts/read.replay');
  const line = await waitForLine(page, / (Records\.Edit2|error) /, 'the records window');
  assert.doesNotMatch(line, /Piloto/);
  await fresh.close();
});

test("a replay script from the site plays, and the player's stored record stays as it was", async () => {
  const context = await site.browser.createBrowserContext();
  const page = await openPage(context, site.server.url + '/');
  const record = await seedRecord(page, 'Piloto Propio');
  page.lines.length = 0;
  await page.goto(site.server.url + '/?replay=/scripts/save.replay');
  await waitForLine(page, / bomba visible=1 active=1 /, 'the award screen', 120000);
  // The award screen saves: the game has the pilot, the page keeps it from the storage.
  await waitForLine(page, /keeps its record to itself/, 'the save', 120000);
  assert.ok(!page.lines.some((l) => / error /.test(l)), 'no error box:\n' + page.lines.join('\n'));
  assert.equal(await storedRecord(context, site.server.url + '/'), record, 'the stored record is the player\'s own');
  await context.close();
});

test('a game a replay script played offers no recording at its end', async () => {
  const page = await openPage(site.browser, site.server.url + '/?replay=/scripts/leave.replay');
  await waitInPage(page, () => !document.getElementById('ended').hidden, null, 'the end page');
  assert.equal(await page.$eval('#download', (a) => a.hidden), true, 'no "Descargar el vuelo"');
  await page.close();
});

test('a replay script from another site is refused and the game starts as usual', async () => {
  const asked = () => site.server.requests.filter((p) => p === '/scripts/read.replay').length;
  const before = asked();
  const page = await openPage(site.browser, `${site.server.url}/?trace=1&replay=${site.server.otherOrigin}/scripts/read.replay`);
  await waitForLine(page, /replay script is taken only from this site/, 'the refusal');
  await waitInPage(page, () => document.getElementById('status').textContent === '' && Module.playerFilesIn, null,
                   'the game to start');
  assert.equal(asked(), before, 'the script was not even fetched');
  assert.ok(!page.lines.some((l) => /^\d+ (show Records|end)$/.test(l)), 'no script played:\n' + page.lines.join('\n'));
  await page.close();
});

// A browser without IndexedDB, or one that refuses it (site data blocked):
// the game plays all the same, with its record kept for the visit only, and
// the page tells the player so, at the start and when a save does not last.
const NO_LASTING_RECORD = 'Este navegador no deja guardar datos: el récord se perderá al cerrar la página.';
const storageTroubles = [
  { name: 'a browser without IndexedDB', storage: 'absent', atStart: NO_LASTING_RECORD, afterSave: NO_LASTING_RECORD },
  { name: 'a browser that refuses IndexedDB', storage: 'refused',
    atStart: 'No se ha podido leer el récord guardado en este navegador.',
    afterSave: 'No se ha podido guardar el récord en este navegador: se perderá al cerrar la página.' },
];
for (const trouble of storageTroubles) {
  test(`${trouble.name}: the game plays, and the page says the record will not last`, async () => {
    const breakStorage = (how) => {
      if (how === 'absent') Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
      else {
        // The browser's own, for a test that lets the storage work again.
        window.openStorage = IDBFactory.prototype.open;
        IDBFactory.prototype.open = () => { throw new DOMException('The user denied permission.', 'SecurityError'); };
      }
    };
    const page = await openPage(site.browser, site.server.url + '/?trace=1', undefined,
                                (p) => p.evaluateOnNewDocument(breakStorage, trouble.storage));
    await waitForLine(page, /^\d+ activate Form1$/, 'the menu');
    const note = () => page.$eval('#storage', (e) => e.textContent);
    await waitInPage(page, () => Module.playerFilesIn && document.getElementById('storage').textContent !== '', null,
                     'the note on the storage');
    assert.equal(await note(), trouble.atStart);
    await seedRecord(page, 'Piloto Efímero');
    assert.equal(await note(), trouble.afterSave);
    if (trouble.storage === 'refused') {
      // The storage works again: the next save gets through, and the warning goes.
      await page.evaluate(() => { IDBFactory.prototype.open = window.openStorage; });
      await seedRecord(page, 'Piloto Guardado al Fin');
      assert.equal(await note(), '');
    }
    assert.equal(await page.$eval('#ended', (e) => e.hidden), true, 'the game goes on');
    assert.ok(!page.lines.some((l) => /Aborted|page error/.test(l)), page.lines.join('\n'));
    await page.close();
  });
}

// The record lives in the site's storage, which a browser short of room may
// clear: the page asks once a start to keep it for good, and when the browser
// will not, says so on the console.
for (const kept of [true, false]) {
  test(`the page asks the browser to keep its storage for good (${kept ? 'granted' : 'not granted'})`, async () => {
    const context = await site.browser.createBrowserContext();
    if (kept) await context.overridePermissions(site.server.url, ['persistent-storage']);
    const page = await openPage(context, site.server.url + '/', undefined, (p) => p.evaluateOnNewDocument(() => {
      window.keepAsked = [];
      const persist = StorageManager.prototype.persist;
      StorageManager.prototype.persist = function () {
        return persist.call(this).then((answer) => {
          window.keepAsked.push(answer);
          return answer;
        });
      };
    }));
    await waitInPage(page, () => window.keepAsked.length > 0 && Module.playerFilesIn, null, 'the page to ask');
    assert.deepEqual(await page.evaluate(() => window.keepAsked), [kept], 'asked once, answered');
    assert.equal(await page.evaluate(() => navigator.storage.persisted()), kept);
    const warned = page.lines.some((l) => /may clear the saved record/.test(l));
    assert.equal(warned, !kept, 'the console says when the record may be cleared:\n' + page.lines.join('\n'));
    await context.close();
  });
}
