// Plays the browser build in Debian's Chromium by touch, as a phone would: 390x844 with touch,
// once with WebGL and once with SDL's software renderer. Served from 127.0.0.1 only.
//   node tests/browser/play.mjs BUILD_WEB_DIR SHOTS_DIR
// The game's events come from `--events -` (see web/index.html). Prints one line per check and
// the figures; exits 1 when a check fails.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import { launch, phone, serve, sleep, stop } from './chromium.mjs';

const [webDir, shotsDir] = process.argv.slice(2);
fs.mkdirSync(shotsDir, { recursive: true });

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

// Runs `measure(pixels, width, height)` in a page of its own on a screenshot's RGBA pixels.
async function measurePicture(browser, png, measure, ...args) {
  const probe = await browser.newPage();
  const result = await probe.evaluate(async (data, measureText, args) => {
    const image = new Image();
    image.src = `data:image/png;base64,${data}`;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    return (0, eval)(`(${measureText})`)(pixels, image.width, image.height, ...args);
  }, Buffer.from(png).toString('base64'), measure.toString(), args);
  await probe.close();
  return result;
}

// A screenshot counts as drawn when it has many colours; a blank or one-colour canvas has a few.
async function shot(page, browser, file) {
  const png = await page.screenshot({ path: file });
  return measurePicture(browser, png, (pixels) => {
    const seen = new Set();
    for (let i = 0; i < pixels.length; i += 4 * 7) seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
    return seen.size;
  });
}

// The pixels of about `colour` ([r, g, b]) in a box of the screenshot ({left, top, width, height} in page pixels).
async function pixelsOfColour(page, browser, colour, box) {
  const png = await page.screenshot();
  const ratio = await page.evaluate(() => devicePixelRatio);
  return measurePicture(browser, png, (pixels, width, height, colour, box, ratio) => {
    let count = 0;
    for (let y = Math.round(box.top * ratio); y < Math.min(height, (box.top + box.height) * ratio); y++) {
      for (let x = Math.round(box.left * ratio); x < Math.min(width, (box.left + box.width) * ratio); x++) {
        const i = (y * width + x) * 4;
        if (colour.every((value, c) => Math.abs(pixels[i + c] - value) <= 12)) count++;
      }
    }
    return count;
  }, colour, box, ratio);
}

const readPreferences = (page) => page.evaluate(() => {
  try { return JSON.parse(new TextDecoder().decode(Module.FS.readFile('/persist/ringbound/preferences.json'))); }
  catch { return null; }
});
const persistedWrites = (page) => page.evaluate(() => Module.persistedWrites || 0);


async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
    Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The loudest sample the game hands the browser over `ms` (null without an audio output).
const soundPeak = (page, ms) => page.evaluate((ms) => new Promise((resolve) => {
  const sdl = Module.SDL2, output = sdl && sdl.audio && sdl.audio.scriptProcessorNode;
  if (!output) { resolve(null); return; }
  const analyser = sdl.audioContext.createAnalyser();
  output.connect(analyser);
  const samples = new Float32Array(analyser.fftSize);
  let peak = 0;
  const timer = setInterval(() => {
    analyser.getFloatTimeDomainData(samples);
    for (const sample of samples) peak = Math.max(peak, Math.abs(sample));
  }, 20);
  setTimeout(() => { clearInterval(timer); output.disconnect(analyser); resolve(peak); }, ms);
}), ms);

// The pause panel's first button, Continue: the element the game reports pressed ('' when none).
async function pressFirstPauseButton(page, cdp) {
  const mark = await eventCount(page);
  await tap(cdp, 195, 389);
  if (!(await waitEvent(page, { event: 'ui_click' }, 3000, mark))) return '';
  return (await page.evaluate((m) => ringboundEvents.slice(m).find((e) => e.event === 'ui_click'), mark)).element;
}

// The settings (the gear), and from them the options card with the progress file's buttons.
async function openOptions(cdp) {
  await tap(cdp, 354, 35);
  await sleep(800);
  await tap(cdp, 195, 626);
  await sleep(800);
}
const exportButton = [124, 645], importButton = [265, 645];

