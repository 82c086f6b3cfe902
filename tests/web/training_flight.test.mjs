// A training flight in the page, as a player flies it: the menu, the F-4,
// free flight, the altitude keys, and "s", which ends the game and shows the
// page's end, with the game's recording: it replays natively to the page's trace.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { AREA, centre, DIST, openPage, pagePoint, pixels, servedSite, waitForLine, waitInPage } from './browser.mjs';
import { layoutOf } from './layout.mjs';
import { assertRecordingReplays } from './trace.mjs';

const site = servedSite({ '/': DIST });

const at = layoutOf(['Form1.Label1', 'Form2.Image4', 'Form2.Label4', 'Form3.Image2', 'Form3.Altura']);

async function click(page, rect, clickCount = 1) {
  const p = await pagePoint(page, centre(rect));
  await page.mouse.click(p.x, p.y);
  if (clickCount === 2) await page.mouse.click(p.x, p.y, { clickCount: 2 });
}

// Waits until the canvas shows something else in `rect` than `before`.
async function waitForChange(page, rect, before, what) {
  const deadline = Date.now() + 60000;
  for (;;) {
    const now = await pixels(page, rect);
    if (now !== before) return now;
    if (Date.now() > deadline) throw new Error(`waiting for ${what}\n${page.lines.join('\n')}`);
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

// The rows of a vertical strip where a picture of `width` columns best
// matches `sprite` (the fewest differing pixels), and how many differ there.
function bestRow(strip, sprite, width) {
  const s = strip.trim().split(' ');
  const p = sprite.trim().split(' ');
  const rows = p.length / width;
  let best = { row: -1, misses: Infinity };
  for (let row = 0; row + rows <= s.length / width; ++row) {
    let misses = 0;
    for (let i = 0; i < p.length && misses < best.misses; ++i) if (s[row * width + i] !== p[i]) ++misses;
    if (misses < best.misses) best = { row, misses };
  }
  return best;
}

test('the idle menu rests: no frame asked for until the player does something, which the game then takes',
     async () => {
  const page = await openPage(site.browser, site.server.url + '/?trace=1', undefined, (p) => p.evaluateOnNewDocument(() => {
    window.framesAsked = 0;
    const ask = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (f) => { ++window.framesAsked; return ask(f); };
  }));
  await waitInPage(page, () => Module.resting && Module.playerFilesIn, null, 'the game to rest on the menu');
  // Three of the browser's frames go by: the game asks for none of them.
  const asked = await page.evaluate(() => window.framesAsked);
  await page.evaluate(() => new Promise((ok) => {
    let left = 3;
    const next = () => (--left === 0 ? ok() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  assert.equal(await page.evaluate(() => window.framesAsked), asked + 3, 'only the test\'s own frames were asked for');
  // A click wakes it: the option is marked (its sound plays), and once the
  // sound is over it rests again, the browser's sound output suspended.
  await click(page, at['Form1.Label1']);
  await waitForLine(page, /^\d+ play Form1\.MediaPlayer1 started$/, 'the click');
  await waitInPage(page, () => Module.resting && Module.SDL2.audioContext.state === 'suspended', null,
                   'the game to rest again, silent');
  await page.close();
});

// The game puts on the canvas only what changed since its last picture. A
// canvas the browser gives back blank (its context lost and restored) is
// given all of the picture again, even on the idle menu, where nothing moves.
test('a canvas given back blank shows the whole menu again', async () => {
  const page = await openPage(site.browser, site.server.url + '/');
  await waitInPage(page, () => Module.resting && Module.playerFilesIn, null, 'the game to rest on the menu');
  const menu = await pixels(page, AREA);
  const blanked = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const context = canvas.getContext('2d');
    context.fillStyle = '#000';
    context.fillRect(0, 0, canvas.width, canvas.height);
    const corner = context.getImageData(0, 0, 1, 1).data;
    canvas.dispatchEvent(new Event('contextrestored'));
    return corner[0] + corner[1] + corner[2] === 0;
  });
  assert.ok(blanked, 'the canvas was blank');
  const deadline = Date.now() + 60000;
  while ((await pixels(page, AREA)) !== menu) {
    if (Date.now() > deadline) assert.fail('the menu did not come back whole');
    await new Promise((ok) => setTimeout(ok, 50));
  }
  await page.close();
});

test('the training flight flies in the page and "s" ends the game', async () => {
  const page = await openPage(site.browser, site.server.url + '/?trace=1');
  // The canvas is blank (every pixel 0) until the game's first frame, which
  // may come before the page has finished loading.
  const label = at['Form1.Label1'];
  await waitForChange(page, label, '0 '.repeat(label.width * label.height), 'the main menu');
  await waitInPage(page, () => document.getElementById('status').textContent === '', null, 'the loading line to go');

  const menu = await pixels(page, at['Form2.Label4']);
  await click(page, at['Form1.Label1'], 2);
  await waitForChange(page, at['Form2.Label4'], menu, 'the training briefing');
  await click(page, at['Form2.Image4']);
  await new Promise((ok) => setTimeout(ok, 300));
  const briefing = await pixels(page, at['Form3.Altura']);
  await click(page, at['Form2.Label4']);
  await waitForChange(page, at['Form3.Altura'], briefing, 'the training flight');

  // The plane's picture where it starts, and the column it flies in.
  const plane = at['Form3.Image2'];
  const strip = { left: plane.left, top: 112, width: plane.width, height: 449 };
  const sprite = await pixels(page, plane);
  const start = bestRow(await pixels(page, strip), sprite, plane.width);
  assert.equal(start.misses, 0, 'the plane is where the layout puts it');
  const altitude = await pixels(page, at['Form3.Altura']);

  for (let i = 0; i < 12; ++i) {
    await page.keyboard.press('a');
    await new Promise((ok) => setTimeout(ok, 40));
  }
  await waitForChange(page, at['Form3.Altura'], altitude, 'the altitude read-out to change');
  let moved;
  const deadline = Date.now() + 30000;
  do {
    moved = bestRow(await pixels(page, strip), sprite, plane.width);
  } while (moved.row === start.row && Date.now() < deadline);
  assert.notEqual(moved.row, start.row, 'the plane moved');
  assert.ok(moved.misses < sprite.split(' ').length / 10, `the plane is still whole (${moved.misses} pixels differ)`);

  await page.keyboard.press('s');
  await waitInPage(page, () => !document.getElementById('ended').hidden, null, 'the end page');
  const text = await page.$eval('#ended', (e) => e.textContent);
  assert.match(text, /El juego ha terminado/);
  assert.match(text, /Jugar otra vez/);
  await assertRecordingReplays(page);
  await page.close();
});
