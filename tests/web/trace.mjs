// The game's trace as the page writes it to its console (?trace=1, or a
// replay script's), and as the replay driver under Node prints it for a script.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { WEB_BUILD } from './layout.mjs';

// The trace lines the page has written so far ("T what").
export function traceLines(page) {
  return page.lines.filter((l) => /^\d+ \S/.test(l));
}

// The lines tarnu-replay prints for `script`, run in a copy of the game's
// files (a script may save a record there).
export function replayTrace(script) {
  const folder = mkdtempSync(join(tmpdir(), 'tarnu-replay-'));
  try {
    cpSync(join(WEB_BUILD, 'runtime'), join(folder, 'runtime'), { recursive: true });
    writeFileSync(join(folder, 'script.replay'), script);
    const out = execFileSync('node', [join(WEB_BUILD, 'tarnu-replay.js'), join(folder, 'script.replay')],
                             { cwd: join(folder, 'runtime'), encoding: 'utf8' });
    return out.split('\n').filter((l) => l !== '');
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
