// Loading: over a slow network the page shows how much of the game has come,
// in Spanish, rising to the whole, and then the game's menu; a load that
// cannot finish says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { DIST, openPage, servedSite, waitInPage } from './browser.mjs';

const site = servedSite({ '/': DIST });

// The sizes the build wrote into the page, added up, as the page writes them.
function totalText() {
  const html = readFileSync(join(DIST, 'index.html'), 'utf8');
  const sizes = JSON.parse(/data-sizes='([^']*)'/.exec(html)[1]);
  const bytes = Object.values(sizes).reduce((a, b) => a + b, 0);
  return (bytes / 1e6).toFixed(1).replace('.', ',') + ' MB';
}

test('on a slow network the progress bar and its line rise with what has come, then the menu shows', async () => {
  // Every text of the line and every value of the bar, as the page shows them.
  const watch = (page) => Promise.all([
    page.setBypassServiceWorker(true),
    page.emulateNetworkConditions({ download: 16e6 / 8, upload: 1e6, latency: 20 }),  // 16 Mbit/s: some 2 s
    page.evaluateOnNewDocument(() => {
      window.shownLoading = [];
      document.addEventListener('DOMContentLoaded', () => {
        const line = document.getElementById('loaded');
        const bar = document.getElementById('progress');
        new MutationObserver(() => window.shownLoading.push([line.textContent, bar.value]))
          .observe(line, { childList: true, characterData: true, subtree: true });
      });
    }),
  ]);
  const page = await openPage(site.browser, site.server.url + '/', undefined, watch);
  await waitInPage(page, () => document.getElementById('loading').hidden && Module.playerFilesIn, null, 'the menu');
  const shown = await page.evaluate(() => window.shownLoading);
  await page.close();

  const total = totalText();
  const pattern = new RegExp(`^(\\d+,\\d) MB de ${total}$`);
  for (const [text] of shown) assert.match(text, pattern);
  const values = shown.map(([, value]) => value);
  assert.deepEqual(values, [...values].sort((a, b) => a - b), 'the bar never goes back');
  const between = new Set(values.filter((v) => v > 0 && v < 1));
  assert.ok(between.size >= 3, `the bar moves while the game loads: ${JSON.stringify(shown)}`);
  assert.ok(values.at(-1) > 0.5, `most of the game has come before it starts: ${JSON.stringify(shown)}`);
});

// A load that cannot finish ends on the page's end, in Spanish, with "Jugar
// otra vez": a file of the site that does not come (the network gone), or the
// page opened from the disk.
const COULD_NOT_LOAD = 'No se ha podido cargar el juego. Compruebe la conexión y vuelva a intentarlo.';
const failedLoads = [
  { name: 'the data does not come', url: () => site.server.url + '/', missing: 'tarnu.data', said: COULD_NOT_LOAD },
  { name: 'the code does not come', url: () => site.server.url + '/', missing: 'tarnu.wasm', said: COULD_NOT_LOAD },
  { name: 'the page is opened from the disk', url: () => 'file://' + join(DIST, 'index.html'), missing: null,
    said: 'Tarnu no puede abrirse como un archivo del disco: hay que abrir la página desde un servidor web.' },
];
for (const load of failedLoads) {
  test(`${load.name}: the page says the game could not be loaded`, async () => {
    const cut = async (page) => {
      await page.setBypassServiceWorker(true);
      if (!load.missing) return;
      await page.setRequestInterception(true);
      page.on('request', (r) => (r.url().endsWith('/' + load.missing) ? r.abort('internetdisconnected') : r.continue()));
    };
    const page = await openPage(site.browser, load.url(), undefined, cut);
    await waitInPage(page, () => !document.getElementById('ended').hidden, null, 'the end page');
    assert.equal(await page.$eval('#ended p', (p) => p.textContent), load.said);
    assert.equal(await page.$eval('#again', (b) => b.hidden), false, '"Jugar otra vez" is offered');
    assert.equal(await page.$eval('#download', (a) => a.hidden), true, 'no recording of a game never played');
    await page.close();
  });
}