async function openMenu(context, url) {
  const page = await context.newPage();
  await page.setViewport(phone);
  const cdp = await page.createCDPSession();
  await page.goto(url);
  const shown = await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
  await sleep(800);
  return { page, cdp, shown };
}
const grades = (preferences) => preferences && preferences.enemiesSavedState;
// The levels with a grade, as CHAPTER:LEVEL=GRADE, from the stored text of all grades.
const graded = (text) => {
  try {
    return JSON.parse(text).enemyGroupList.flatMap((group, g) => group.enemies
      .map((enemy, l) => `${g}:${l}=${enemy.winType}`).filter((entry) => !entry.endsWith('=0'))).join(' ');
  } catch { return null; }
};

async function run(mode) {
  const server = await serve(webDir);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const query = `${mode === 'software' ? '&renderer=software' : ''}`;
  const url = `${base}?args=--events%20-${query}`;
  const browser = await launch();
  const figures = { mode };
  const errors = [];
  const watch = (page) => page.on('pageerror', (error) => errors.push(String(error)));
  const full = mode === 'webgl';  // what does not depend on the renderer runs once
  try {
    // Beside the rest, in storage of its own: the bot wins the first level in the page.
    const winner = full ? await browser.createBrowserContext() : null;
    let battle = null;
    if (winner) {
      battle = await winner.newPage();
      watch(battle);
      await battle.setViewport(phone);
      const battleCdp = await battle.createCDPSession();
      await battle.goto(`${base}?args=--level%200:0%20--bot%20--events%20-`);
      await waitEvent(battle, { event: 'scene_loaded', scene: 'Game' }, 15000);
      await sleep(1500);
      await tap(battleCdp, 195, 557);  // the welcome's "Fight!"
    }

    let page = await browser.newPage();
    watch(page);
    await page.setViewport(phone);
    let cdp = await page.createCDPSession();

    await page.goto(url);
    const menuShown = await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
    // The frame that loads the menu draws it; the page's clock starts at navigation.
    figures.firstFrameMs = menuShown ? Math.round((await eventsLike(page, { scene: 'MainMenu' }))[0].pageMs) : null;
    check(mode, 'the menu is drawn within 3 s of navigation', menuShown && figures.firstFrameMs <= 3000,
      `${figures.firstFrameMs} ms`);
    await sleep(1500);
    figures.menuColours = await shot(page, browser, `${shotsDir}/${mode}-menu-390x844.png`);
    check(mode, 'the menu at 390x844 is not blank', figures.menuColours > 40, `${figures.menuColours} colours`);

    // The menu's music plays, stops while the tab is hidden, and plays again on show.
    if (full) {
      const peaks = [await soundPeak(page, 600)];
      await setHidden(page, true);
      await sleep(300);
      peaks.push(await soundPeak(page, 600));
      await setHidden(page, false);
      await sleep(300);
      peaks.push(await soundPeak(page, 600));
      figures.soundPeaks = peaks.map((peak) => peak && Number(peak.toPrecision(2)));
      check(mode, 'the sound stops while the tab is hidden and plays again on show',
        peaks[0] > 0.01 && peaks[1] < 1e-4 && peaks[2] > 0.01, `peaks ${figures.soundPeaks.join(', ')}: shown, hidden, shown`);
    }

    // A setting: German from the settings panel. The menu's first tap takes a phone to full screen;
    // the rest plays in it. (Headless Chromium's phone emulation loses touch moves when the page
    // goes full screen, until the emulated screen is set again.)
    await tap(cdp, 354, 35);
    await sleep(800);
    check(mode, 'the first tap takes the phone to full screen',
      await page.evaluate(() => document.fullscreenElement === document.documentElement));
    await page.setViewport(phone);
    await sleep(200);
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
    await setHidden(page, true);
    await sleep(500);
    await setHidden(page, false);
    await sleep(1200);
    await shot(page, browser, `${shotsDir}/${mode}-after-hidden-390x844.png`);
    let clicked = await pressFirstPauseButton(page, cdp);
    check(mode, 'a hidden tab shows the pause panel', /Resume|Continue|Play/i.test(clicked), clicked);

    // The phone's back gesture is the game's back button: in a battle, it pauses.
    await sleep(1000);
    const historyLength = await page.evaluate(() => history.length);
    await page.evaluate(() => history.back());
    await sleep(1200);
    clicked = await pressFirstPauseButton(page, cdp);
    check(mode, 'the back gesture shows the pause panel and stays on the page',
      /Resume|Continue|Play/i.test(clicked) && new URL(page.url()).search.includes('args'), clicked);
    figures.historyLength = [historyLength, await page.evaluate(() => history.length)];

    await page.setViewport({ width: 1280, height: 720, hasTouch: false, isMobile: false, deviceScaleFactor: 1 });
    await sleep(1500);
    const wide = await shot(page, browser, `${shotsDir}/${mode}-tutorial-1280x720.png`);
    check(mode, 'the battle at 1280x720 is not blank', wide > 40, `${wide} colours`);
    await page.setViewport(phone);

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

    if (full) {
      // Notches: the game keeps inside the safe area the page reports.
      const insets = { top: 47, bottom: 34, left: 0, right: 0 };
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      await sleep(1000);
      const fitted = await page.evaluate(() => {
        const box = Module.canvas.getBoundingClientRect();
        return { top: box.top, bottom: innerHeight - box.bottom, height: box.height, pixels: Module.canvas.height };
      });
      check(mode, 'the canvas keeps clear of the safe-area insets and is drawn at the pixel ratio',
        fitted.top === insets.top && fitted.bottom === insets.bottom && fitted.pixels === Math.round(fitted.height * 2),
        JSON.stringify(fitted));
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, bottom: 0, left: 0, right: 0 } });

      // A new build: the worker fetches it beside the running one, and the next visit runs it.
      await page.evaluate(() => navigator.serviceWorker.ready);
      const worker = fs.readFileSync(path.join(webDir, 'sw.js'), 'utf8');
      const oldVersion = worker.match(/ringbound-[0-9a-f]+/)[0], newVersion = `${oldVersion}0`;
      server.files.set('sw.js', worker.replace(oldVersion, newVersion));
      server.files.set('index.html', fs.readFileSync(path.join(webDir, 'index.html'), 'utf8')
        .replace('</body>', '<!-- the next build -->\n</body>'));
      await page.reload();
      const fetched = await page.waitForFunction(() => navigator.serviceWorker.getRegistration()
        .then((r) => r && r.waiting !== null), { timeout: 30000, polling: 200 }).then(() => true, () => false);
      const stillOld = !(await page.content()).includes('the next build');
      await page.close();
      ({ page, cdp } = await openMenu(browser, url));
      watch(page);
      const cachesNow = await page.evaluate(() => caches.keys());
      const runsNew = (await page.content()).includes('the next build');
      check(mode, 'a new build is fetched beside the running one and starts at the next visit', fetched && stillOld &&
        runsNew && cachesNow.length === 1 && cachesNow[0] === newVersion,
        `fetched ${fetched}, the old page ran on ${stillOld}, the next visit new ${runsNew}, caches ${cachesNow.join(',')}`);
    }

    // Offline: the service worker serves the whole page.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const port = server.address().port;
    await stop(server);
    await page.reload();
    check(mode, 'with the server stopped, a reload still starts the game',
      await waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000));
    await page.setViewport({ width: 1280, height: 720, hasTouch: false, isMobile: false, deviceScaleFactor: 1 });
    await sleep(1500);
    const wideMenu = await shot(page, browser, `${shotsDir}/${mode}-menu-1280x720.png`);
    check(mode, 'the menu at 1280x720 is not blank', wideMenu > 40, `${wideMenu} colours`);
    await page.close();

    if (winner) {
      const again = await serve(webDir, new Map(), port);
      try { await wonInThePage(mode, browser, winner, battle, url, figures); } finally { await stop(again); }
    }
    check(mode, 'no page errors', errors.length === 0, errors.join('; '));
  } catch (error) {
    check(mode, 'the run ends', false, String(error));
  } finally {
    await browser.close();
    server.close();
  }
  console.log(JSON.stringify(figures));
}

