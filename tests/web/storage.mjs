// The player's record in the page's storage, as the game reads and writes it
// (RECORD.TXT in the folder the page keeps in IndexedDB).
import { waitInPage } from './browser.mjs';

const RECORD = '/save/RECORD.TXT';

// A record saved as the award screen saves one (through the page's storage),
// for `pilot`; its bytes, one character each.
export async function seedRecord(page, pilot) {
  const line = pilot + ' Estrella P\xfarpura\r\n';
  await waitInPage(page, () => Module.playerFilesIn, null, 'the stored files to be read');
  await page.evaluate((path, bytes) => {
    FS.writeFile(path, new Uint8Array(bytes));
    Module.persistPlayerFiles();
  }, RECORD, [...Buffer.from(line, 'latin1')]);
  await waitInPage(page, () => Module.savesPending === 0, null, 'the record to be stored');
  return line;
}

// The record the page finds in its storage when it starts: read by a page of
// its own, opened at `url` (no script) and closed again; null for none.
export async function storedRecord(browser, url) {
  const page = await browser.newPage();
  try {
    await page.goto(url);
    await waitInPage(page, () => typeof Module !== 'undefined' && Module.playerFilesIn, null, 'the stored files');
    const bytes = await page.evaluate((path) => {
      try {
        return [...FS.readFile(path)];
      } catch {
        return null;
      }
    }, RECORD);
    return bytes && Buffer.from(bytes).toString('latin1');
  } finally {
    await page.close();
  }
}
