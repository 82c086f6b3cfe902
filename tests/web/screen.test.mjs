// The page and the device's screen: "Pantalla completa" puts the whole page
// on the screen and takes it off again (and is not offered by a browser
// without the Fullscreen API); the screen is kept awake while a flight is on
// show, let go while the page is hidden, taken again when it is seen, and let
// go for good when the flight ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DEVICES, DIST, elementCentre, openPage, servedSite, tapOn, waitForLine, waitInPage } from './browser.mjs';
import { layoutOf } from './layout.mjs';

const site = servedSite({ '/': DIST });
const at = layoutOf(['Form1.Label1', 'Form2.Image4', 'Form2.Label4']);

const tapButton = async (page, selector) => {
  const p = await elementCentre(page, selector);
  await page.touchscreen.tap(p.x, p.y);
};
const started = () => document.getElementById('status').textContent === '' && Module.playerFilesIn;

test('phone: "Pantalla completa" puts the page on the whole screen, and its second tap takes it off', async () => {
  const page = await openPage(site.browser, site.server.url + '/', DEVICES.phone);
  await waitInPage(page, started, null, 'the game to take input');
  // What is on the whole screen, and what the button says (once the change is told).
  const state = ([whole, label]) => (document.fullscreenElement === document.documentElement) === whole &&
                                    document.getElementById('fullscreen').textContent === label;
  await waitInPage(page, state, [false, 'Pantalla completa'], 'the button as the page starts');
  await tapButton(page, '#fullscreen');
  await waitInPage(page, state, [true, 'Salir de pantalla completa'], 'the page on the whole screen');
  await tapButton(page, '#fullscreen');
  await waitInPage(page, state, [false, 'Pantalla completa'], 'the page back in its window');
  await page.close();
});

test('a browser without the Fullscreen API is offered no fullscreen button', async () => {
  const page = await openPage(site.browser, site.server.url + '/', DEVICES.phone, (p) => p.evaluateOnNewDocument(() => {
    delete Element.prototype.requestFullscreen;
    delete Element.prototype.webkitRequestFullscreen;
  }));
  await waitInPage(page, started, null, 'the game to take input');
  assert.equal(await page.$eval('#fullscreen', (b) => b.hidden), true);
  await page.close();
});

test('phone: the screen is kept awake while the training flight is on show and seen, and let go after', async () => {
  // Every lock the page is given, as the browser gives it, and whether it was let go.
  const page = await openPage(site.browser, site.server.url + '/?trace=1', DEVICES.phone,
                              (p) => p.evaluateOnNewDocument(() => {
                                window.locks = [];
                                const request = WakeLock.prototype.request;
                                WakeLock.prototype.request = function (type) {
                                  return request.call(this, type).then((sentinel) => {
                                    const lock = { type, released: false };
                                    window.locks.push(lock);
                                    sentinel.addEventListener('release', () => { lock.released = true; });
                                    return sentinel;
                                  });
                                };
                              }));
  const locks = () => page.evaluate(() => window.locks);
  await waitInPage(page, started, null, 'the game to take input');
  assert.deepEqual(await locks(), [], 'no lock on the menu');

  await tapOn(page, at['Form1.Label1']);
  await tapOn(page, at['Form1.Label1']);
  await waitForLine(page, /^\d+ show Form2$/, 'the training briefing');
  assert.deepEqual(await locks(), [], 'no lock on a briefing');
  await tapOn(page, at['Form2.Image4']);
  await tapOn(page, at['Form2.Label4']);
  await waitForLine(page, /^\d+ show Form3$/, 'the training flight');
  await waitInPage(page, (n) => window.locks.length === n && window.locks.every((l) => !l.released), 1,
                   'the screen kept awake in the flight');
  assert.equal((await locks())[0].type, 'screen');

  // Another tab in front: the page is hidden and the lock goes; back, it is taken again.
  const other = await site.browser.newPage();
  await other.bringToFront();
  await waitInPage(page, () => document.hidden && window.locks.every((l) => l.released), null,
                   'the lock let go while the page is hidden');
  await page.bringToFront();
  await other.close();
  await waitInPage(page, (n) => window.locks.length === n && !window.locks[n - 1].released, 2,
                   'the screen kept awake again once the page is seen');

  await tapButton(page, 'button[data-key="s"]');
  await waitInPage(page, () => !document.getElementById('ended').hidden, null, 'the end page');
  await waitInPage(page, () => window.locks.every((l) => l.released), null, 'every lock let go once the flight ended');
  assert.equal((await locks()).length, 2, 'no lock taken after the flight');
  await page.close();
});
