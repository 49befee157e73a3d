// Plays the browser build in Debian's Chromium by touch, as a phone would: 390x844 with touch,
// once with WebGL and once with SDL's software renderer. Served from 127.0.0.1 only.
//   node tests/browser/play.mjs BUILD_WEB_DIR SHOTS_DIR [SIM_PREFERENCES_JSON]
// The game's events come from `--events -` (see web/index.html). Prints one line per check and
// the figures; exits 1 when a check fails.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [webDir, shotsDir, wonPreferences] = process.argv.slice(2);
fs.mkdirSync(shotsDir, { recursive: true });
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.data': 'application/octet-stream' };

function serve(dir) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, name);
    if (!file.startsWith(root + path.sep)) { response.writeHead(403); response.end(); return; }
    fs.readFile(file, (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache' });
      response.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0;
function check(mode, name, ok, detail = '') {
  console.log(`${ok ? 'PASS' : 'FAIL'} ${mode}: ${name}${detail ? ` (${detail})` : ''}`);
  if (!ok) failures++;
}

// The game's events so far that match every field of `match`.
const eventsLike = (page, match) => page.evaluate((m) => ringboundEvents.filter(
  (e) => Object.entries(m).every(([k, v]) => e[k] === v)), match);
async function waitEvent(page, match, timeout = 10000, after = 0) {
  try {
    await page.waitForFunction((m, after) => ringboundEvents.some((e, i) => i >= after &&
      Object.entries(m).every(([k, v]) => e[k] === v)), { timeout, polling: 50 }, match, after);
    return true;
  } catch { return false; }
}
const eventCount = (page) => page.evaluate(() => ringboundEvents.length);

async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
}
async function swipe(page, x, fromY, toY) {
  await page.touchscreen.touchStart(x, fromY);
  for (let i = 1; i <= 8; i++) { await sleep(16); await page.touchscreen.touchMove(x, fromY + ((toY - fromY) * i) / 8); }
  await page.touchscreen.touchEnd();
}
async function tap(cdp, x, y) { await touch(cdp, 'touchStart', x, y); await sleep(60); await touch(cdp, 'touchEnd'); }

// A screenshot counts as drawn when it has many colours; a blank or one-colour canvas has a few.
async function shot(page, browser, file) {
  const png = await page.screenshot({ path: file });
  const probe = await browser.newPage();
  const colours = await probe.evaluate(async (data) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  }, Buffer.from(png).toString('base64'));
  await probe.close();
  return colours;
}

