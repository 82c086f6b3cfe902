// The site as a phone installs it to its home screen: Chromium finds nothing
// in the way (the manifest read, its icons fetched and fit for a home
// screen); the manifest names the game, in Spanish, and asks for the whole
// screen; every icon it lists, and the page's own, is a PNG of the size it
// claims, a maskable one among them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { DEVICES, DIST, openPage, servedSite, waitInPage } from './browser.mjs';

const site = servedSite({ '/': DIST });

// "WIDTHxHEIGHT" of a PNG of the site, from its header.
function pngSize(file) {
  const png = readFileSync(join(DIST, file));
  assert.equal(png.subarray(0, 8).toString('hex'), '89504e470d0a1a0a', `${file} is a PNG`);
  return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`;
}

test('the site can be installed, under its own name, in Spanish, with its icons', async () => {
  const page = await openPage(site.browser, site.server.url + '/', DEVICES.phone);
  await waitInPage(page, () => document.getElementById('status').textContent === '', null, 'the game to start');
  const cdp = await page.target().createCDPSession();
  const { errors, data } = await cdp.send('Page.getAppManifest');
  assert.deepEqual(errors, [], 'the manifest reads without a fault');
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, [], 'nothing in the way of installing it');
  await cdp.detach();

  const manifest = JSON.parse(data);
  assert.equal(manifest.name, 'Tarnu');
  assert.equal(manifest.short_name, 'Tarnu');
  assert.equal(manifest.lang, 'es');
  assert.match(manifest.description, /juego/, 'described in Spanish');
  assert.ok(['fullscreen', 'standalone'].includes(manifest.display), `shown as a game: ${manifest.display}`);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  for (const icon of manifest.icons) assert.equal(pngSize(icon.src), icon.sizes, `${icon.src} is as large as it says`);
  const listed = manifest.icons.map((i) => `${i.sizes} ${i.purpose ?? 'any'}`).sort();
  assert.deepEqual(listed, ['192x192 any', '512x512 any', '512x512 maskable']);

  const own = await page.$eval('link[rel="icon"]',
                              (l) => ({ href: l.getAttribute('href'), sizes: l.getAttribute('sizes') }));
  assert.equal(pngSize(own.href), own.sizes, "the page's icon is as large as it says");
  await page.close();
});
