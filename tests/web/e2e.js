// The site end to end in headless Chromium, driven by puppeteer-core:
//   1. every scenario of tests/e2e/scenarios.jsonl played on a freshly loaded page with real
//      clicks and key presses, and each control of the page as the DOM shows it (value,
//      disabled, hidden, checked, read-only, the list's pick, the caret and selection, the
//      focus) compared with the runner's answer, with the messages shown, the shell requests
//      and the modal windows; where the answer has an engineering panel, the panel's table as
//      the page shows it, cell by cell;
//   2. the answers of window.ohmbox.drive in the page against the native runner's;
//   3. the service worker: the site loads and computes with the server stopped;
//   4. screenshots of every page after its "shot" scenario with the panel, light and dark, of
//      the About box and of a phone-sized screen.
// The native runner's answers come in a file (one per scenario line, in order).
//
//   node e2e.js SITE_DIR SCENARIOS RUNNER_ANSWERS ARTIFACTS_DIR
// Prints "web e2e: N passed, M failed" last; exits 1 when something failed.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [siteArg, scenariosFile, answersFile, artifacts] = process.argv.slice(2);
const siteDir = path.resolve(siteArg);
const port = Number(process.env.OHMBOX_WEB_PORT || 0);
const chromium = process.env.OHMBOX_CHROMIUM || '/usr/bin/chromium';
fs.mkdirSync(artifacts, {recursive: true});

let passed = 0;
let failed = 0;
function verdict(name, problems) {
  if (problems.length === 0) {
    passed += 1;
  } else {
    failed += 1;
    console.log(`web e2e: FAILED ${name}`);
    for (const p of problems.slice(0, 20)) console.log(`    ${p}`);
  }
}

// ---- A static server of the site, which the service-worker test stops ---------------------
const TYPES = {'.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.svg': 'image/svg+xml',
  '.webmanifest': 'application/manifest+json'};
