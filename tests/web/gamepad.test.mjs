// A gamepad in the page, through the browser's Gamepad API: a mock of
// navigator.getGamepads() stands for a pad in the "standard" layout, plugged
// in once the game runs. By the pad alone the training flight is flown from
// the menu (the pointer moved by the D-pad and the stick, the south button
// clicking and double-clicking) to Back, which ends the game. Its recording
// holds what the pad stood for (keys and clicks) and replays natively to the
// page's trace.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { centre, DEVICES, DIST, pagePoint, servedSite, twoFrames, waitForLine, waitInPage } from './browser.mjs';
import { layoutOf } from './layout.mjs';
import { assertRecordingReplays, traceLines } from './trace.mjs';

const site = servedSite({ '/': DIST });

// The standard layout's buttons and axes (w3c.github.io/gamepad).
const A = 0;
const BACK = 8;
const UP = 12;
const LEFT = 14;
const RIGHT = 15;
const LEFT_X = 0;

// Installed before the page's own scripts: the pads navigator.getGamepads()
// gives, and window.setPad(buttons, axes) to change the one pad (a new
// timestamp each time, as a browser gives one for every change).
function mockGamepads() {
  let pad = null;
  navigator.getGamepads = () => [pad];
  window.plugPad = () => {
    pad = {
      id: 'Mock pad (STANDARD GAMEPAD)', index: 0, connected: true, mapping: 'standard', timestamp: performance.now(),
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
      axes: [0, 0, 0, 0],
    };
    const event = new Event('gamepadconnected');
    Object.defineProperty(event, 'gamepad', { value: pad });
    window.dispatchEvent(event);
  };
  window.setPad = (buttons, axes) => {
    for (const [i, down] of Object.entries(buttons ?? {})) pad.buttons[i] = { pressed: down, touched: down, value: down ? 1 : 0 };
    for (const [i, v] of Object.entries(axes ?? {})) pad.axes[i] = v;
    pad.timestamp = performance.now();
  };
  // A button pressed and let go `times` times, each state held for one of the
  // game's frames: the game's frame callback was asked for before this one, so
  // it runs first and reads the pad in each state, however slow the frames are.
  window.pressPad = async (button, times) => {
    const frame = () => new Promise((ok) => requestAnimationFrame(ok));
    for (let i = 0; i < times; ++i) {
      window.setPad({ [button]: true });
      await frame();
      window.setPad({ [button]: false });
      await frame();
    }
  };
}

const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));
const at = layoutOf(['Form1.Label1', 'Form2.Image4', 'Form2.Label4']);

test('the training flight by a gamepad plugged in while the game runs, the mouse only pointing', async () => {
  const page = await site.browser.newPage();
  await page.evaluateOnNewDocument(mockGamepads);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('page error: ' + e.message));
  await page.setViewport(DEVICES.desktop);
  await page.goto(site.server.url + '/?trace=1');
  await waitForLine(page, /^\d+ activate Form1$/, 'the menu');
  await waitInPage(page, () => document.getElementById('status').textContent === '', null, 'the loading line to go');
  await page.evaluate(() => window.plugPad());
  // Two of the game's frames: the pad's arrival handled, the pad opened.
  await twoFrames(page);

  const hold = async (buttons, ms, axes) => {
    await page.evaluate((b, a) => window.setPad(b, a), Object.fromEntries(buttons.map((i) => [i, true])), axes ?? {});
    await sleep(ms);
    await page.evaluate((b, a) => window.setPad(b, a), Object.fromEntries(buttons.map((i) => [i, false])),
                        { [LEFT_X]: 0 });
  };
  const press = (button, times = 1) => page.evaluate((b, n) => window.pressPad(b, n), button, times);

  // The mouse only points (the page's game time slips behind a loaded machine's
  // frames, so timed pad moves would not land); the pad clicks and double-clicks.
  const pointAt = async (rect) => {
    const p = await pagePoint(page, centre(rect));
    await page.mouse.move(p.x, p.y);
  };
  await pointAt(at['Form1.Label1']);
  await press(A, 2);
  await waitForLine(page, /^\d+ activate Form2$/, 'the training briefing');
  await pointAt(at['Form2.Image4']);
  await press(A);
  await waitForLine(page, /^\d+ load Form2\.Image4 bmp\/boton2\.bmp$/, 'the F-4 chosen');
  // The pad moves the pointer on from where the mouse left it: down the briefing's
  // bottom edge, then back up onto "VUELO LIBRE" (416..431) is too fine for a
  // loaded machine: the mouse goes there too, the pad nudges it left and right.
  await pointAt(at['Form2.Label4']);
  await hold([LEFT], 100);
  await hold([RIGHT], 100);
  await press(A);
  await waitForLine(page, /^\d+ activate Form3$/, 'the training flight');

  await hold([UP], 1000);
  await press(BACK);
  await waitInPage(page, () => !document.getElementById('ended').hidden, null, 'the end page');
  const trace = traceLines(page);
  assert.match(trace.at(-1), /^\d+ quit 0$/, 'Back ended the game');
  assert.ok(!trace.some((l) => / (error|note) /.test(l)), 'no error, nothing missed:\n' + trace.join('\n'));
  await assertRecordingReplays(page);
  await page.close();
});

