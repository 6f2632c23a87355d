// The browser test of the web build: serves build/web/page on 127.0.0.1, starts the system's
// chromium headless with software WebGL (SwiftShader) through playwright-core, and checks
//   (a) the built-in driver clears level 1 of every mode from the URL, one page load each, with
//       the desktop build's trace for the same seed up to the clear (or, where they part, the
//       same play states, goals and payments);
//   (b) the lobby driven by touch events: the daily reward claimed, the character select opened,
//       a play started and steered with the stick;
//   (c) a reload finds the saved gold and the claimed reward, and a second tab is turned away;
//   (d) screenshots of the lobby, a play and the bosses, in the browser and on the desktop, whose
//       colour counts agree within the bounds below;
// and reports the times to the first frame and to the lobby, and the frame time at the zombie cap.
//
// node tests/web/browser-test.mjs --page DIR --desktop BIN --out DIR [--only NAME,...] [--bench-desktop BIN]
// (NAME: survival, dash, rescue, boss, main, lobby, bosses, shots, perf)
// Exit status 0: passed; 1: failed; 77: skipped (no web build, or playwright-core not installed).
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';

const SKIP = 77;
const args = Object.fromEntries(
  process.argv.slice(2).reduce((pairs, a, i, all) => (a.startsWith('--') ? [...pairs, [a.slice(2), all[i + 1]]] : pairs), []));
const pageDir = path.resolve(args.page || 'build/web/page');
const desktop = args.desktop ? path.resolve(args.desktop) : '';
const outDir = path.resolve(args.out || path.join(os.tmpdir(), 'horde-browser-test'));
const only = args.only ? args.only.split(',') : null;
const want = (n) => !only || only.includes(n);
const VIEW = { width: 720, height: 1280 }; // the desktop's headless screen
const SEED = 3;

function skip(why) {
  console.log(`SKIP: ${why}`);
  process.exit(SKIP);
}
if (!fs.existsSync(path.join(pageDir, 'horde-runner.wasm'))) {
  skip(`no web build in ${pageDir} (scripts/web.sh builds it)`);
}
let chromium;
try {
  ({ chromium } = await import('playwright-core'));
} catch {
  skip('playwright-core is not installed in tests/web (scripts/web.sh installs it: npm ci --prefix tests/web)');
}
function which(name) {
  for (const dir of (process.env.PATH || '').split(':')) {
    const p = path.join(dir, name);
    if (dir && fs.existsSync(p)) return p;
  }
  return '';
}
const browserPath = process.env.HORDE_CHROMIUM || which('chromium') || which('chromium-browser');
if (!browserPath) skip('no chromium on PATH (scripts/web.sh installs Debian\'s)');
fs.mkdirSync(outDir, { recursive: true });