// The grade the bot won in the page: saved, kept through a tab that dies in the middle of the next
// save, exported as a download, and imported from a picked file into a game that has none.
async function wonInThePage(mode, browser, winner, battle, url, figures) {
  const started = Date.now();
  const gold = await battle.waitForFunction(() => {
    try {
      const saved = JSON.parse(new TextDecoder().decode(Module.FS.readFile('/persist/ringbound/preferences.json')));
      return saved.enemiesSavedState.includes('"winType":3') && (Module.persistedWrites || 0) > 0;
    } catch { return false; }
  }, { timeout: 150000, polling: 500 }).then(() => true, () => false);
  figures.battleWaitSeconds = Math.round((Date.now() - started) / 1000);
  await sleep(500);
  const wonGrades = grades(await readPreferences(battle));
  check(mode, 'the bot wins the first level in the page with gold, and the grade is saved', gold, wonGrades);
  const replaysStarted = Date.now();
  await replayedFromThePage(mode, battle);
  await battle.close();
  await watchBestWin(mode, browser, winner, url, figures);
  figures.replayChecksSeconds = Math.round((Date.now() - replaysStarted) / 100) / 10;

  // The next save (the language) dies with the tab's process while the database holds it open.
  let { page, cdp } = await openMenu(winner, url);
  const before = await readPreferences(page);
  await tap(cdp, 354, 35);
  await sleep(800);
  let saving = null;
  const cutting = new Promise((resolve) => { saving = resolve; });
  await page.exposeFunction('ringboundSaving', () => saving());
  await page.evaluate(() => {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      window.ringboundSaving();
      // The transaction cannot commit while this runs: the process dies first.
      const until = performance.now() + 10000;
      while (performance.now() < until) { /* holds the save open */ }
      return request;
    };
  });
  await tap(cdp, before.currentLang ? 131 : 258, 459);
  const cut = await Promise.race([cutting.then(() => true), sleep(5000).then(() => false)]);
  const crashed = new Promise((resolve) => page.once('error', resolve));
  cdp.send('Page.crash').catch(() => {});
  await Promise.race([crashed, sleep(5000)]);
  await page.close().catch(() => {});
  ({ page, cdp } = await openMenu(winner, url));
  const reopened = await readPreferences(page);
  check(mode, 'a tab dying in the middle of a save leaves the grade and a whole file', cut && reopened !== null &&
    grades(reopened) === wonGrades, `the language ${before.currentLang} before, ${reopened?.currentLang} after`);

  // Export: the game read the grade at start, and offers it as a download.
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'ringbound-downloads-'));
  try {
    const browserCdp = await browser.target().createCDPSession();
    await browserCdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads,
      browserContextId: winner.id, eventsEnabled: true });
    await openOptions(cdp);
    await tap(cdp, ...exportButton);
    const exported = path.join(downloads, 'ringbound-progress.json');
    for (let i = 0; i < 50 && !fs.existsSync(exported); i++) await sleep(100);
    let exportedGrades = null;
    try { exportedGrades = JSON.parse(fs.readFileSync(exported, 'utf8')).grades; } catch {}
    check(mode, 'the options card\'s export is a download holding the won grade', exportedGrades === wonGrades,
      exportedGrades ?? 'no file');
    await page.close();

    // Import: a game without grades takes the picked file's.
    ({ page, cdp } = await openMenu(await browser.createBrowserContext(), url));
    await openOptions(cdp);
    const mark = await eventCount(page);
    const [chooser] = await Promise.all([page.waitForFileChooser({ timeout: 5000 }), tap(cdp, ...importButton)]);
    await chooser.accept([exported]);
    await waitEvent(page, { event: 'prefs_write' }, 5000, mark);
    const imported = grades(await readPreferences(page));
    check(mode, 'the options card\'s import takes a picked file', graded(imported) === '0:0=3' &&
      graded(imported) === graded(wonGrades), graded(imported));
  } finally {
    fs.rmSync(downloads, { recursive: true, force: true });
  }
}