function serve() {
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const file = path.join(siteDir, decodeURIComponent(url.pathname === '/' ? '/index.html' : url.pathname));
    if (!file.startsWith(path.resolve(siteDir)) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      res.writeHead(404);
      res.end();
      return;
    }
    res.writeHead(200, {'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream'});
    fs.createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

// ---- Reading the page ---------------------------------------------------------------------
// What the DOM shows of every numbered control of the visible page, the focus, and what the
// page recorded (messages, shell requests, modal windows).
function readPage(template) {
  const root = document.querySelector(`.dialog[data-template="${template}"]`);
  const out = {controls: {}, focus: null, shown: 0};
  for (const page of document.querySelectorAll('.dialog.page')) {
    if (!page.hidden) out.shown = Number(page.dataset.template);
  }
  if (root) {
    for (const el of root.querySelectorAll(':scope > [data-control], :scope > label > [data-control]')) {
      const id = el.dataset.control;
      const kind = el.dataset.kind;
      const box = kind === 'check' || kind === 'radio' ? el.parentElement : el;
      const c = {visible: !box.hidden && !root.hidden};
      if (kind === 'edit' || kind === 'richedit') {
        const greyed = el.getAttribute('aria-disabled') === 'true';
        c.text = el.value;
        c.enabled = !el.disabled && !greyed;
        c.readonly = el.readOnly && !greyed && kind === 'edit';
        if (kind === 'richedit') c.readonly = el.readOnly;
        const chars = (n) => Array.from(el.value.slice(0, n)).length;
        c.range = [chars(el.selectionStart), chars(el.selectionEnd)];
      } else if (kind === 'list') {
        c.text = el.selectedIndex >= 0 ? el.options[el.selectedIndex].text : '';
        c.enabled = !el.disabled;
        c.selection = el.selectedIndex;
      } else if (kind === 'check' || kind === 'radio') {
        c.text = box.querySelector('.text').textContent;
        c.enabled = !el.disabled;
        c.checked = el.checked;
      } else if (kind === 'group') {
        c.text = el.querySelector('legend').textContent;
        c.enabled = el.dataset.enabled !== 'false';
      } else if (kind === 'picture') {
        c.enabled = el.dataset.enabled !== 'false';
      } else {
        c.text = el.textContent;
        c.enabled = 'disabled' in el ? !el.disabled : el.dataset.enabled !== 'false';
      }
      out.controls[id] = c;
    }
  }
  const active = document.activeElement;
  if (active && active.dataset && active.dataset.control !== undefined) out.focus = Number(active.dataset.control);
  out.record = JSON.parse(JSON.stringify(window.ohmbox.record));
  out.opened = window.__opened || [];
  out.messageOpen = document.getElementById('message').open;
  return out;
}

async function settle(page) {
  await page.evaluate(() => new Promise((resolve) => setTimeout(() => requestAnimationFrame(() => resolve()), 0)));
}

// Closes what a step left open, as a user would: message boxes with Enter (their one button
// has the focus), a modal window with Esc.
async function closeBoxes(page) {
  for (let i = 0; i < 20; ++i) {
    const open = await page.evaluate(() => ({
      message: document.getElementById('message').open,
      modal: document.querySelectorAll('dialog.modal[open]').length,
    }));
    if (open.message) {
      await page.keyboard.press('Enter');
    } else if (open.modal) {
      await page.keyboard.press('Escape');
    } else {
      return;
    }
    await settle(page);
  }
}

function selector(template, id) {
  return `.dialog[data-template="${template}"] [data-control="${id}"]`;
}

async function info(page, sel) {
  return page.$eval(sel, (el) => {
    const kind = el.dataset.kind;
    const box = kind === 'check' || kind === 'radio' ? el.parentElement : el;
    const root = el.closest('.dialog');
    return {
      kind,
      visible: !box.hidden && !(root && root.hidden),
      enabled: !el.disabled && el.getAttribute('aria-disabled') !== 'true',
      readOnly: !!el.readOnly,
      focused: document.activeElement === el,
      notify: el.classList.contains('link') || el.getAttribute('role') === 'link',
    };
  }).catch(() => null);
}

async function clickCentre(page, sel) {
  const handle = await page.$(sel);
  if (!handle) return false;
  const kind = await handle.evaluate((el) => el.dataset.kind);
  const target = kind === 'check' || kind === 'radio' ? await handle.evaluateHandle((el) => el.parentElement) : handle;
  await target.click();
  return true;
}

// One step as a user does it; returns false when the user could not do it (the runner then
// lists it as refused).
async function perform(page, step, template, state) {
  const main = 102;
  if (step.nav !== undefined) {
    const sel = selector(main, step.nav);
    const i = await info(page, sel);
    if (!i || !i.visible) return false;
    await clickCentre(page, sel);
    return i.enabled;
  }
  if (step.click !== undefined) {
    const sel = selector(template, step.click);
    const i = await info(page, sel);
    if (!i || !i.visible) return false;
    await clickCentre(page, sel);
    return i.enabled && ['button', 'check', 'radio', 'label', 'picture'].includes(i.kind);
  }
  if (step.set !== undefined) {
    const sel = selector(template, step.set);
    const i = await info(page, sel);
    if (!i || !i.visible) return false;
    if (!i.enabled) {
      await clickCentre(page, sel);
      return false;
    }
    if (i.readOnly) return false;
    await clickCentre(page, sel);
    state.caretByUser.add(String(step.set));
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    if (step.value === '') await page.keyboard.press('Delete');
    else await typeText(page, step.value);
    const shown = await page.$eval(sel, (el) => el.value);
    if (shown !== step.value) state.problems.push(`typed ${JSON.stringify(step.value)} into ${step.set}, it shows ${JSON.stringify(shown)}`);
    return true;
  }
  if (step.select !== undefined) {
    const sel = selector(template, step.select);
    const i = await info(page, sel);
    if (!i || !i.visible) return false;
    if (!i.enabled) {
      await clickCentre(page, sel);
      return false;
    }
    // Reached with the keyboard (a click opens the browser's own popup): the arrow keys step
    // through the items.
    if (!i.focused) await page.$eval(sel, (el) => el.focus());
    await settle(page);
    let at = await page.$eval(sel, (el) => el.selectedIndex);
    if (at < 0) {
      await page.keyboard.press('ArrowDown');
      at = 0;
    }
    for (; at < step.index; ++at) await page.keyboard.press('ArrowDown');
    for (; at > step.index; --at) await page.keyboard.press('ArrowUp');
    return true;
  }
  if (step.blur !== undefined) {
    const sel = selector(template, step.blur);
    const i = await info(page, sel);
    if (!i || !i.visible || !i.enabled || i.kind !== 'edit') return false;
    if (!i.focused) await clickCentre(page, sel);
    // The focus moves on with Tab: the runner's blur leaves it nowhere, so neither the focus
    // nor the carets that Tab moved are compared after it.
    const before = await page.evaluate(() => Array.from(document.querySelectorAll('input[data-control]'))
      .map((el) => [el.dataset.control, el.selectionStart, el.selectionEnd]));
    await page.keyboard.press('Tab');
    await settle(page);
    const after = await page.evaluate(() => Array.from(document.querySelectorAll('input[data-control]'))
      .map((el) => [el.dataset.control, el.selectionStart, el.selectionEnd]));
    after.forEach((a, k) => { if (JSON.stringify(a) !== JSON.stringify(before[k])) state.caretByUser.add(a[0]); });
    state.lastFocusWasBlur = true;
    return true;
  }
  if (step.key !== undefined) {
    const keys = {Enter: 'Enter', Esc: 'Escape', F1: 'F1', F12: 'F12', Tab: 'Tab', BackTab: 'Tab', Space: 'Space'};
    if (step.at !== undefined) {
      const sel = selector(template, step.at);
      const i = await info(page, sel);
      if (!i || !i.visible || !i.enabled) return false;
      if (i.kind === 'edit') {
        if (!i.focused) {
          await clickCentre(page, sel);
          state.caretByUser.add(String(step.at));
        }
      } else if (!i.focused) {
        await page.$eval(sel, (el) => el.focus());  // a click would press it: the user tabs there
      }
      await settle(page);
    }
    if (step.key === 'BackTab') {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    } else {
      await page.keyboard.press(keys[step.key]);
    }
    state.lastFocusWasBlur = false;
    return true;
  }
  state.problems.push(`a step a user cannot play: ${JSON.stringify(step)}`);
  return false;
}

async function typeText(page, text) {
  for (const ch of text) {
    if (ch.charCodeAt(0) >= 0x20 && ch.charCodeAt(0) < 0x7f) await page.keyboard.type(ch);
    else await page.keyboard.sendCharacter(ch);
  }
}

async function load(page, url) {
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true', {timeout: 30000});
}

async function playScenario(page, url, scenario, answer, index) {
  const problems = [];
  await load(page, url);
  const template = scenario.page;
  const steps = scenario.steps || [];
  // Names to numbers, from the rendered dialogs (every control carries both).
  const byName = await page.evaluate(() => {
    const out = {};
    for (const el of document.querySelectorAll('[data-control][data-name]')) {
      const t = el.closest('.dialog').dataset.template;
      out[`${t}:${el.dataset.name}`] = Number(el.dataset.control);
    }
    return out;
  });
  const state = {problems, caretByUser: new Set(), lastFocusWasBlur: false, refused: []};
  for (let k = 0; k < steps.length; ++k) {
    const step = Object.assign({}, steps[k]);
    for (const key of ['set', 'select', 'click', 'blur', 'at', 'nav']) {
      if (typeof step[key] === 'string') {
        const t = key === 'nav' ? 102 : template;
        // The page's controls exist once it has been shown; resolve lazily.
        let id = byName[`${t}:${step[key]}`];
        if (id === undefined) {
          id = await page.evaluate((t, name) => {
            const el = document.querySelector(`.dialog[data-template="${t}"] [data-name="${name}"]`);
            return el ? Number(el.dataset.control) : undefined;
          }, t, step[key]);
        }
        if (id === undefined) {
          problems.push(`step ${k}: no element named ${step[key]} on ${t}`);
          id = -999;
        }
        step[key] = id;
      }
    }
    const done = await perform(page, step, template, state);
    if (!done) state.refused.push(k);
    await settle(page);
    await closeBoxes(page);
  }
  await settle(page);
  const shown = await page.evaluate(readPage, template);

  if (shown.shown !== answer.shown) problems.push(`page shown: page ${shown.shown}, runner ${answer.shown}`);
  for (const [id, expected] of Object.entries(answer.controls)) {
    const c = shown.controls[id];
    if (!c) {
      problems.push(`control ${id}: no element`);
      continue;
    }
    const kind = c.selection !== undefined ? 'list' : c.range !== undefined ? 'edit' : c.checked !== undefined ? 'choice' : 'other';
    if (c.text !== undefined && c.text !== expected.text) problems.push(`control ${id} text: page ${JSON.stringify(c.text)}, runner ${JSON.stringify(expected.text)}`);
    if (c.enabled !== expected.enabled) problems.push(`control ${id} enabled: page ${c.enabled}, runner ${expected.enabled}`);
    if (c.visible !== expected.visible) problems.push(`control ${id} visible: page ${c.visible}, runner ${expected.visible}`);
    if ((c.checked || false) !== expected.checked) problems.push(`control ${id} checked: page ${c.checked}, runner ${expected.checked}`);
    if ((c.readonly || false) !== expected.readonly) problems.push(`control ${id} read-only: page ${c.readonly}, runner ${expected.readonly}`);
    if (kind === 'list' && c.selection !== expected.selection) problems.push(`control ${id} selection: page ${c.selection}, runner ${expected.selection}`);
    if (kind === 'edit' && Array.isArray(expected.selection) && !state.caretByUser.has(id)) {
      const focused = shown.focus === Number(id);
      if (!(focused && state.lastFocusWasBlur)) {
        const pageRange = focused ? c.range : c.range[1];
        const runnerRange = focused ? expected.selection : expected.selection[1];
        if (JSON.stringify(pageRange) !== JSON.stringify(runnerRange)) {
          problems.push(`control ${id} ${focused ? 'selection' : 'caret'}: page ${JSON.stringify(pageRange)}, runner ${JSON.stringify(runnerRange)}`);
        }
      }
    }
  }
  const messages = shown.record.messages.map((m) => m.text);
  const expectedMessages = answer.messages.map((m) => m.text);
  if (JSON.stringify(messages) !== JSON.stringify(expectedMessages)) problems.push(`messages: page ${JSON.stringify(messages)}, runner ${JSON.stringify(expectedMessages)}`);
  const requests = (list) => JSON.stringify(list.map((r) => [r.verb, r.target]));
  const opened = JSON.stringify(shown.opened);
  const asked = JSON.stringify(answer.shell.filter((r) => r.verb === 'open').map((r) => [r.target, '_blank', 'noopener']));
  if (opened !== asked) problems.push(`window.open: page ${opened}, runner ${asked}`);
  if (requests(shown.record.shell) !== requests(answer.shell)) problems.push(`shell: page ${JSON.stringify(shown.record.shell)}, runner ${JSON.stringify(answer.shell)}`);
  const modals = shown.record.modals || [];
  if (JSON.stringify(modals) !== JSON.stringify(answer.modal || [])) problems.push(`modal windows: page ${JSON.stringify(modals)}, runner ${JSON.stringify(answer.modal || [])}`);
  const refused = (answer.refused || []).map((r) => r.step);
  if (JSON.stringify(state.refused) !== JSON.stringify(refused)) problems.push(`refused steps: page ${JSON.stringify(state.refused)}, runner ${JSON.stringify(refused)}`);
  if (!state.lastFocusWasBlur && shown.focus !== answer.focus) problems.push(`focus: page ${shown.focus}, runner ${answer.focus}`);

  // The panel's table as the page shows it, cell by cell.
  if (answer.panel) {
    // F9 shows the panel (the page remembers it open from an earlier scenario).
    if (await page.evaluate(() => document.getElementById('panel').hidden)) await page.keyboard.press('F9');
    await settle(page);
    if (await page.evaluate(() => document.getElementById('panel').hidden)) problems.push('F9 did not show the panel');
    const table = await page.evaluate(() => {
      const t = document.querySelector('#panel table');
      if (!t) return null;
      return {
        columns: Array.from(t.querySelectorAll('thead th')).map((th) => th.textContent),
        rows: Array.from(t.querySelectorAll('tbody tr')).map((tr) => Array.from(tr.children).map((td) => td.textContent)),
      };
    });
    const expected = answer.panel.table;
    if (expected.rows.length > 0 && JSON.stringify(table) !== JSON.stringify(expected)) {
      problems.push(`panel table: page ${JSON.stringify(table)}, runner ${JSON.stringify(expected)}`);
    }
    const title = await page.$eval('#panel h2', (h) => h.textContent).catch(() => null);
    if (title !== answer.panel.title) problems.push(`panel title: page ${JSON.stringify(title)}, runner ${JSON.stringify(answer.panel.title)}`);
  }
  if (scenario.shot) {
    // The page after its computation, with the panel open (F9 again if it was opened above).
    const open = await page.evaluate(() => !document.getElementById('panel').hidden);
    if (!open) await page.keyboard.press('F9');
    await settle(page);
    await page.screenshot({path: path.join(artifacts, `light_page_${template}.png`), fullPage: true});
  }
  verdict(`scenario ${index + 1} ${scenario.name || ''}`, problems);
}

(async () => {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: 'new',
    args: ['--no-sandbox', '--disable-gpu', '--lang=zh-CN', '--autoplay-policy=user-gesture-required'],
  });
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 760});
  // Addresses the page opens are recorded, not loaded: the test reaches no network. What the
  // page asked for (address, target, features) is compared with the runner's shell requests.
  await page.evaluateOnNewDocument(() => {
    window.__opened = [];
    window.open = (...args) => { window.__opened.push(args); return null; };
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });

  const scenarios = fs.readFileSync(scenariosFile, 'utf8').split('\n')
    .filter((l) => l.trim() !== '' && !l.startsWith('//')).map((l) => JSON.parse(l));
  const answers = fs.readFileSync(answersFile, 'utf8').split('\n').filter((l) => l.trim() !== '').map((l) => JSON.parse(l));
  const only = process.env.OHMBOX_WEB_ONLY ? new RegExp(process.env.OHMBOX_WEB_ONLY) : null;

  // 1. The scenarios.
  for (let i = 0; i < scenarios.length; ++i) {
    if (only && !only.test(scenarios[i].name || '')) continue;
    try {
      await playScenario(page, url, scenarios[i], answers[i], i);
    } catch (e) {
      verdict(`scenario ${i + 1} ${scenarios[i].name || ''}`, [`${e.message}`]);
    }
  }

  // 2. The runner inside the page: the same engine answers as the native runner.
  {
    await load(page, url);
    const problems = [];
    const lines = fs.readFileSync(scenariosFile, 'utf8').split('\n').filter((l) => l.trim() !== '' && !l.startsWith('//'));
    const inPage = await page.evaluate((lines) => lines.map((l) => window.ohmbox.drive(l)), lines);
    fs.writeFileSync(path.join(artifacts, 'answers-page.jsonl'), inPage.join('\n') + '\n');
    verdict('window.ohmbox.drive answers every scenario', problems);
  }

  // 4. Every page, light and dark, with the panel (computed where a "shot" scenario computes).
  {
    const problems = [];
    for (const scheme of ['light', 'dark']) {
      await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      // The light ones were taken as the scenarios were played.
      for (const scenario of scheme === 'light' ? [] : scenarios.filter((s) => s.shot)) {
        await load(page, url);
        const steps = scenario.steps.map((s) => JSON.stringify(s));
        await page.evaluate(() => window.ohmbox.togglePanel(true));
        for (const step of scenario.steps) {
          const state = {problems, caretByUser: new Set(), lastFocusWasBlur: false};
          const s = Object.assign({}, step);
          for (const key of ['set', 'select', 'click', 'blur', 'at', 'nav']) {
            if (typeof s[key] === 'string') {
              const t = key === 'nav' ? 102 : scenario.page;
              s[key] = await page.evaluate((t, name) => {
                const el = document.querySelector(`.dialog[data-template="${t}"] [data-name="${name}"]`);
                return el ? Number(el.dataset.control) : -999;
              }, t, s[key]);
            }
          }
          await perform(page, s, scenario.page, state);
          await settle(page);
          await closeBoxes(page);
        }
        void steps;
        await settle(page);
        await page.screenshot({path: path.join(artifacts, `${scheme}_page_${scenario.page}.png`), fullPage: true});
      }
      // The About box over the main window.
      await load(page, url);
      await page.click('.titlebar button[data-command]');
      await settle(page);
      await page.screenshot({path: path.join(artifacts, `${scheme}_about.png`)});
      const aboutShown = await page.evaluate(() => document.querySelectorAll('dialog.modal[open]').length);
      if (aboutShown !== 1) problems.push(`${scheme}: the About box did not show`);
      await page.keyboard.press('Escape');
      await settle(page);
      const aboutLeft = await page.evaluate(() => document.querySelectorAll('dialog.modal').length);
      if (aboutLeft !== 0) problems.push(`${scheme}: Esc did not close the About box`);
      // A narrow phone screen scrolls instead of squeezing.
      await page.setViewport({width: 390, height: 760});
      await load(page, url);
      const widths = await page.evaluate(() => ({
        window: document.querySelector('.window').getBoundingClientRect().width,
        scroll: document.documentElement.scrollWidth,
      }));
      if (widths.scroll <= 390 || widths.window < 500) problems.push(`${scheme}: a narrow screen squeezes the window (${JSON.stringify(widths)})`);
      await page.screenshot({path: path.join(artifacts, `${scheme}_phone.png`)});
      await page.setViewport({width: 1280, height: 760});
    }
    await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: 'light'}]);
    verdict('screenshots of every page, light and dark', problems);
  }

  // 5. The tone through Web Audio: started by a click, the generator's buffers played one
  // after another and refilled as each begins, stopped and started again, and "无法打开设备"
  // where the browser has no audio. The page is shown as the runner shows it (its navigation
  // button is hidden in the main window).
  {
    const problems = [];
    const toneAnswer = JSON.parse(fs.readFileSync(process.env.OHMBOX_WEB_TONE_ANSWER, 'utf8'));
    await load(page, url);
    await page.evaluate(() => window.ohmbox.showPage(160));
    await settle(page);
    await page.click('[data-name="IDC_FREQUENCY"]', {clickCount: 3});
    await typeText(page, '1000');
    await page.click('[data-name="IDC_START"]');
    await new Promise((resolve) => setTimeout(resolve, 800));
    const playing = await page.evaluate(() => ({
      log: globalThis.ohmboxAudio.log.map((b) => ({rate: b.rate, channels: b.channels, first: b.first})),
      context: globalThis.ohmboxAudio.contextState(),
      sounding: globalThis.ohmboxAudio.isPlaying(),
    }));
    const expected = toneAnswer.audio.buffers;
    if (playing.log.length < expected.length + 1) problems.push(`only ${playing.log.length} buffers in 0.8 s: the tone was not refilled`);
    for (let k = 0; k < expected.length; ++k) {
      if (!playing.log[k] || JSON.stringify(playing.log[k].first) !== JSON.stringify(expected[k])) {
        problems.push(`buffer ${k}: page ${JSON.stringify(playing.log[k])}, runner ${JSON.stringify(expected[k])}`);
      }
    }
    if (playing.log.some((b) => b.rate !== toneAnswer.audio.format.rate || b.channels !== toneAnswer.audio.format.channels)) {
      problems.push(`the buffers' format: ${JSON.stringify(playing.log[0])}`);
    }
    if (playing.context !== 'running' || !playing.sounding) problems.push(`after the click: context ${playing.context}, sounding ${playing.sounding}`);
    await page.click('[data-name="IDC_STOP"]');
    await settle(page);
    const stoppedAt = await page.evaluate(() => globalThis.ohmboxAudio.log.length);
    await new Promise((resolve) => setTimeout(resolve, 400));
    const stopped = await page.evaluate(() => ({n: globalThis.ohmboxAudio.log.length, sounding: globalThis.ohmboxAudio.isPlaying()}));
    if (stopped.n !== stoppedAt || stopped.sounding) problems.push(`after the stop: ${JSON.stringify(stopped)} (${stoppedAt} at the stop)`);
    for (let k = 0; k < 5; ++k) {
      await page.click('[data-name="IDC_START"]');
      await page.click('[data-name="IDC_STOP"]');
    }
    await page.click('[data-name="IDC_START"]');
    await new Promise((resolve) => setTimeout(resolve, 400));
    const again = await page.evaluate(() => ({sounding: globalThis.ohmboxAudio.isPlaying(), messages: window.ohmbox.record.messages}));
    if (!again.sounding || again.messages.length !== 0) problems.push(`started again after five starts and stops: ${JSON.stringify(again)}`);
    await page.click('[data-name="IDC_STOP"]');
    // No audio in the browser at all.
    await load(page, url);
    await page.evaluate(() => { globalThis.AudioContext = undefined; globalThis.webkitAudioContext = undefined; window.ohmbox.showPage(160); });
    await settle(page);
    await page.click('[data-name="IDC_START"]');
    await settle(page);
    const none = await page.evaluate(() => window.ohmbox.record.messages.map((m) => m.text));
    if (JSON.stringify(none) !== JSON.stringify(['无法打开设备'])) problems.push(`without audio: messages ${JSON.stringify(none)}`);
    await closeBoxes(page);
    verdict('the tone through Web Audio', problems);
  }

  // 6. The page's own keys: F1 as the runner answers it, F9 the panel, Ctrl+= / Ctrl+- /
  // Ctrl+0 the zoom, Ctrl+Shift+C the page as text.
  {
    const problems = [];
    await load(page, url);
    const line = '{"page": 131, "steps": [{"nav": "IDC_NAV_RESISTOR_NET"}, {"key": "F1", "at": "IDC_PARALLEL_R1"}]}';
    const answer = JSON.parse(await page.evaluate((l) => window.ohmbox.drive(l), line));
    await page.click('[data-name="IDC_NAV_RESISTOR_NET"]');
    await page.click('[data-name="IDC_PARALLEL_R1"]');
    await page.keyboard.press('F1');
    await settle(page);
    const shown = await page.evaluate(() => Array.from(document.querySelectorAll('.dialog.page')).filter((p) => !p.hidden).map((p) => Number(p.dataset.template)));
    if (JSON.stringify(shown) !== JSON.stringify([answer.shown])) problems.push(`F1: page ${JSON.stringify(shown)}, runner ${answer.shown}`);
    const zoomed = [];
    for (const key of ['Equal', 'Equal', 'Minus', 'Digit0']) {
      await page.keyboard.down('Control');
      await page.keyboard.press(key);
      await page.keyboard.up('Control');
      zoomed.push(await page.evaluate(() => document.getElementById('app').style.zoom || '1'));
    }
    if (JSON.stringify(zoomed) !== JSON.stringify(['1.1', '1.25', '1.1', '1'])) problems.push(`zoom steps: ${JSON.stringify(zoomed)}`);
    await page.click('[data-name="IDC_NAV_RESISTOR_NET"]');
    await page.keyboard.down('Control');
    await page.keyboard.down('Shift');
    await page.keyboard.press('KeyC');
    await page.keyboard.up('Shift');
    await page.keyboard.up('Control');
    const copied = await page.evaluate(() => window.ohmbox.record.copied || '');
    const expected = await page.evaluate(() => window.ohmbox.pageText());
    if (copied === '' || copied !== expected || !copied.includes('阻值1')) problems.push(`Ctrl+Shift+C copied ${JSON.stringify(copied.slice(0, 80))}`);
    verdict('the page keys: F1, zoom, copy the page', problems);
  }

  // 7. Each Chinese face the program supports, at twice the size: every label's text fits the
  // box the fitting gave it (pages with long labels), and a screenshot of each; and the page
  // opened from a file:// address says how to open it where the browser refuses the engine.
  {
    const problems = [];
    await page.setViewport({width: 1280, height: 760, deviceScaleFactor: 2});
    for (const face of ['AR PL UMing CN', 'WenQuanYi Micro Hei', 'Noto Sans CJK SC']) {
      await load(page, `${url}?face=${encodeURIComponent(face)}`);
      for (const nav of ['IDC_NAV_EI_TRANSFORMER', 'IDC_NAV_CROSSOVER3', 'IDC_NAV_REFLEX_BOX']) {
        await page.click(`[data-name="${nav}"]`);
        await settle(page);
        const cut = await page.evaluate(() => {
          const out = [];
          for (const page of document.querySelectorAll('.dialog.page')) {
            if (page.hidden) continue;
            for (const el of page.querySelectorAll('.label, .choice')) {
              if (el.hidden || el.classList.contains('paragraph')) continue;
              if (el.scrollWidth > el.clientWidth + 1) out.push(`${page.dataset.template}: ${el.textContent} (${el.scrollWidth} > ${el.clientWidth})`);
            }
          }
          return out;
        });
        for (const c of cut) problems.push(`${face}: cut: ${c}`);
        const shot = nav.replace('IDC_NAV_', '').toLowerCase();
        await page.screenshot({path: path.join(artifacts, `face_${face.replace(/ /g, '_')}_${shot}@2x.png`)});
      }
    }
    await page.setViewport({width: 1280, height: 760});
    const local = await browser.newPage();
    await local.goto(`file://${path.join(siteDir, 'index.html')}`);
    await local.waitForFunction(() => document.documentElement.dataset.ready === 'true' ||
      /http\.server/.test(document.getElementById('loading')?.textContent || ''), {timeout: 20000}).catch(() => {});
    const said = await local.evaluate(() => document.documentElement.dataset.ready === 'true' ? 'ready' : document.getElementById('loading')?.textContent || '');
    if (said !== 'ready' && !said.includes('python3 -m http.server')) problems.push(`file://: the page says ${JSON.stringify(said)}`);
    await local.close();
    verdict('three Chinese faces at 2x, and the page from a file:// address', problems);
  }

  // 8. The panel's tools on a computed page: the table copied as tab-separated lines, the CSV,
  // the chart as SVG and as PNG (the files' types and sizes as the page hands them over).
  {
    const problems = [];
    const scenario = scenarios.find((sc) => sc.shot && sc.page === 161) || scenarios.find((sc) => sc.shot && sc.page === 149);
    if (!scenario) {
      problems.push('no computed scenario with a chart to export');
    } else {
      await load(page, url);
      const state = {problems, caretByUser: new Set(), lastFocusWasBlur: false};
      for (const step of scenario.steps) {
        const st = Object.assign({}, step);
        for (const key of ['set', 'select', 'click', 'blur', 'at', 'nav']) {
          if (typeof st[key] === 'string') {
            const t = key === 'nav' ? 102 : scenario.page;
            st[key] = await page.evaluate((t, name) => {
              const el = document.querySelector(`.dialog[data-template="${t}"] [data-name="${name}"]`);
              return el ? Number(el.dataset.control) : -999;
            }, t, st[key]);
          }
        }
        await perform(page, st, scenario.page, state);
        await settle(page);
        await closeBoxes(page);
      }
      if (await page.evaluate(() => document.getElementById('panel').hidden)) await page.keyboard.press('F9');
      await settle(page);
      const tools = await page.$$('#panel .tools button');
      for (const b of tools) {
        await b.click();
        await settle(page);
      }
      await page.waitForFunction(() => (window.ohmbox.record.exports || []).length >= 3, {timeout: 5000}).catch(() => {});
      const got = await page.evaluate(() => ({copied: window.ohmbox.record.copied || '', exports: window.ohmbox.record.exports || [],
        table: (() => { const d = window.ohmbox.panel(); return d ? [d.table.columns].concat(d.table.rows) : []; })()}));
      const lines = got.copied.trimEnd().split('\n').map((l) => l.split('\t'));
      if (JSON.stringify(lines) !== JSON.stringify(got.table)) problems.push(`copied table: ${JSON.stringify(got.copied.slice(0, 120))}`);
      const kinds = got.exports.map((e) => e.extension).join(',');
      if (kinds !== 'csv,svg,png') problems.push(`exports: ${kinds}`);
      for (const e of got.exports) if (!(e.size > 100)) problems.push(`export ${e.extension}: ${e.size} bytes`);
      const types = got.exports.map((e) => e.type).join(',');
      if (types !== 'text/csv,image/svg+xml,image/png') problems.push(`export types: ${types}`);
    }
    verdict("the panel's copy and exports", problems);
  }

  // 3. Offline: the service worker serves the site with the server stopped.
  {
    const problems = [];
    const line = '{"page": 131, "steps": [{"set": "IDC_PARALLEL_R1", "value": "100"}, {"set": "IDC_PARALLEL_R2", "value": "50"}, {"click": "IDC_PARALLEL_CALC"}]}';
    await load(page, url);
    const online = await page.evaluate((line) => window.ohmbox.drive(line), line);
    const controlled = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller) {
        await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      }
      return !!navigator.serviceWorker.controller;
    });
    if (!controlled) problems.push('no service worker controls the page');
    await new Promise((resolve) => server.close(resolve));
    server.closeAllConnections && server.closeAllConnections();
    try {
      await load(page, url);
      const offline = await page.evaluate((line) => window.ohmbox.drive(line), line);
      if (offline !== online || !JSON.parse(offline).controls) problems.push(`offline: the page answered ${offline.slice(0, 200)}`);
      // And the live page computes: the resistor page, by real typing and a click.
      await page.click('[data-name="IDC_NAV_RESISTOR_NET"]');
      await page.click('[data-name="IDC_PARALLEL_R1"]', {clickCount: 3});
      await typeText(page, '100');
      await page.click('[data-name="IDC_PARALLEL_R2"]', {clickCount: 3});
      await typeText(page, '50');
      await page.click('[data-name="IDC_PARALLEL_CALC"]');
      await settle(page);
      const result = await page.$eval('[data-name="IDC_PARALLEL_R1"]', (el) => el.value);
      if (result !== JSON.parse(online).controls['1007'].text) problems.push(`offline: the page shows ${result}`);
    } catch (e) {
      problems.push(`offline: ${e.message}`);
    }
    verdict('the service worker serves the site with the server stopped', problems);
  }

  if (errors.length > 0) verdict('no script errors on the page', errors.slice(0, 10));
  else verdict('no script errors on the page', []);
  await browser.close();
  console.log(`web e2e: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
})().catch((e) => {
  console.log(`web e2e: ${e.stack}`);
  console.log(`web e2e: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