// --- a static server for the page ------------------------------------------------------------
const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const server = http.createServer((req, res) => {
  const url = new URL(req.url, 'http://x');
  const file = path.join(pageDir, path.normalize(decodeURIComponent(url.pathname)).replace(/^(\.\.[/\\])+/, ''));
  if (!file.startsWith(pageDir) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(res);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/index.html`;

const browser = await chromium.launch({
  executablePath: browserPath,
  headless: true,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
         '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
         '--autoplay-policy=no-user-gesture-required'],
});

// --- helpers ----------------------------------------------------------------------------------
const results = [];
function check(name, ok, detail) {
  results.push({ name, ok, detail });
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
}
const TRACE = /^\[frame \d+ t=[\d.]+\] /;

// A page of the game and its console, one line at a time.
async function openGame(context, query, { log } = {}) {
  const page = await context.newPage();
  const lines = [];
  const waiters = [];
  page.on('console', (m) => {
    const text = m.text();
    lines.push(text);
    if (log) fs.appendFileSync(log, text + '\n');
    for (const w of [...waiters]) {
      if (w.re.test(text)) {
        waiters.splice(waiters.indexOf(w), 1);
        w.resolve(text);
      }
    }
  });
  page.on('pageerror', (e) => lines.push('pageerror: ' + e.message));
  const loadStart = Date.now();
  await page.goto(`${base}?${query}`);
  const waitFor = (re, ms, what) => {
    const seen = lines.find((l) => re.test(l));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = { re, resolve };
      waiters.push(w);
      setTimeout(() => {
        const i = waiters.indexOf(w);
        if (i >= 0) {
          waiters.splice(i, 1);
          reject(new Error(`no "${what || re}" within ${ms / 1000} s; last lines:\n  ${lines.slice(-8).join('\n  ')}`));
        }
      }, ms);
    });
  };
  return { page, lines, waitFor, loadStart, trace: () => lines.filter((l) => TRACE.test(l)) };
}

function desktopRun(flags, dataDir) {
  if (dataDir) fs.rmSync(dataDir, { recursive: true, force: true });
  const r = spawnSync(desktop, [...flags, ...(dataDir ? ['--data-dir', dataDir] : [])], { encoding: 'utf8', maxBuffer: 64 << 20,
    env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
  return r.stdout || '';
}

// The lines two runs must share where their frames part: play states, goals, payments, clears.
const KEY = /\] (play state|goal|gold paid|stage cleared|stage [A-Z]+ level)/;
const body = (l) => l.replace(TRACE, '');

// (a) ------------------------------------------------------------------------------------------
const MODES = [
  ['survival', /stage cleared SURVIVAL/],
  ['dash', /stage cleared DASH/],
  ['rescue', /stage cleared RESCUE/],
  ['boss', /stage cleared BOSS/],
  ['main', /stage cleared MAIN/],
];
async function modeClears([mode, cleared]) {
  const context = await browser.newContext({ viewport: VIEW });
  const game = await openGame(context, `autoplay=1&mode=${mode}&level=1&seed=${SEED}&trace=1&clock=fixed`,
                              { log: path.join(outDir, `${mode}.console.txt`) });
  try {
    if (mode === 'survival' && want('shots')) {
      await atFrame(game.page, SHOT_FRAME.play);
      await shoot(game.page, 'play');
    }
    await game.waitFor(cleared, 300000, `stage cleared ${mode.toUpperCase()}`);
  } catch (e) {
    check(`${mode} level 1 clears in the browser`, false, e.message);
    await context.close();
    return;
  }
  const web = game.trace();
  await context.close();
  check(`${mode} level 1 clears in the browser`, true, web.find((l) => cleared.test(l)));
  if (!desktop) return;
  const out = desktopRun(['--headless', '--autoplay', '--mode', mode, '--level', '1', '--seed', String(SEED), '--trace'],
                         path.join(outDir, `desktop-${mode}`));
  const dsk = out.split('\n').filter((l) => TRACE.test(l));
  const upTo = (lines) => lines.slice(0, lines.findIndex((l) => cleared.test(l)) + 1);
  const a = upTo(dsk);
  const b = upTo(web);
  fs.writeFileSync(path.join(outDir, `${mode}.desktop.trace`), a.join('\n') + '\n');
  fs.writeFileSync(path.join(outDir, `${mode}.web.trace`), b.join('\n') + '\n');
  const first = a.findIndex((l, i) => l !== b[i]);
  if (a.length > 0 && first < 0 && a.length === b.length) {
    check(`${mode}: the same trace as the desktop up to the clear`, true, `${a.length} lines`);
    return;
  }
  const ka = a.filter((l) => KEY.test(l)).map(body);
  const kb = b.filter((l) => KEY.test(l)).map(body);
  const same = ka.length > 0 && ka.length === kb.length && ka.every((l, i) => l === kb[i]);
  check(`${mode}: the same play states, goals and payments as the desktop`, same,
        `traces part at line ${first + 1} of ${a.length} ("${a[first]}" / "${b[first]}"); ` +
        `${ka.length} key lines on the desktop, ${kb.length} in the browser` +
        (same ? '' : `; first differing key line: ${ka.find((l, i) => l !== kb[i]) || '(none)'} / ${kb.find((l, i) => l !== ka[i]) || '(none)'}`));
}

// (b), (c) -------------------------------------------------------------------------------------
// The canvas point (CSS pixels) of a UI object, from the game's own layout.
async function locate(page, name) {
  return page.evaluate((n) => {
    const at = Module.ccall('horde_locate', 'string', ['string'], [n]);
    if (!at) return null;
    const [x, y] = at.split(' ').map(Number);
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { x: r.left + (x * r.width) / c.width, y: r.top + r.height - (y * r.height) / c.height };
  }, name);
}
async function tapObject(game, cdp, name, timeout = 60000) {
  const until = Date.now() + timeout;
  for (;;) {
    const at = await locate(game.page, name);
    if (at) {
      await touch(cdp, 'touchStart', at);
      await game.page.waitForTimeout(80);
      await touch(cdp, 'touchEnd', at);
      return at;
    }
    if (Date.now() > until) throw new Error(`no ${name} to tap within ${timeout / 1000} s`);
    await game.page.waitForTimeout(100);
  }
}
function touch(cdp, type, at, id = 1) {
  return cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: type === 'touchEnd' ? [] : [{ x: at.x, y: at.y, id, radiusX: 4, radiusY: 4, force: 1 }] });
}
function savedGold(page) {
  return page.evaluate(() => {
    try {
      const text = new TextDecoder().decode(Module.FS.readFile('/saves/horde-runner/preferences.store'));
      const m = /"gold":\s*(\d+)/.exec(text);
      return m ? Number(m[1]) : -1;
    } catch (e) {
      return -2;
    }
  });
}
async function lobbyByTouch() {
  const context = await browser.newContext({ viewport: VIEW, hasTouch: true, isMobile: true });
  const game = await openGame(context, `trace=1&seed=${SEED}`, { log: path.join(outDir, 'lobby.console.txt') });
  const cdp = await context.newCDPSession(game.page);
  try {
    await game.waitFor(/scene loaded Initialize/, 120000);
    check('time to the first frame', true, `${Date.now() - game.loadStart} ms from the page load`);
    await game.waitFor(/panel open UIDailyRewardSelect/, 120000);
    check('time to the lobby', true, `${Date.now() - game.loadStart} ms from the page load`);
    await game.page.waitForTimeout(600);
    await shoot(game.page, 'lobby');
    // Each step: a tap on a button, the trace line it must bring, and a moment for the panel.
    const steps = [
      ['ClaimBtn', /daily reward claimed day 1/],
      ['CloseBtn', /panel close UIDailyRewardSelect/],
      ['ChaBtn', /panel open UIChaSelect/],
      ['CloseBtn', /panel close UIChaSelect/],
    ];
    for (const [button, answer] of steps) {
      await tapObject(game, cdp, button);
      await game.waitFor(answer, 20000);
      await game.page.waitForTimeout(500);
    }
    const claimed = game.lines.find((l) => /daily reward claimed/.test(l));
    await tapObject(game, cdp, 'StartBtn');
    await game.waitFor(/play state PLAY/, 60000);
    // The first play shows its tutorial over a paused game: its close button goes on.
    await game.page.waitForTimeout(800);
    if (game.lines.some((l) => /tutorial shown/.test(l))) {
      await tapObject(game, cdp, 'CloseBtn');
      await game.waitFor(/tutorial closed/, 20000);
    }
    // The stick steers once the count-down is over; each push is held until the car turns
    // (a loaded machine runs the page's frames late, so fixed waits could miss the turn).
    await game.waitFor(/message GO/, 30000);
    const turnSeen = (side) => game.waitFor(new RegExp(`player drives .*turn=${side}`), 15000).catch(() => null);
    // The stick: a thumb down low in the middle, pushed left, then right.
    const box = await game.page.locator('#canvas').boundingBox();
    const from = { x: box.x + box.width / 2, y: box.y + box.height * 0.8 };
    await touch(cdp, 'touchStart', from);
    for (let i = 1; i <= 10; i++) {
      await touch(cdp, 'touchMove', { x: from.x - 8 * i, y: from.y });
      await game.page.waitForTimeout(30);
    }
    await turnSeen('left');
    for (let i = 1; i <= 20; i++) {
      await touch(cdp, 'touchMove', { x: from.x - 80 + 8 * i, y: from.y });
      await game.page.waitForTimeout(30);
    }
    await turnSeen('right');
    await touch(cdp, 'touchEnd', from);
    const drives = game.trace().filter((l) => /player drives/.test(l));
    const turned = drives.some((l) => /turn=left/.test(l)) && drives.some((l) => /turn=right/.test(l));
    check('the lobby by touch: reward claimed, character select, a play steered with the stick', turned,
          `${body(claimed)}; ${drives.length} drive lines, turns: ${[...new Set(drives.map((l) => /turn=(\w+)/.exec(l)[1]))].join(', ')}`);

    // (c) the saved gold after a reload; a second tab is turned away meanwhile.
    await game.page.waitForFunction(() => Module.hordeStorage.idle(), null, { timeout: 20000 });
    const before = await savedGold(game.page);
    const second = await openGame(context, 'trace=1');
    await second.waitFor(/already open in another tab/, 20000).then(
      () => check('a second tab says the game is open in another tab', true),
      (e) => check('a second tab says the game is open in another tab', false, e.message));
    await second.page.close();
    game.lines.length = 0;
    await game.page.reload();
    await game.waitFor(/scene loaded Initialize/, 120000);
    await game.waitFor(/play state READY/, 120000);
    const after = await savedGold(game.page);
    const rewardAgain = game.lines.some((l) => /panel open UIDailyRewardSelect/.test(l));
    check('a reload keeps the gold and the claimed reward', before > 0 && after === before && !rewardAgain,
          `gold ${before} before, ${after} after the reload; the reward panel ${rewardAgain ? 'opened again' : 'stayed shut'}`);
  } catch (e) {
    check('the lobby by touch', false, e.message);
  }
  await context.close();
}

// (d) ------------------------------------------------------------------------------------------
// The frames the screenshots are taken at (the page counts them with clock=fixed).
const SHOT_FRAME = { play: 300, bosses: 240 };
function atFrame(page, frame) {
  return page.waitForFunction((f) => (window.hordeFrames || 0) >= f, frame, { timeout: 180000, polling: 50 });
}
async function shoot(page, name) {
  const file = path.join(outDir, `${name}.web.png`);
  await page.locator('#canvas').screenshot({ path: file });
  return file;
}
async function bossesScene() {
  const context = await browser.newContext({ viewport: VIEW });
  const game = await openGame(context, `scene=bosses&seed=${SEED}&clock=fixed`);
  try {
    await atFrame(game.page, SHOT_FRAME.bosses);
    await shoot(game.page, 'bosses');
  } catch (e) {
    check('the bosses scene in the browser', false, e.message);
  }
  await context.close();
}

// Minimal PNG reader (8-bit RGB/RGBA, not interlaced): what chromium and the game write.
function readPng(file) {
  const buf = fs.readFileSync(file);
  let pos = 8;
  let width = 0, height = 0, type = 0;
  const idat = [];
  while (pos < buf.length) {
    const len = buf.readUInt32BE(pos);
    const kind = buf.toString('ascii', pos + 4, pos + 8);
    const data = buf.subarray(pos + 8, pos + 8 + len);
    if (kind === 'IHDR') {
      width = data.readUInt32BE(0); height = data.readUInt32BE(4); type = data[9];
      if (data[8] !== 8 || data[12] !== 0) throw new Error(`${file}: not an 8-bit, plain PNG`);
    } else if (kind === 'IDAT') idat.push(data);
    pos += 12 + len;
  }
  const bpp = type === 6 ? 4 : type === 2 ? 3 : 0;
  if (!bpp) throw new Error(`${file}: colour type ${type}`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * bpp;
  const px = Buffer.alloc(height * stride);
  for (let y = 0; y < height; y++) {
    const f = raw[y * (stride + 1)];
    for (let x = 0; x < stride; x++) {
      const cur = raw[y * (stride + 1) + 1 + x];
      const a = x >= bpp ? px[y * stride + x - bpp] : 0;
      const b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? px[(y - 1) * stride + x - bpp] : 0;
      let v = cur;
      if (f === 1) v += a;
      else if (f === 2) v += b;
      else if (f === 3) v += (a + b) >> 1;
      else if (f === 4) { const p = a + b - c; const pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                          v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
      px[y * stride + x] = v & 255;
    }
  }
  return { width, height, bpp, px };
}
// Share of the picture in each colour class (each channel in 4 steps: 64 classes).
function colourShares(img) {
  const shares = new Array(64).fill(0);
  const n = img.width * img.height;
  for (let i = 0; i < n; i++) {
    const o = i * img.bpp;
    shares[((img.px[o] >> 6) << 4) | ((img.px[o + 1] >> 6) << 2) | (img.px[o + 2] >> 6)] += 1 / n;
  }
  return shares;
}
// Half the summed difference of the shares: 0 the same colours, 1 none in common.
const BOUND = { lobby: 0.05, play: 0.1, bosses: 0.05 };
function compareShots(name, desktopFlags) {
  const web = path.join(outDir, `${name}.web.png`);
  if (!fs.existsSync(web)) return;
  const dsk = path.join(outDir, `${name}.desktop.png`);
  fs.rmSync(dsk, { force: true });
  if (desktop && desktopFlags.includes('--headless')) {
    // A play: recorded headless on the fixed clock (as the browser's clock=fixed runs), then
    // replayed in a window for the picture of its last frame.
    const rec = path.join(outDir, `${name}.rec`);
    desktopRun([...desktopFlags, '--record', rec], path.join(outDir, `desktop-shot-${name}`));
    desktopRun(['--replay', rec, '--screenshot', dsk]);
  } else if (desktop) {
    desktopRun([...desktopFlags, '--window', `${VIEW.width}x${VIEW.height}`, '--screenshot', dsk],
               path.join(outDir, `desktop-shot-${name}`));
  }
  if (!fs.existsSync(dsk)) {
    check(`${name} screenshot: browser and desktop`, false, 'no desktop screenshot');
    return;
  }
  const a = colourShares(readPng(web));
  const b = colourShares(readPng(dsk));
  const distance = a.reduce((s, v, i) => s + Math.abs(v - b[i]), 0) / 2;
  const classes = a.filter((v) => v > 0.002).length;
  check(`${name} screenshot: browser and desktop colour counts agree`, distance <= BOUND[name] && classes >= 4,
        `distance ${distance.toFixed(3)} (bound ${BOUND[name]}), ${classes} colour classes in the browser's`);
}

// The frame time at the zombie cap (survival level 100, the built-in driver, 540 x 960, the real
// clock), reported beside the same run of a desktop build (--bench-desktop BIN: a release build,
// offscreen on Mesa's llvmpipe). Reported, not checked: it measures the machine.
const PERF_FRAMES = 1200;
function perfLine(frames, wallSeconds, stats) {
  return `${(1000 * wallSeconds / frames).toFixed(1)} ms a frame over ${frames} frames (${stats})`;
}
async function zombieCapFrames() {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const game = await openGame(context, `autoplay=1&mode=survival&level=100&seed=${SEED}&frames=${PERF_FRAMES}`);
  try {
    const summary = await game.waitFor(/^horde-runner: \d+ frames, /, 600000);
    const stats = await game.waitFor(/^horde-runner: frame time/, 10000);
    const [, frames, wall] = /^horde-runner: (\d+) frames, [\d.]+ s game time, ([\d.]+) s wall/.exec(summary);
    check('frame time at the zombie cap, browser (SwiftShader)', true,
          perfLine(Number(frames), Number(wall), stats.replace('horde-runner: ', '')));
  } catch (e) {
    check('frame time at the zombie cap, browser (SwiftShader)', false, e.message);
  }
  await context.close();
  if (args['bench-desktop']) {
    fs.rmSync(path.join(outDir, 'desktop-perf'), { recursive: true, force: true });
    const r = spawnSync(path.resolve(args['bench-desktop']),
      ['--autoplay', '--mode', 'survival', '--level', '100', '--seed', String(SEED), '--frames', String(PERF_FRAMES),
       '--window', '540x960', '--data-dir', path.join(outDir, 'desktop-perf')],
      { encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' } });
    const m = /horde-runner: (\d+) frames, [\d.]+ s game time, ([\d.]+) s wall[^\n]*\nhorde-runner: (frame time[^\n]*)/.exec(r.stdout || '');
    check('frame time at the zombie cap, desktop (llvmpipe)', !!m, m ? perfLine(Number(m[1]), Number(m[2]), m[3]) : r.stderr);
  }
}

// --- the run ----------------------------------------------------------------------------------
const started = Date.now();
for (const m of MODES) if (want(m[0])) await modeClears(m);
if (want('lobby')) await lobbyByTouch();
if (want('bosses')) await bossesScene();
if (want('perf')) await zombieCapFrames();
if (want('shots')) {
  compareShots('lobby', ['--frames', '240', '--seed', String(SEED)]);
  compareShots('play', ['--headless', '--autoplay', '--mode', 'survival', '--level', '1', '--frames', String(SHOT_FRAME.play),
                        '--seed', String(SEED)]);
  compareShots('bosses', ['--scene', 'bosses', '--frames', String(SHOT_FRAME.bosses), '--seed', String(SEED)]);
}
await browser.close();
server.close();
const failed = results.filter((r) => !r.ok).length;
console.log(`browser test: ${Math.round((Date.now() - started) / 1000)} s; screenshots and logs in ${outDir}`);
console.log(`${results.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
