// The peer of the benchmark: Puppeteer on the shop page, in a browser of its
// own, doing one task for each line read from its input ("find", "select",
// "click-item", "check") and answering each with the DevTools commands the
// task sent. The first line it writes, "ready", says the page is open.
//   node tasks.mjs MODULES_FOLDER PAGE_FILE
import { createRequire } from 'node:module';
import { createInterface } from 'node:readline';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const [modules, pageFile] = process.argv.slice(2).map((each) => path.resolve(each));
const require = createRequire(path.join(modules, 'node_modules', 'index.js'));
const puppeteer = (await import(pathToFileURL(require.resolve('puppeteer-core')).href)).default;
const { Connection } = await import(
  pathToFileURL(require.resolve('puppeteer-core/internal/cdp/Connection.js')).href);

let commands = 0;
const rawSend = Connection.prototype._rawSend;
Connection.prototype._rawSend = function (...args) {
  ++commands;
  return rawSend.apply(this, args);
};

const browser = await puppeteer.launch({
  executablePath: path.join(path.dirname(new URL(import.meta.url).pathname), 'chromium_without_network.sh'),
  pipe: true,
  headless: 'shell',
  args: process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const page = await browser.newPage();
await page.goto(pathToFileURL(pageFile).href);

let odd = false;
const tasks = {
  find: async () => { await page.$('#gift'); },
  // The option's value found by its text, then chosen.
  select: async () => {
    const text = (odd = !odd) ? 'Banana' : 'Cherry';
    const value = await page.$eval('#tea', (select, wanted) =>
      [...select.options].find((option) => option.text === wanted).value, text);
    await page.select('#tea', value);
  },
  'click-item': async () => {
    await page.click(`#extras option:nth-child(${(odd = !odd) ? 2 : 4})`);
  },
  check: async () => { await page.click('#gift'); },
};

console.log('ready');
for await (const line of createInterface({ input: process.stdin })) {
  const before = commands;
  await tasks[line.trim()]();
  console.log(String(commands - before));
}
await browser.close();