// The pad listeners the browser sees on the page's window (while there are
// any, it polls the system's input devices).
async function padListeners(page) {
  const session = await page.target().createCDPSession();
  const { result } = await session.send('Runtime.evaluate', { expression: 'window' });
  const { listeners } = await session.send('DOMDebugger.getEventListeners', { objectId: result.objectId });
  await session.detach();
  return listeners.filter((l) => l.type.startsWith('gamepad')).length;
}
async function waitForPadListeners(page, wanted, what) {
  const deadline = Date.now() + 60000;
  for (;;) {
    const count = await padListeners(page);
    if (wanted(count)) return;
    if (Date.now() > deadline) throw new Error(`waiting for ${what}: ${count} pad listeners`);
    await sleep(50);
  }
}

test('the page stops listening for pads while idle without one, and listens again at the next input', async () => {
  const idleMs = 500;  // a minute for a player
  const page = await site.browser.newPage();
  await page.evaluateOnNewDocument(mockGamepads);
  await page.evaluateOnNewDocument((ms) => { window.TARNU_PAD_IDLE_MS = ms; }, idleMs);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  await page.setViewport(DEVICES.desktop);
  await page.goto(site.server.url + '/?trace=1');
  await waitForLine(page, /^\d+ activate Form1$/, 'the menu');
  await waitForPadListeners(page, (n) => n === 0, 'the listening to stop on the idle menu');
  assert.equal(await page.evaluate(() => Module.padsListenedFor()), false);

  // The mouse moved: the game's listeners are back, and a pad plugged in now
  // keeps them there, idle or not.
  await page.mouse.move(300, 300);
  await waitForPadListeners(page, (n) => n >= 2, 'the listening to come back at the mouse');
  await page.evaluate(() => window.plugPad());
  await sleep(idleMs * 4);
  assert.ok(await padListeners(page) >= 2, 'a pad that is there is listened to when idle');
  // Its south button double-clicked on "Entrenamiento" opens the briefing.
  const p = await pagePoint(page, centre(at['Form1.Label1']));
  await page.mouse.move(p.x, p.y);
  await page.evaluate((b) => window.pressPad(b, 2), A);
  await waitForLine(page, /^\d+ activate Form2$/, 'the training briefing, by the pad');

  // The pad unplugged: the page stops listening once idle again.
  await page.evaluate(() => {
    const event = new Event('gamepaddisconnected');
    Object.defineProperty(event, 'gamepad', { value: navigator.getGamepads()[0] });
    window.dispatchEvent(event);
  });
  await waitForPadListeners(page, (n) => n === 0, 'the listening to stop once the pad has gone');
  assert.ok(!page.lines.some((l) => / (error|note) /.test(l)), page.lines.join('\n'));
  await page.close();
});
