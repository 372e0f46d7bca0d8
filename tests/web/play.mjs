// Plays the web build in the system's Chromium on a phone-sized touch screen, as a player would:
// the splash, the menu, a tap on Launch, the control choice by tap, a touch drag that must move
// the ship, pause by Escape, a reload that must find the profile as it was saved, a reload without
// a network (from the service worker's cache), and the prompt to turn the phone held upright.
//
//   node play.mjs URL [SCREENSHOT_FOLDER]
//
// Prints the page's times (first frame, menu), the canvas's size and what was checked; exits
// non-zero at the first check that fails, with the game's log.
import puppeteer from 'puppeteer-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const url = process.argv[2];
const shots = process.argv[3];
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };
const prefsFile = '/libsdl/Starwake/Starwake/prefs';

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'starwake-chromium-'));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required',
              '--window-size=844,390'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // Chromium refuses root otherwise
const browser = await puppeteer.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: 'new',
                                         userDataDir: profile, args });
let page;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function fail(what) {
  throw new Error(what);
}

async function logLines() {
  return page.evaluate(() => (window.Module && Module.log) || []);
}

/// Waits until a line of the game's log contains `text`; gives the page's time of that line.
async function waitForLog(text, ms = 30000, after = 0) {
  try {
    await page.waitForFunction((t, a) => (window.Module?.log || []).some((l, i) => i >= a && l.includes(t)),
                               { timeout: ms, polling: 50 }, text, after);
  } catch (e) {
    fail(`the game's log never said "${text}" within ${ms} ms`);
  }
  return page.evaluate((t, a) => { const i = Module.log.findIndex((l, k) => k >= a && l.includes(t)); return Module.logTimes[i]; },
                       text, after);
}

async function openPage() {
  page = await browser.newPage();
  await page.emulate({ viewport: phone, userAgent: await browser.userAgent() });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.goto(`${url}?watch-screen`, { waitUntil: 'load' });
}

async function screenshot(name) {
  if (!shots) return;
  await page.screenshot({ path: path.join(shots, name) });
  console.log(`screenshot ${path.join(shots, name)}`);
}

/// A finger put down at `from`, moved to `to` in `steps` moves, and lifted (or kept down).
/// `held`, when given, is the first finger, kept down there all the while: this one is a second.
async function drag(from, to, steps = 20, lift = true, held = null) {
  const client = await page.target().createCDPSession();
  const point = (p) => (held ? [{ x: held[0], y: held[1], id: 1 }, { x: p[0], y: p[1], id: 2 }] : [{ x: p[0], y: p[1], id: 1 }]);
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const p = [from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps];
    await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(p) });
    await sleep(16);
  }
  if (lift) await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: held ? point(to).slice(0, 1) : [] });
}

/// The centre of the ship's bright cyan canopy and engine glow in a screenshot, in CSS pixels: all
/// of that colour, or with `patch` the densest patch of it (the ship's shots, once it fires, and
/// the banners' marks share the colour, a few pixels each). With `around` (CSS pixels) only the
/// colour within 120 pixels of that point counts, so a dense stream of shots elsewhere is not
/// taken for the ship.
async function shipCentre(patch = false, around = null) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data, ratio, patch, around) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const g = canvas.getContext('2d');
    g.drawImage(image, 0, 0);
    const { data: px } = g.getImageData(0, 0, image.width, image.height);
    let cyan = [];
    // Left out: the health shields (top left), the pause button (top right) and the hint banner's
    // marks (bottom), also cyan.
    for (let y = 0; y < image.height * 0.85; ++y)
      for (let x = Math.floor(image.width * 0.12); x < image.width * 0.85; ++x) {
        const i = (y * image.width + x) * 4;
        if (px[i] < 140 && px[i + 1] > 200 && px[i + 2] > 220) cyan.push([x, y]);
      }
    if (around) {
      const r = 120 * ratio, ax = around.x * ratio, ay = around.y * ratio;
      cyan = cyan.filter(([x, y]) => Math.abs(x - ax) <= r && Math.abs(y - ay) <= r);
    }
    if (!cyan.length) return null;
    if (!patch) {
      return { x: cyan.reduce((a, p) => a + p[0], 0) / cyan.length / ratio,
               y: cyan.reduce((a, p) => a + p[1], 0) / cyan.length / ratio, pixels: cyan.length };
    }
    const cell = 48, counts = new Map();
    for (const [x, y] of cyan) {
      const key = `${Math.floor(x / cell)},${Math.floor(y / cell)}`;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    let best = null, most = 0;
    for (const [key, n] of counts) if (n > most) { most = n; best = key.split(',').map(Number); }
    if (!best) return null;
    const cx = (best[0] + 0.5) * cell, cy = (best[1] + 0.5) * cell;
    const near = cyan.filter(([x, y]) => Math.abs(x - cx) < 2 * cell && Math.abs(y - cy) < cell);
    const sx = near.reduce((a, p) => a + p[0], 0), sy = near.reduce((a, p) => a + p[1], 0);
    return { x: sx / near.length / ratio, y: sy / near.length / ratio, pixels: near.length };
  }, png, phone.deviceScaleFactor, patch, around);
}