// The battle won in the page is recorded under replays/ in the page's storage (the recent battle and the
// level's best win), and each replay passes the sim's check under node.
async function replayedFromThePage(mode, battle) {
  const replays = await battle.evaluate(() => {
    const folder = '/persist/ringbound/replays';
    try {
      return Module.FS.readdir(folder).filter((name) => name.endsWith('.replay'))
        .map((name) => [name, new TextDecoder().decode(Module.FS.readFile(`${folder}/${name}`))]);
    } catch { return []; }
  });
  const names = replays.map(([name]) => name).sort();
  check(mode, 'the won battle is recorded in the page under replays/, as a recent battle and the best win',
    names.length === 2 && /^battle-\d+\.replay$/.test(names[0]) && names[1] === 'best-0-0.replay', names.join(' '));
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'ringbound-replays-'));
  try {
    for (const [name, text] of replays) {
      fs.writeFileSync(path.join(folder, name), text);
      const run = spawnSync(process.execPath, [path.join(webDir, 'sim.js'), '--replay', path.join(folder, name)],
        { encoding: 'utf8', env: { ...process.env, NODE_OPTIONS: '--no-experimental-fetch' }, timeout: 60000 });
      check(mode, `the page's ${name} passes sim --replay`, run.status === 0 && run.stdout.includes('outcome=win grade=Gold'),
        `exit ${run.status}: ${(run.stdout + run.stderr).trim().split('\n').slice(-2).join(' / ')}`);
    }
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The replay player's strip on a phone of 390x844 points: 48 points tall, a speed button of 96 points at its
// left, the close button at its right, the bar between.
const replayStrip = { speed: [30, 820], close: [370, 820], battle: [195, 300],
  speedBox: { left: 0, top: 796, width: 96, height: 48 }, barBox: { left: 112, top: 796, width: 214, height: 48 } };
const played = [240, 200, 90], light = [240, 236, 250];

// "Watch best win" on the board of the page opens the replay player in the page; it plays (the bar moves),
// answers taps (the battle pauses, the speed button goes to 2x), and its close button and the back gesture
// return to the board; a replay it cannot read returns there at once.
async function watchBestWin(mode, browser, winner, url, figures) {
  const { page, cdp } = await openMenu(winner, `${url}&board`);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  const openPlayer = async () => {
    // A long press on the won level shows its records and buttons; "Watch best win" is the first.
    await touch(cdp, 'touchStart', 86, 232);
    await sleep(800);
    await touch(cdp, 'touchEnd');
    await sleep(500);
    const [navigated] = await Promise.all([page.waitForNavigation({ timeout: 10000 }).then(() => true, () => false),
      tap(cdp, 87, 206)]);
    await sleep(2500);
    return navigated && new URL(page.url()).searchParams.get('replay') === 'best-0-0.replay';
  };
  const bar = () => pixelsOfColour(page, browser, played, replayStrip.barBox);
  // The back gesture first moves within the page's own history, so the address tells when the page has left.
  const backAtTheBoard = async (leave) => {
    await leave();
    let query = null;
    for (let i = 0; i < 100 && (!query || query.has('replay')); i++) {
      await sleep(100);
      query = new URL(page.url()).searchParams;
    }
    if (query.has('replay') || !query.has('board')) return false;
    await sleep(500);
    return waitEvent(page, { event: 'scene_loaded', scene: 'MainMenu' }, 15000);
  };
  try {
    const opened = await openPlayer();
    const bars = [await bar()];
    await sleep(1500);
    bars.push(await bar());
    figures.replayBarPixels = bars;
    check(mode, '"Watch best win" opens the replay player in the page, and it plays: the bar moves', opened &&
      bars[0] > 0 && bars[1] > bars[0], `bar ${bars.join(' then ')} pixels`);
    await shot(page, browser, `${shotsDir}/${mode}-replay-390x844.png`);

    await tap(cdp, ...replayStrip.battle);
    await sleep(400);
    const paused = [await bar()];
    await sleep(1000);
    paused.push(await bar());
    await tap(cdp, ...replayStrip.battle);
    const heads = [await pixelsOfColour(page, browser, light, replayStrip.speedBox)];
    await tap(cdp, ...replayStrip.speed);
    await sleep(400);
    heads.push(await pixelsOfColour(page, browser, light, replayStrip.speedBox));
    check(mode, 'in the player a tap on the battle pauses it, and one on the speed button draws a second arrow head',
      paused[0] >= bars[1] && paused[1] === paused[0] && heads[1] > heads[0] * 1.6,
      `bar ${paused.join(', ')} pixels while paused; speed button ${heads.join(' then ')} light pixels`);

    check(mode, 'the player\'s close button returns to the board', await backAtTheBoard(() => tap(cdp, ...replayStrip.close)));
    await sleep(800);
    const again = await openPlayer();
    check(mode, 'the phone\'s back gesture leaves the player for the board as well', again &&
      await backAtTheBoard(() => page.evaluate(() => history.back())), `the player opened again: ${again}`);
    // A replay the page cannot read (gone, damaged) sends it back to the board instead of a blank page.
    check(mode, 'a replay that cannot be read returns the page to the board',
      await backAtTheBoard(() => page.goto(`${url}&replay=gone.replay`)));
    check(mode, 'no page errors in the replay player', errors.length === 0, errors.join('; '));
  } finally {
    await page.close();
  }
}

for (const mode of (process.env.RINGBOUND_BROWSER_MODES ?? 'webgl software').split(' ')) await run(mode);
console.log(failures === 0 ? 'browser tests passed' : `${failures} browser checks failed`);
process.exit(failures === 0 ? 0 : 1);
