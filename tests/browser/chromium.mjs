// What the browser tests and the in-page measurements share: a server of the browser build on
// 127.0.0.1 only, and Debian's Chromium at a phone's size with touch.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
export const phone = { width: 390, height: 844, hasTouch: true, isMobile: true, deviceScaleFactor: 2 };

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.data': 'application/octet-stream' };

// Serves `dir` (on `port`, or any free one); `files` (name to text) stand in for what the folder
// holds, as a new build's would.
export function serve(dir, files = new Map(), port = 0) {
  const root = path.resolve(dir);
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, name);
    if (!file.startsWith(root + path.sep)) { response.writeHead(403); response.end(); return; }
    const send = (error, data) => {
      if (error) { response.writeHead(404); response.end(); return; }
      // One connection per request: Chromium may otherwise hold a kept-alive one that the server has
      // let go, and a service worker's update check waits on it for a minute.
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
        'Cache-Control': 'no-cache', Connection: 'close' });
      response.end(data);
    };
    if (files.has(name.slice(1))) send(null, files.get(name.slice(1)));
    else fs.readFile(file, send);
  });
  server.files = files;
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

export async function stop(server) {
  await new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
}

export function launch(extraArgs = []) {
  const args = ['--headless=new', '--no-first-run', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--autoplay-policy=no-user-gesture-required', '--enable-unsafe-swiftshader', ...extraArgs];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: true,
    args, userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'ringbound-browser-')) });
}
