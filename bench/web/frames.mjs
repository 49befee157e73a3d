// The lich battle in the page, played by the bot, at a phone's size in Debian's headless Chromium:
// the game's own frame figures (its --stats line, printed when it quits after SECONDS) and, from
// the page's side, every animation frame's interval after a warm-up, to count the frames over 33 ms.
//   node bench/web/frames.mjs BUILD_WEB_DIR [SECONDS] [software]
import { launch, phone, serve, sleep, stop } from '../../tests/browser/chromium.mjs';

const [webDir, secondsText = '30', renderer = 'webgl'] = process.argv.slice(2);
const seconds = Number(secondsText), warmupSeconds = 3;
const server = await serve(webDir);
const browser = await launch();

// Every animation frame's interval in the page, in ms, until they add up to `ms`.
const intervalsOver = (page, ms) => page.evaluate((ms) => new Promise((resolve) => {
  const seen = [];
  let last = 0;
  const frame = (now) => {
    if (last) seen.push(now - last);
    last = now;
    if (seen.reduce((a, b) => a + b, 0) < ms) requestAnimationFrame(frame);
    else resolve(seen);
  };
  requestAnimationFrame(frame);
}), ms);
function report(name, intervals, seconds) {
  intervals.sort((a, b) => a - b);
  console.log(`${name}: ${intervals.length} animation frames in ${seconds} s; interval median ` +
    `${intervals[Math.floor(intervals.length / 2)].toFixed(2)} ms, 99th percentile ` +
    `${intervals[Math.floor(intervals.length * 0.99)].toFixed(2)} ms, longest ${intervals.at(-1).toFixed(2)} ms; ` +
    `${intervals.filter((ms) => ms > 33.4).length} over 33.4 ms (two frames of 60 Hz)`);
}

try {
  const page = await browser.newPage();
  await page.setViewport(phone);
  const printed = [];
  page.on('console', (message) => printed.push(message.text()));
  const args = encodeURIComponent(`--level 3:0 --bot --stats --seconds ${seconds + warmupSeconds}`);
  await page.goto(`http://127.0.0.1:${server.address().port}/?args=${args}${renderer === 'software' ? '&renderer=software' : ''}`);
  await sleep(warmupSeconds * 1000);
  const intervals = await intervalsOver(page, seconds * 1000);
  const deadline = Date.now() + 15000;
  while (!printed.some((line) => line.startsWith('start-up')) && Date.now() < deadline) await sleep(200);
  for (const line of printed.filter((text) => /frames; per frame|draw calls|frame rate/.test(text))) console.log(line);
  report(`the lich battle after ${warmupSeconds} s`, intervals, seconds);
} finally {
  await browser.close();
  await stop(server);
}
