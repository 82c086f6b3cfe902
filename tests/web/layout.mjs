// Where the game puts its windows and controls, asked of the web build's own
// replay driver (`print`), so the browser tests click what a player sees.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { ROOT } from './browser.mjs';

export const WEB_BUILD = process.env.TARNU_WEB_BUILD ?? join(ROOT, 'build-web');

// Desktop rectangles of the named screens' controls ("Form1.Label1", ...).
export function layoutOf(names) {
  const screens = [...new Set(names.map((n) => n.split('.')[0]))];
  const script = [...screens.map((s) => `print ${s}`), ...names.map((n) => `print ${n}`)].join('\n') + '\n';
  const folder = mkdtempSync(join(tmpdir(), 'tarnu-layout-'));
  writeFileSync(join(folder, 'layout.replay'), script);
  let out;
  try {
    out = execFileSync('node', [join(WEB_BUILD, 'tarnu-replay.js'), join(folder, 'layout.replay')],
                       { cwd: join(WEB_BUILD, 'runtime'), encoding: 'utf8' });
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
  const found = {};
  for (const line of out.split('\n')) {
    const m = /^\d+ (\S+) (?:visible=\d+ active=\d+ )?left=(-?\d+) top=(-?\d+) width=(\d+) height=(\d+)/.exec(line);
    if (m) found[m[1]] = { left: +m[2], top: +m[3], width: +m[4], height: +m[5] };
  }
  const rects = {};
  for (const name of names) {
    const screen = found[name.split('.')[0]];
    const control = found[name];
    if (!screen || !control) throw new Error(`the replay driver does not know ${name}:\n${out}`);
    rects[name] = { left: screen.left + control.left, top: screen.top + control.top,
                    width: control.width, height: control.height };
  }
  return rects;
}