const readPreferences = (page) => page.evaluate(() => {
  try { return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/persist/ringbound/preferences.json'))); }
  catch { return null; }
});
const persistedWrites = (page) => page.evaluate(() => Module.persistedWrites || 0);

async function run(mode) {
  const server = await serve(webDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const url = `${base}?args=--events%20-${mode === 'software' ? '&renderer=software' : ''}`;
  const args = ['--headless=new', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args, userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'ringbound-browser-')) });
  const figures = { mode };
  try {
    const page = await browser.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(String(error)));
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
    const cdp = await page.createCDPSession();

    await page.goto(url);
    const menuShown = await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
    // The frame that loads the menu draws it; the page's clock starts at navigation.
    figures.firstFrameMs = menuShown ? Math.round((await eventsLike(page, { scene: 'MainMenu' }))[0].pageMs) : null;
    check(mode, 'the menu is drawn within 3 s of navigation', menuShown && figures.firstFrameMs <= 3000,
      `${figures.firstFrameMs} ms`);
    await sleep(1500);
    figures.menuColours = await shot(page, browser, `${shotsDir}/${mode}-menu-390x844.png`);
    check(mode, 'the menu at 390x844 is not blank', figures.menuColours > 40, `${figures.menuColours} colours`);

    // A setting: German from the settings panel.
    await tap(cdp, 354, 35);
    await sleep(800);
    let mark = await eventCount(page);
    await tap(cdp, 258, 459);
    const languageSaved = await waitEvent(page, { event: 'prefs_write' }, 5000, mark);
    check(mode, 'choosing German is saved', languageSaved);
    await tap(cdp, 326, 273);
    await sleep(2000);

    // A swipe up sets off: the story's first scene.
    await swipe(page, 195, 650, 250);
    const walked = await waitEvent(page, { event: 'scene_loaded', scene: 'Intro' }, 10000);
    if (!walked) console.log(JSON.stringify((await page.evaluate(() => ringboundEvents.slice(-15)))));
    check(mode, 'a swipe up walks to "Intro"', walked);
    // Taps turn the story's pages until the tutorial opens.
    let inTutorial = false;
    for (let i = 0; i < 30 && !inTutorial; i++) {
      await tap(cdp, 195, 500);
      inTutorial = await waitEvent(page, { event: 'scene_loaded', scene: 'Tutorial' }, 700);
    }
    check(mode, 'taps turn the pages to the tutorial', inTutorial);
    // The welcome asks for the controls: the buttons.
    await sleep(2000);
    await tap(cdp, 124, 530);
    await sleep(2500);
    // The first lesson: a held touch on the right half steps the player.
    mark = await eventCount(page);
    await touch(cdp, 'touchStart', 300, 600);
    const stepped = await waitEvent(page, { event: 'player_step' }, 4000, mark);
    await touch(cdp, 'touchEnd');
    check(mode, 'a held touch on the right half moves the player to another cell', stepped);
    await sleep(500);
    figures.battleColours = await shot(page, browser, `${shotsDir}/${mode}-tutorial-390x844.png`);
    check(mode, 'the battle at 390x844 is not blank', figures.battleColours > 40, `${figures.battleColours} colours`);

    // A hidden tab pauses the game: back on show, the pause panel is up.
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(500);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'visible', configurable: true });
      Object.defineProperty(document, 'hidden', { value: false, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(1200);
    await shot(page, browser, `${shotsDir}/${mode}-after-hidden-390x844.png`);
    mark = await eventCount(page);
    await tap(cdp, 195, 389);  // the panel's first button, Continue
    const resumed = await waitEvent(page, { event: 'ui_click' }, 3000, mark);
    const clicked = resumed ? (await page.evaluate((m) => ringboundEvents.slice(m).find((e) => e.event === 'ui_click'), mark)).element : '';
    check(mode, 'a hidden tab shows the pause panel', /Resume|Continue|Play/i.test(clicked), clicked);

    await page.setViewport({ width: 1280, height: 720, hasTouch: false, isMobile: false, deviceScaleFactor: 1 });
    await sleep(1500);
    const wide = await shot(page, browser, `${shotsDir}/${mode}-tutorial-1280x720.png`);
    check(mode, 'the battle at 1280x720 is not blank', wide > 40, `${wide} colours`);
    await page.setViewport({ width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });

    // What was saved reaches IndexedDB and comes back after a reload.
    await page.waitForFunction(() => (Module.persistedWrites || 0) > 0, { timeout: 5000 }).catch(() => {});
    const before = await readPreferences(page);
    await page.reload();
    await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
    const after = await readPreferences(page);
    const kept = (key) => after && before && key in before && JSON.stringify(after[key]) === JSON.stringify(before[key]);
    const setting = before ? Object.keys(before).find((key) => /lang/i.test(key)) : undefined;
    check(mode, 'a reload keeps the changed setting', setting !== undefined && kept(setting), setting);
    check(mode, 'a reload keeps the tutorial flag', kept('gameStoryWatched'));
    await sleep(800);
    await shot(page, browser, `${shotsDir}/${mode}-menu-german-390x844.png`);

    // A grade the game stored (the sim's won level, under node) put in place of the store; the game
    // reads it at the next start, and its next write (the language, which the sim's store lacks) keeps it.
    const won = wonPreferences ? JSON.parse(fs.readFileSync(wonPreferences, 'utf8')) : {};
    await page.evaluate((text) => new Promise((resolve) => {
      Module.FS.writeFile('/persist/ringbound/preferences.json', text);
      Module.FS.syncfs(false, resolve);
    }), JSON.stringify(won, null, 2) + '\n');
    await page.reload();
    await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
    await sleep(800);
    const writesBefore = await persistedWrites(page);
    await tap(cdp, 354, 35);
    await sleep(800);
    await tap(cdp, 131, 459);
    await page.waitForFunction((n) => (Module.persistedWrites || 0) > n, { timeout: 5000 }, writesBefore).catch(() => {});
    await tap(cdp, 326, 273);
    await page.reload();
    await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
    const last = await readPreferences(page);
    // The grades, whatever the store keeps beside them (its checksum changes with every write).
    const gradeKeys = Object.keys(won).filter((key) => /saved|record/i.test(key));
    check(mode, 'a stored grade survives a reload', gradeKeys.length > 0 && last !== null &&
      gradeKeys.every((key) => JSON.stringify(last[key]) === JSON.stringify(won[key])) && setting in last && !(setting in won),
      gradeKeys.join(','));

    // Offline: the service worker serves the whole page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
    await page.reload();
    check(mode, 'with the server stopped, a reload still starts the game',
      await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000));
    await page.setViewport({ width: 1280, height: 720, hasTouch: false, isMobile: false, deviceScaleFactor: 1 });
    await sleep(1500);
    const wideMenu = await shot(page, browser, `${shotsDir}/${mode}-menu-1280x720.png`);
    check(mode, 'the menu at 1280x720 is not blank', wideMenu > 40, `${wideMenu} colours`);
    check(mode, 'no page errors', errors.length === 0, errors.join('; '));
  } catch (error) {
    check(mode, 'the run ends', false, String(error));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(JSON.stringify(figures));
}

for (const mode of (process.env.RINGBOUND_BROWSER_MODES ?? 'webgl software').split(' ')) await run(mode);
console.log(failures === 0 ? 'browser tests passed' : `${failures} browser checks failed`);
process.exit(failures === 0 ? 0 : 1);