async function readPrefs() {
  return page.evaluate((file) => { try { return FS.readFile(file, { encoding: 'utf8' }); } catch (e) { return null; } },
                       prefsFile);
}

// Screen positions of the buttons on this viewport (CSS pixels), read off its screenshots.
const launchButton = [708, 340];
const relativeButton = [508, 210];

try {
  // 1. The splash, then the menu.
  await openPage();
  const firstFrame = await waitForLog('scene "Scene - Splash"');
  const menu = await waitForLog('scene "Scene - Menu"');
  await waitForLog('screen shows "Launch"');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height, devicePixelRatio]);
  console.log(`page load to the first frame (splash): ${firstFrame.toFixed(0)} ms; to the menu's: ${menu.toFixed(0)} ms`);
  console.log(`canvas ${canvas[0]}x${canvas[1]} pixels at a pixel ratio of ${canvas[2]}`);
  if (canvas[0] !== phone.width * phone.deviceScaleFactor || canvas[1] !== phone.height * phone.deviceScaleFactor)
    fail('the canvas does not fill the viewport at the device pixel ratio');
  await sleep(800);
  await screenshot('web-menu.png');

  // 2. Launch, and the control choice by tap.
  await page.touchscreen.tap(...launchButton);
  await waitForLog('"Relative"', 15000);
  await sleep(500);
  await page.touchscreen.tap(...relativeButton);
  await waitForLog('screen hides "Choose your controls"', 5000);
  console.log('launched; the control choice was made by a tap (Relative)');

  // 3. A touch drag moves the ship: up and to the right by the finger's way (once the intro,
  // which flies the ship in by itself, is over).
  await waitForLog('level state: waves', 15000);
  await sleep(300);
  const before = await shipCentre();
  await drag([250, 300], [370, 240], 25, false);
  await sleep(300);
  const after = await shipCentre();
  if (!before || !after) fail('the ship was not found on the screen');
  const moved = [after.x - before.x, after.y - before.y];
  console.log(`the drag of (+120, -60) moved the ship by (${moved[0].toFixed(0)}, ${moved[1].toFixed(0)}) CSS pixels`);
  if (!(moved[0] > 15 && moved[1] < -15 && Math.hypot(...moved) > 40))
    fail('the touch drag did not move the ship up and to the right');
  // A second finger does not steer: the first stays still at (370, 240) while it sweeps.
  // (Down the screen: steered by it, the ship, high up now, would move by well over 100 pixels.)
  // The ship eases to where the first finger leads: wait until it holds still (a slow page takes
  // longer) before the second finger comes.
  let held = await shipCentre(true, after);
  for (let tries = 0; tries < 20; ++tries) {
    await sleep(250);
    const now = await shipCentre(true, held ?? after);
    const settled = held && now && Math.hypot(now.x - held.x, now.y - held.y) < 6;
    held = now;
    if (settled) break;
  }
  await drag([750, 100], [650, 330], 20, true, [370, 240]);
  await sleep(300);
  const still = await shipCentre(true, held);
  // Steered by the sweep (-100, +230) the ship would follow it by some 150 pixels; a hit's camera
  // shake moves it a few tens of pixels in any direction. So only the way along the sweep counts.
  const along = still && held ? ((still.x - held.x) * -100 + (still.y - held.y) * 230) / Math.hypot(100, 230) : 0;
  if (!held || !still || along > 80)
    fail(`a second finger moved the ship from (${held?.x.toFixed(0)}, ${held?.y.toFixed(0)}) to ` +
         `(${still?.x.toFixed(0)}, ${still?.y.toFixed(0)})`);
  console.log('a second finger sweeping the screen leaves the ship where the first holds it');
  // A few more strokes while the waves come in, for the picture of a fight.
  for (const [a, b] of [[[370, 240], [330, 300]], [[330, 300], [300, 230]], [[300, 230], [340, 270]]])
    await drag(a, b, 20, false);
  await waitForLog('destroyed by the player', 20000);
  await screenshot('web-fight.png');

  // 4. Escape pauses (the phone's back gesture sends the same).
  const lines = (await logLines()).length;
  await page.keyboard.press('Escape');
  await waitForLog('"Resume"', 5000, lines);
  console.log('Escape paused the game');

  // 5. The profile reached IndexedDB; a reload finds it whole, and the level does not ask again.
  await page.waitForFunction(() => (Module.savesPersisted || 0) > 0, { timeout: 10000 });
  await sleep(500);
  const saved = await readPrefs();
  if (!saved || !/ControlType 1:1\n/.test(saved) || !/ControlsSelected 1:1\n/.test(saved))
    fail(`the saved profile lacks the control choice:\n${saved}`);
  const coins = (saved.match(/i 5:Coins \d+:(\d+)/) || [])[1];
  await page.reload({ waitUntil: 'load' });
  await waitForLog('scene "Scene - Menu"');
  const loaded = await readPrefs();
  if (loaded !== saved) fail(`after a reload the profile differs:\n${saved}\n---\n${loaded}`);
  console.log(`after a reload the profile is as saved (relative controls, ${coins} coins)`);
  await waitForLog('screen shows "Launch"');
  await sleep(500);
  await page.touchscreen.tap(...launchButton);
  const level = await waitForLog('scene "Scene - Test"', 15000);
  await waitForLog('level state: start', 10000);
  if ((await logLines()).some((l) => l.includes('Choose your controls'))) fail('the level asked for the controls again');
  console.log(`the relaunched level starts without asking for the controls (loaded at ${level.toFixed(0)} ms)`);

  // A tab put behind another pauses the game (the browser also stops giving it frames).
  await waitForLog('level state: waves', 15000);
  const shown = (await logLines()).length;
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await waitForLog('"Resume"', 5000, shown);
  console.log('a hidden tab paused the game');

  // 6. Offline: the service worker cached the page's files, so it loads again without a network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith('starwake-')) &&
                                         (await (await caches.open((await caches.keys()).find((k) => k.startsWith('starwake-')))).keys()).length >= 9,
                             { timeout: 30000, polling: 200 });
  const cache = await page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('starwake-')));
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: 'load' });
  await waitForLog('scene "Scene - Menu"');
  await page.setOfflineMode(false);
  console.log(`offline, the page loads from its cache (${cache.join(', ')}) and reaches the menu`);

  // 7. Held upright, the page asks to turn the phone.
  await page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
  await sleep(600);
  const turn = await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display);
  if (turn !== 'flex') fail('in portrait the page does not ask to turn the phone');
  // The prompt's words come from the game's string table, in the player's language.
  const prompt = await page.evaluate(() => { const p = document.querySelector('#turn p:last-of-type');
                                             return { text: p.textContent, fromGame: p.dataset.fromGame }; });
  if (prompt.fromGame !== 'yes' || !prompt.text) fail(`the turn prompt was not given by the game: ${JSON.stringify(prompt)}`);
  await screenshot('web-portrait.png');
  console.log('in portrait the page asks to turn the phone');
  console.log('web test passed');
} catch (e) {
  console.log(`FAILED: ${e.message}`);
  if (page) console.log((await logLines().catch(() => [])).slice(-40).join('\n'));
  process.exitCode = 1;
} finally {
  await browser.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
