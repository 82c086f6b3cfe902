// What the browser tests share: the built site served on 127.0.0.1, Debian's
// Chromium started headless on a profile of its own and driven through its
// DevTools protocol (puppeteer-core), and the canvas read back as pixels.
import { createServer } from 'node:http';
import { after, before } from 'node:test';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const DIST = process.env.TARNU_WEB_DIST ?? join(ROOT, 'build-web/dist');
// The game's part of the desktop: where the canvas starts.
export const AREA = { left: 200, top: 112, width: 632, height: 449 };

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.replay': 'text/plain; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};

// The screens the page is tried on: a desktop window, a phone held upright
// (and the narrowest phone the page is laid out for, and a phone held
// sideways with the browser's bars taking some of its height) and a tablet
// held sideways (all touch screens).
export const DEVICES = {
  desktop: { width: 1000, height: 700 },
  phone: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
  smallPhone: { width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: false },
  sidewaysPhone: { width: 640, height: 280, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  tablet: { width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
};

// Serves `folders` (URL prefix -> folder) until close(); `requests` lists
// every path asked for.
export async function serve(folders) {
  const requests = [];
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    requests.push(path);
    for (const [prefix, folder] of Object.entries(folders)) {
      if (!path.startsWith(prefix)) continue;
      let file = normalize(join(folder, path.slice(prefix.length)));
      if (!file.startsWith(folder)) break;
      try {
        if (statSync(file).isDirectory()) file = join(file, 'index.html');
        const body = readFileSync(file);
        res.writeHead(200, { 'Content-Type': TYPES[extname(file)] ?? 'application/octet-stream',
                             'Cache-Control': 'no-store' });
        res.end(body);
        return;
      } catch {
        break;
      }
    }
    res.writeHead(404);
    res.end();
  });
  await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
  const port = server.address().port;
  return {
    url: `http://127.0.0.1:${port}`,
    // The same server under another name: another site to the browser.
    otherOrigin: `http://localhost:${port}`,
    requests,
    // Gone at once, open connections too: as a network that is down.
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'tarnu-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.TARNU_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--autoplay-policy=user-gesture-required'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// For a file of tests: `folders` served (as serve) and a browser started
// before its first test, both gone after its last; `site.server` and
// `site.browser` once they are there.
export function servedSite(folders) {
  const site = { server: null, browser: null };
  before(async () => {
    site.server = await serve(folders);
    site.browser = await launch();
  });
  after(async () => {
    await site.browser?.close();
    site.server?.close();
  });
  return site;
}

// A page of the game with everything it writes to its console kept in `lines`;
// `prepare(page)` runs before it loads.
export async function openPage(browser, url, device = DEVICES.desktop, prepare = async () => {}) {
  const page = await browser.newPage();
  await page.setViewport(device);
  await prepare(page);
  page.lines = [];
  page.on('console', (m) => page.lines.push(m.text()));
  page.on('pageerror', (e) => page.lines.push('page error: ' + e.message));
  await page.goto(url);
  return page;
}

// Waits for `predicate` (run in the page) to hold; generous deadline, no fixed sleep.
export async function waitInPage(page, predicate, arg, what, timeout = 60000) {
  try {
    await page.waitForFunction(predicate, { timeout, polling: 50 }, arg);
  } catch (e) {
    throw new Error(`waiting for ${what}: ${e.message}\n--- page console:\n${page.lines.join('\n')}`);
  }
}

export async function waitForLine(page, pattern, what, timeout = 60000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const found = page.lines.find((l) => pattern.test(l));
    if (found) return found;
    if (Date.now() > deadline) throw new Error(`waiting for ${what}\n--- page console:\n${page.lines.join('\n')}`);
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

// The canvas pixels of a desktop rectangle, as a string of hex colours.
export async function pixels(page, rect) {
  return page.evaluate((r) => {
    const canvas = document.getElementById('canvas');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const ctx = copy.getContext('2d');
    ctx.drawImage(canvas, 0, 0);
    const d = ctx.getImageData(r.left, r.top, r.width, r.height).data;
    let out = '';
    for (let i = 0; i < d.length; i += 4) out += ((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]).toString(16) + ' ';
    return out;
  }, { left: rect.left - AREA.left, top: rect.top - AREA.top, width: rect.width, height: rect.height });
}

// The page point (CSS pixels) showing the desktop point p.
export async function pagePoint(page, p) {
  return page.evaluate((q) => {
    const box = document.getElementById('canvas').getBoundingClientRect();
    const scale = box.width / 632;
    return { x: box.left + (q.x + 0.5) * scale, y: box.top + (q.y + 0.5) * scale };
  }, { x: p.x - AREA.left, y: p.y - AREA.top });
}

export function centre(r) {
  return { x: r.left + Math.floor(r.width / 2), y: r.top + Math.floor(r.height / 2) };
}

// A finger's tap on the middle of a desktop rectangle (a control of the game).
export async function tapOn(page, rect) {
  const p = await pagePoint(page, centre(rect));
  await page.touchscreen.tap(p.x, p.y);
}

// The page point at the middle of the page's element `selector`.
export async function elementCentre(page, selector) {
  return page.$eval(selector, (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
  });
}

// Resolves once the browser has drawn two more frames: what the page does at
// its next frame (the game's step, a refit to a new size) is done.
export function twoFrames(page) {
  return page.evaluate(() => new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok))));
}
