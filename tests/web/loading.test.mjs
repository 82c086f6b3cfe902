// Loading: over a slow network the page shows how much of the game has come,
// in Spanish, rising to the whole, and then the game's menu, also served
// compressed as serve-web.sh serves it; a load that cannot finish says so.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { join } from 'node:path';
import { DIST, openPage, ROOT, servedSite, waitInPage } from './browser.mjs';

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

// The site served as scripts/serve-web.sh serves it, as README asks hosts to:
// the game's files travel compressed, each with its type (the code as
// WebAssembly, which the browser compiles as it arrives), the bar still
// rises with them, and the game starts.
async function freePort() {
  const probe = createServer();
  await new Promise((ok) => probe.listen(0, '127.0.0.1', ok));
  const { port } = probe.address();
  await new Promise((ok) => probe.close(ok));
  return port;
}

test('served compressed, as serve-web.sh serves it, the game comes in a third of its size and starts', async () => {
  const port = await freePort();
  const host = spawn('python3', [join(ROOT, 'scripts/lib/serve_site.py'), DIST, String(port)], { stdio: 'ignore' });
  try {
    const url = `http://127.0.0.1:${port}/`;
    for (let tries = 0; ; ++tries) {
      try {
        if ((await fetch(url)).ok) break;
      } catch (e) {
        if (tries > 200) throw new Error(`serve_site.py does not answer: ${e.message}`);
        await new Promise((ok) => setTimeout(ok, 50));
      }
    }
    const types = {};
    const page = await openPage(site.browser, url, undefined, (p) => {
      p.on('response', (r) => { types[new URL(r.url()).pathname] = r.headers()['content-type']; });
      return Promise.all([
        p.setBypassServiceWorker(true),
        p.emulateNetworkConditions({ download: 16e6 / 8, upload: 1e6, latency: 20 }),
        p.evaluateOnNewDocument(() => {
          window.barValues = [];
          document.addEventListener('DOMContentLoaded', () => {
            const bar = document.getElementById('progress');
            new MutationObserver(() => window.barValues.push(bar.value))
              .observe(document.getElementById('loaded'), { childList: true, characterData: true, subtree: true });
          });
        }),
      ]);
    });
    await waitInPage(page, () => document.getElementById('loading').hidden && Module.playerFilesIn, null, 'the menu');
    const sizes = await page.evaluate(() => Object.fromEntries(performance.getEntriesByType('resource')
      .map((e) => [new URL(e.name).pathname, [e.encodedBodySize, e.decodedBodySize]])));
    const values = await page.evaluate(() => window.barValues);
    await page.close();
    for (const file of ['/tarnu.wasm', '/tarnu.data', '/tarnu.js']) {
      const [sent, whole] = sizes[file];
      assert.ok(sent < whole * 0.6, `${file} came compressed: ${sent} of ${whole} bytes`);
    }
    assert.equal(types['/tarnu.wasm'], 'application/wasm');
    assert.deepEqual(values, [...values].sort((a, b) => a - b), 'the bar never goes back');
    assert.ok(new Set(values.filter((v) => v > 0 && v < 1)).size >= 3, `the bar moves: ${JSON.stringify(values)}`);
  } finally {
    host.kill();
  }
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
