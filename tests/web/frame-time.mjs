// Measures the game's frame time in Chromium: the time each animation-frame callback of the page
// takes (the game's whole frame, drawing included) over a stretch of a level. A measurement for
// the README, not a test.
//
//   node frame-time.mjs URL QUERY SECONDS
//   node frame-time.mjs http://127.0.0.1:8000/starwake.html "level&autopilot&difficulty=0.5&seed=4" 30
//
// Prints the mean, median and 95th percentile in milliseconds of the frames after the first 5 s.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [url, query, seconds = '30'] = process.argv.slice(2);
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'starwake-chromium-'));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: 'new',
                                         userDataDir: profile, args });
try {
  const page = await browser.newPage();
  await page.emulate({ viewport: { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
                                   isLandscape: true }, userAgent: await browser.userAgent() });
  await page.evaluateOnNewDocument(() => {
    window.frameTimes = [];
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) => request((t) => {
      const start = performance.now();
      callback(t);
      window.frameTimes.push([start, performance.now() - start]);
    });
  });
  await page.goto(`${url}?${query}`, { waitUntil: 'load' });
  await new Promise((r) => setTimeout(r, (Number(seconds) + 5) * 1000));
  const times = await page.evaluate(() => {
    const from = window.frameTimes.length ? window.frameTimes[0][0] + 5000 : 0;
    return window.frameTimes.filter(([t]) => t >= from).map(([, d]) => d);
  });
  times.sort((a, b) => a - b);
  const mean = times.reduce((a, b) => a + b, 0) / times.length;
  console.log(`${times.length} frames: mean ${mean.toFixed(2)} ms, median ${times[times.length >> 1].toFixed(2)} ms, ` +
              `95th percentile ${times[Math.floor(times.length * 0.95)].toFixed(2)} ms`);
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
