// The record in the browser's storage: a pilot saved on the award screen is
// still there after the page is loaded again, in the records window.
//
// Winning a flight by hand takes minutes, so the page's game is flown there
// by a replay script (the page plays the script given in its address on the
// game's virtual clock, then goes on live); the save itself is the award
// screen's own.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { DIST, launch, openPage, ROOT, serve, waitForLine, waitInPage } from './browser.mjs';

let server;
let browser;
const scripts = mkdtempSync(join(tmpdir(), 'tarnu-web-scripts-'));
before(async () => {
  server = await serve({ '/scripts/': scripts, '/': DIST });
  browser = await launch();
});
after(async () => {
  await browser?.close();
  server?.close();
});

const PILOT = 'Piloto Web';

test('a record saved in the page is read back after a reload', async () => {
  // The enemy-lines flight at engine 6 ends on the award screen.
  const flight = readFileSync(join(ROOT, 'bench/scripts/lines_engine6.replay'), 'utf8');
  writeFileSync(join(scripts, 'save.replay'),
                flight + `print bomba\ntype ${PILOT}\nclick bomba.Button1\nprint bomba.Edit1\n`);
  writeFileSync(join(scripts, 'read.replay'), 'dblclick Form1.Label3\nprint Records.Edit2\n');

  const first = await openPage(browser, server.url + '/?replay=/scripts/save.replay');
  await waitForLine(first, / bomba visible=1 active=1 /, 'the award screen', 120000);
  await waitForLine(first, /^\d+ end$/, 'the end of the script', 120000);
  assert.ok(!first.lines.some((l) => / error /.test(l)), 'no error box:\n' + first.lines.join('\n'));
  await waitInPage(first, () => Module.savesPending === 0, null, 'the record to be stored');

  // Loaded again, in the same browser profile: the records window reads it.
  await first.reload();
  first.lines.length = 0;
  await first.goto(server.url + '/?replay=/scripts/read.replay');
  const shown = await waitForLine(first, / Records\.Edit2 /, 'the records window');
  assert.match(shown, new RegExp(`text="${PILOT} Estrella Púrpura"`));
  await first.close();
});

test('a page without a record shows the records window empty', async () => {
  const fresh = await browser.createBrowserContext();
  const page = await openPage(fresh, server.url + '/?replay=/scripts/read.replay');
  const line = await waitForLine(page, / (Records\.Edit2|error) /, 'the records window');
  assert.doesNotMatch(line, new RegExp(PILOT));
  await fresh.close();
});
