// The page on touch screens, a phone held upright and a tablet held sideways:
// the picture whole on the screen and nothing over it, the menus by taps and
// double taps, a training flight flown with the on-screen buttons (climb
// held, the engine changed with another finger, "s" to quit); the page's
// recording of it replays natively to the page's own trace, and a keyboard
// beside the controls flies too; the controls hidden from a mouse until the
// first touch; a phone turned and turned back; and the screen shows the
// canvas exactly, after the game put only a changed part on it.
import { before, test } from 'node:test';
import assert from 'node:assert/strict';
import { copyFileSync, mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { AREA, DEVICES, DIST, elementCentre, openPage, pagePoint, pixels, ROOT, servedSite, tapOn, twoFrames,
  waitForLine, waitInPage } from './browser.mjs';
import { layoutOf } from './layout.mjs';
import { assertRecordingReplays, traceLines } from './trace.mjs';

const scripts = mkdtempSync(join(tmpdir(), 'tarnu-web-scripts-'));
const site = servedSite({ '/scripts/': scripts, '/': DIST });
before(async () => {
  // The autopilot's enemy-lines flight, to the award screen (then live).
  copyFileSync(join(ROOT, 'bench/scripts/lines_engine6.replay'), join(scripts, 'award.replay'));
});

const at = layoutOf(['Form1.Label1', 'Form1.Label2', 'Form2.Image4', 'Form2.Label4', 'Form3.Altura', 'bomba.Edit1',
                      'bomba.Button1']);

// Two taps at one place, as quick as a finger makes them.
async function doubleTap(page, rect) {
  await tapOn(page, rect);
  await tapOn(page, rect);
}

// The centre of the on-screen button that sends `key`.
const buttonCentre = (page, key) => elementCentre(page, `button[data-key="${key}"]`);

// How many presses of `key` the page has sent the game so far.
const presses = (page, key) => page.evaluate((k) => window.keysSent[k] ?? 0, key);

// Waits for the page to have sent `count` presses of `key` to the game in all.
async function waitForPresses(page, key, count) {
  await waitInPage(page, ([k, n]) => (window.keysSent[k] ?? 0) >= n, [key, count], `${count} presses of ${key}`);
}

// The page's own geometry: the picture and every on-screen button.
async function geometry(page) {
  return page.evaluate(() => {
    const box = (e) => {
      const r = e.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    return {
      screen: { width: window.innerWidth, height: window.innerHeight },
      canvas: box(document.getElementById('canvas')),
      buttons: [...document.querySelectorAll('.pad button')].map((b) => ({ key: b.dataset.key, ...box(b) })),
      // The page's own buttons in the bar under it ("Pantalla completa").
      bar: [...document.querySelectorAll('#bar button:not([hidden])')].map((b) => ({ key: b.id, ...box(b) })),
    };
  });
}

const apart = (a, b, gap) => a.right + gap <= b.left || b.right + gap <= a.left ||
                            a.bottom + gap <= b.top || b.bottom + gap <= a.top;

for (const name of ['phone', 'smallPhone', 'sidewaysPhone', 'tablet']) {
  test(`${name}: the picture fits whole and the touch controls are beside it, none over it`, async () => {
    const page = await openPage(site.browser, site.server.url + '/', DEVICES[name]);
    await waitInPage(page, () => document.getElementById('status').textContent === '', null, 'the game to start');
    const g = await geometry(page);
    const c = g.canvas;
    assert.ok(c.left >= 0 && c.top >= 0 && c.right <= g.screen.width && c.bottom <= g.screen.height,
              `the picture is whole on the screen: ${JSON.stringify(g)}`);
    assert.ok(Math.abs(c.width / c.height - 632 / 449) < 0.01, `the picture keeps its shape: ${c.width}x${c.height}`);
    // As large as the room left by the controls allows (within a device pixel or the whole-pixel step).
    assert.ok(c.width >= g.screen.width * 0.5, `the picture is large: ${c.width} of ${g.screen.width}`);
    const keys = g.buttons.map((b) => b.key).sort().join(' ');
    assert.equal(keys, '1 2 3 4 5 6 a b s z', 'every game key has its button');
    for (const b of g.buttons) {
      assert.ok(b.width >= 44 && b.height >= 44, `button ${b.key} is large enough for a thumb: ${b.width}x${b.height}`);
      assert.ok(b.left >= 0 && b.top >= 0 && b.right <= g.screen.width && b.bottom <= g.screen.height,
                `button ${b.key} is on the screen`);
      assert.ok(apart(b, c, 0), `button ${b.key} is not over the picture`);
      for (const other of [...g.buttons, ...g.bar])
        if (other !== b) assert.ok(apart(b, other, 8), `buttons ${b.key} and ${other.key} are apart`);
    }
    for (const b of g.bar) assert.ok(apart(b, c, 0), `the bar's ${b.key} is not over the picture`);
    if (DEVICES[name].isLandscape) {
      assert.ok(g.buttons.every((b) => b.right <= c.left || b.left >= c.right), 'sideways: at the sides');
    } else {
      assert.ok(g.buttons.every((b) => b.top >= c.bottom), 'upright: the controls are below');
    }
    await page.close();
  });
}

for (const name of ['phone', 'tablet']) {

  test(`${name}: a training flight by touch: taps, double taps, climb held, the engine, quit`, async () => {
    // Every key the page sends the game, counted where the game receives it.
    const flight = await openPage(site.browser, site.server.url + '/?trace=1', DEVICES[name], (page) =>
      page.evaluateOnNewDocument(() => {
        window.keysSent = {};
        window.addEventListener('keypress', (e) => { window.keysSent[e.key] = (window.keysSent[e.key] ?? 0) + 1; });
      }));
    await waitInPage(flight, () => document.getElementById('status').textContent === '' && Module.playerFilesIn,
                     null, 'the game to take input');

    // One tap on a menu option is one click: it marks the option (and plays
    // its click) but does not open it, as a double click would.
    await tapOn(flight, at['Form1.Label2']);
    await waitForLine(flight, /^\d+ play Form1\.\S+ started$/, 'the click sound');
    await waitInPage(flight, () => Module.resting, null, 'the game to rest after the tap');
    const clicks = traceLines(flight).filter((l) => / play Form1\.\S+ started$/.test(l));
    assert.equal(clicks.length, 1, 'one tap, one click:\n' + traceLines(flight).join('\n'));
    // Then a double tap opens the training briefing.
    await doubleTap(flight, at['Form1.Label1']);
    await waitForLine(flight, /^\d+ show Form2$/, 'the training briefing');
    assert.ok(!traceLines(flight).some((l) => / show mision$/.test(l)), 'the single tap opened nothing');
    await tapOn(flight, at['Form2.Image4']);
    await tapOn(flight, at['Form2.Label4']);
    await waitForLine(flight, /^\d+ show Form3$/, 'the training flight');

    // Climb held with one finger; the engine changed with another meanwhile.
    const altitude = await pixels(flight, at['Form3.Altura']);
    const climb = await buttonCentre(flight, 'a');
    const finger = await flight.touchscreen.touchStart(climb.x, climb.y);
    await waitForPresses(flight, 'a', 4);  // the press and its first repeats
    const six = await buttonCentre(flight, '6');
    await flight.touchscreen.tap(six.x, six.y);
    await waitForPresses(flight, '6', 1);
    await waitForPresses(flight, 'a', (await presses(flight, 'a')) + 3);  // still held
    await finger.end();
    // Lifted: no press after it.
    const pressed = await presses(flight, 'a');
    await twoFrames(flight);
    assert.equal(await presses(flight, 'a'), pressed, 'the climb stops with the finger');
    assert.equal(await presses(flight, '6'), 1, 'one tap, one press');
    assert.notEqual(await pixels(flight, at['Form3.Altura']), altitude, 'the plane climbed');
    // A keyboard beside the touch controls flies too (a tablet with one).
    await flight.keyboard.press('z');
    await waitForPresses(flight, 'z', 1);

    const quit = await buttonCentre(flight, 's');
    await flight.touchscreen.tap(quit.x, quit.y);
    await waitInPage(flight, () => !document.getElementById('ended').hidden, null, 'the end page');
    await waitForLine(flight, /^\d+ quit 0$/, 'the end of the trace');
    await assertRecordingReplays(flight);

    await flight.close();
  });
}

// A screen that said it has no touch: no controls, the picture as large as
// the window allows; from the first touch on, the controls beside it. A phone
// turned on its side and back: the picture fits again each time, the
// controls below it upright and at its sides sideways, laid out as a page
// opened at that size.

const fitsWhole = (g) => g.canvas.left >= 0 && g.canvas.top >= 0 && g.canvas.right <= g.screen.width &&
                         g.canvas.bottom <= g.screen.height;
const besidePicture = (g) => g.buttons.every((b) => b.width >= 44 && apart(b, g.canvas, 0));

test('desktop: no touch controls for a mouse, and beside the picture from the first touch', async () => {
  const page = await openPage(site.browser, site.server.url + '/', DEVICES.desktop);
  await waitInPage(page, () => document.getElementById('status').textContent === '', null, 'the game to start');
  const before = await geometry(page);
  assert.ok(before.buttons.every((b) => b.width === 0 && b.height === 0), 'no controls shown for a mouse');
  await page.touchscreen.tap(before.screen.width - 5, before.screen.height - 5);
  await waitInPage(page, () => document.querySelector('.pad button').getBoundingClientRect().width >= 44, null,
                   'the controls after the first touch');
  await twoFrames(page);  // the page refits in the frame that lays a new size out
  const after = await geometry(page);
  assert.ok(fitsWhole(after) && besidePicture(after), `the picture whole, the controls beside it: ${JSON.stringify(after)}`);
  assert.ok(after.canvas.width < before.canvas.width, 'the picture made room for them');
  await page.close();
});

test('phone turned on its side and back: the picture fits again each time', async () => {
  const page = await openPage(site.browser, site.server.url + '/', DEVICES.phone);
  await waitInPage(page, () => document.getElementById('status').textContent === '', null, 'the game to start');
  const turns = [{ ...DEVICES.phone, width: 844, height: 390, isLandscape: true }, DEVICES.phone];
  for (const device of turns) {
    await page.setViewport(device);
    await waitInPage(page, ([w, h]) => window.innerWidth === w && window.innerHeight === h,
                     [device.width, device.height], `the page at ${device.width}x${device.height}`);
    await twoFrames(page);  // the page refits in the frame that lays a new size out
    const g = await geometry(page);
    assert.ok(fitsWhole(g) && besidePicture(g), `${device.width}x${device.height}: ${JSON.stringify(g)}`);
    if (device.isLandscape) assert.ok(g.buttons.every((b) => b.right <= g.canvas.left || b.left >= g.canvas.right));
    else assert.ok(g.buttons.every((b) => b.top >= g.canvas.bottom));
    // Laid out as a page opened at this size is.
    const fresh = await openPage(site.browser, site.server.url + '/', device);
    await waitInPage(fresh, () => document.getElementById('status').textContent === '', null, 'the game to start');
    assert.deepEqual(g, await geometry(fresh), 'turned, the page is laid out as one opened so');
    await fresh.close();
  }
  await page.close();
});

// What the screen shows of the picture, read back from a screenshot: each
// canvas pixel against the device pixels that show it (the tablet's scale is
// a whole 2, so each is a square of four, none blended with its neighbours).
async function screenAgainstCanvas(page) {
  const box = await page.$eval('#canvas', (c) => {
    const r = c.getBoundingClientRect();
    return { x: r.left, y: r.top, width: r.width, height: r.height, scale: Number(c.dataset.scale) };
  });
  const shot = await page.screenshot({ clip: { x: box.x, y: box.y, width: box.width, height: box.height },
                                       encoding: 'base64' });
  return page.evaluate(async (png, scale) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + png;
    await image.decode();
    const read = (source, width, height) => {
      const copy = document.createElement('canvas');
      copy.width = width;
      copy.height = height;
      const context = copy.getContext('2d');
      context.drawImage(source, 0, 0);
      return context.getImageData(0, 0, width, height).data;
    };
    const game = document.getElementById('canvas');
    const canvas = read(game, game.width, game.height);
    const screen = read(image, image.width, image.height);
    let differ = 0;
    for (let y = 0; y < image.height; ++y) {
      for (let x = 0; x < image.width; ++x) {
        const s = (y * image.width + x) * 4;
        const c = (Math.floor(y / scale) * game.width + Math.floor(x / scale)) * 4;
        if (screen[s] !== canvas[c] || screen[s + 1] !== canvas[c + 1] || screen[s + 2] !== canvas[c + 2]) ++differ;
      }
    }
    return { differ, shown: `${image.width}x${image.height}` };
  }, shot, box.scale);
}

// The game puts on the canvas only the parts that changed: the screen must
// show them, at once and without a seam, as it shows a whole picture.
test('tablet: the screen shows the canvas pixel for pixel, before and after a tap marks an option', async () => {
  const page = await openPage(site.browser, site.server.url + '/?trace=1', DEVICES.tablet);
  await waitInPage(page, () => Module.resting && Module.playerFilesIn, null, 'the game to rest on the menu');
  assert.equal(await page.$eval('#canvas', (c) => c.dataset.scale), '2', 'the tablet shows the picture at 2');
  assert.deepEqual(await screenAgainstCanvas(page), { differ: 0, shown: '1264x898' }, 'the menu as drawn');
  const menu = await pixels(page, AREA);
  await tapOn(page, at['Form1.Label2']);
  await waitForLine(page, /^\d+ play Form1\.\S+ started$/, 'the click');
  await waitInPage(page, () => Module.resting, null, 'the game to rest again');
  assert.ok((await pixels(page, AREA)) !== menu, 'the tap marked the option');
  assert.deepEqual(await screenAgainstCanvas(page), { differ: 0, shown: '1264x898' }, 'the marked menu as drawn');
  await page.close();
});

// The award screen's name typed on a phone: a touch on the name box brings
// up the screen's keyboard (the page's field over the box takes the focus),
// and what the keyboard types reaches the game: letters one by one, a word
// composed and corrected in place, Backspace, a letter beyond ASCII. The
// game reached the award screen by a replay script, so what "GUARDAR" saves
// stays in the page (it never reaches the player's storage): read there.
test('phone: the pilot\'s name typed with the screen\'s keyboard and saved', async () => {
  const page = await openPage(site.browser, site.server.url + '/?trace=1&replay=/scripts/award.replay', DEVICES.phone);
  await waitForLine(page, /^\d+ end$/, 'the award screen, live', 120000);
  await waitInPage(page, () => !document.getElementById('typing').hidden, null, 'the field over the name box');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'typing', 'no keyboard before a touch');
  // The box touched at its left end, the button later at its right: far
  // enough apart that the two taps are never taken for a double click.
  const box = at['bomba.Edit1'];
  const button = at['bomba.Button1'];
  const touch = async (p) => {
    const q = await pagePoint(page, p);
    await page.touchscreen.tap(q.x, q.y);
  };
  await touch({ x: box.left + 4, y: box.top + box.height / 2 });
  await waitInPage(page, () => document.activeElement.id === 'typing', null, 'the keyboard for the name box');

  const cdp = await page.target().createCDPSession();
  for (const c of 'Pi') await page.keyboard.sendCharacter(c);
  // A keyboard that composes the word as it goes, and corrects it.
  for (const text of ['l', 'lp', 'lpt']) await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length,
                                                                                     selectionEnd: text.length });
  await cdp.send('Input.insertText', { text: 'loto' });
  await page.keyboard.press('Backspace');
  await page.keyboard.press('Backspace');
  for (const c of 'to Peña') await page.keyboard.sendCharacter(c);
  await cdp.detach();

  await touch({ x: button.left + button.width - 4, y: button.top + button.height / 2 });
  await waitForLine(page, /keeps its record to itself/, 'the save');
  const saved = await page.evaluate(() => Array.from(Module.FS.readFile('/save/RECORD.TXT')));
  const expected = [...Buffer.from('Piloto Pe'), 0xf1, ...Buffer.from('a Estrella P'), 0xfa, ...Buffer.from('rpura\r\n')];
  assert.equal(Buffer.from(saved).toString('latin1'), Buffer.from(expected).toString('latin1'),
               'the name as typed, in the record');
  // The box lost the focus to the button: the field is gone, and its keyboard.
  await waitInPage(page, () => document.getElementById('typing').hidden, null, 'the field to go');
  assert.notEqual(await page.evaluate(() => document.activeElement.id), 'typing', 'the keyboard put away');
  await page.close();
});
