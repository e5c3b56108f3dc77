// Ohmbox in the browser: the page's side of the session (src/web/session.cpp). It renders any
// dialog of the model as HTML, each control an element placed at its template rectangle
// (dialog units turned into pixels by the model from the font measured here), keeps every
// element as the model says as soon as it changes, and hands what the user does to the model's
// User* entry points. It decides nothing of the program's own: texts, checks, focus moves,
// messages and the panel's table and chart all come from the model.
'use strict';
(() => {
  const KEYS = {Enter: 0, Escape: 1, F1: 2, F12: 3, Tab: 4, BackTab: 5, Space: 6};
  const CHANGE = {text: 1, enabled: 2, visible: 4, readonly: 8, checked: 16, items: 32, selection: 64};
  const ZOOMS = [0.5, 0.67, 0.75, 0.8, 0.9, 1, 1.1, 1.25, 1.5, 1.75, 2, 2.5, 3];
  const NO_CALCULATOR = '网页版不能打开计算器：浏览器里没有本机的计算器可用，请用系统自带的计算器。';
  const ABOUT_COMMAND = 16;
  const SVGNS = 'http://www.w3.org/2000/svg';

  let engine = null;
  let mainHandle = 0;
  const dialogs = new Map();  // handle -> {desc, root, controls: Map(id -> {el, box, ctl})}
  let applyingFocus = 0;
  let postedPending = false;
  let zoom = 1;
  let panelVisible = false;
  const messageQueue = [];
  const canvas = document.createElement('canvas').getContext('2d');

  // What the tests read: every message box and shell request the page has shown or made.
  const record = {messages: [], shell: []};

  function call(name, ret, types, args) { return engine.ccall(name, ret, types || [], args || []); }
  function model(name, types, args) { return JSON.parse(call(name, 'string', types, args)); }

  // ---- Fonts and measures ----------------------------------------------------------------
  function fontPixels(points) { return Math.round(points * 96 / 72); }
  function cssFont(px) { return `${px}px ${getComputedStyle(document.documentElement).getPropertyValue('--face')}`; }
  function fontOf(handle) {
    const d = dialogs.get(handle);
    return d ? d.font : cssFont(12);
  }
  function measureWidth(font, text, stretch) {
    canvas.font = font;
    return Math.ceil(canvas.measureText(text).width * stretch / 100);
  }
  function lineHeightOf(font) {
    canvas.font = font;
    const m = canvas.measureText('国Mg');
    const ascent = m.fontBoundingBoxAscent ?? m.actualBoundingBoxAscent;
    const descent = m.fontBoundingBoxDescent ?? m.actualBoundingBoxDescent;
    return Math.ceil(ascent + descent);
  }
  function paragraphLines(font, text, width, stretch) {
    let lines = 0;
    for (const paragraph of text.split('\n')) {
      let line = '';
      lines += 1;
      for (const ch of paragraph) {
        const next = line + ch;
        if (line !== '' && measureWidth(font, next, stretch) > width) {
          lines += 1;
          line = ch;
        } else {
          line = next;
        }
      }
    }
    return lines;
  }

  // ---- The model's calls into the page ----------------------------------------------------
  globalThis.ohmboxView = {
    message(text, caption, kind) {
      record.messages.push({text, kind: ['page', 'number', 'whole', 'range'][kind] || 'page'});
      showMessage(text, caption);
    },
    openUrl(url) {
      record.shell.push({verb: 'open', target: url});
      window.open(url, '_blank', 'noopener');
    },
    noCalculator() {
      record.shell.push({verb: 'run', target: 'calculator'});
      showMessage(NO_CALCULATOR, 'ohmbox', true);
    },
    focus(handle, control) { applyFocus(handle, control); },
    baseUnits(face, points) {
      const font = cssFont(fontPixels(points));
      const letters = measureWidth(font, 'ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz', 100);
      const cx = Math.floor((Math.floor(letters / 26) + 1) / 2);
      return (cx & 0xffff) | (lineHeightOf(font) << 16);
    },
    modalShown(handle) { showModal(handle); },
    modalEnded(handle) { endModal(handle); },
    posted() {
      if (postedPending) return;
      postedPending = true;
      setTimeout(() => { postedPending = false; call('ohmbox_deliver', null); }, 0);
    },
    controlChanged(handle, id, changes) { updateControl(handle, id, changes); },
    windowChanged(handle) { updateWindow(handle); },
    panelChanged() { if (panelVisible) renderPanel(); },
    lineWidth(handle, text, stretch) { return measureWidth(fontOf(handle), text, stretch); },
    lineHeight(handle) { return lineHeightOf(fontOf(handle)); },
    paragraphHeight(handle, text, width, stretch) {
      const font = fontOf(handle);
      return paragraphLines(font, text, width, stretch) * lineHeightOf(font);
    },
    fieldPadding(framed) { return framed ? 6 : 4; },
  };

  // ---- Message boxes ----------------------------------------------------------------------
  function showMessage(text, caption, fromHost) {
    messageQueue.push({text, caption, fromHost: !!fromHost});
    const box = document.getElementById('message');
    if (!box.open) nextMessage();
  }
  function nextMessage() {
    const box = document.getElementById('message');
    const m = messageQueue.shift();
    if (!m) return;
    document.getElementById('message-caption').textContent = m.caption;
    document.getElementById('message-text').textContent = m.text;
    box.dataset.host = m.fromHost ? 'true' : 'false';
    // Nothing for the browser to give the focus back to when the box closes: the model says
    // where it goes (the rejected field, or where it was).
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
    box.showModal();
    document.getElementById('message-ok').focus();
  }
  function messageClosed() {
    if (messageQueue.length > 0) {
      nextMessage();
      return;
    }
    restoreFocus();
  }

  // ---- Rendering a dialog -----------------------------------------------------------------
  function element(tag, className, parent) {
    const el = document.createElement(tag);
    if (className) el.className = className;
    if (parent) parent.appendChild(el);
    return el;
  }

  function place(box, rect) {
    box.style.left = `${rect[0]}px`;
    box.style.top = `${rect[1]}px`;
    box.style.width = `${rect[2]}px`;
    box.style.height = `${rect[3]}px`;
  }

  function renderDialog(handle) {
    if (dialogs.has(handle)) return dialogs.get(handle);
    const desc = model('ohmbox_describe', ['number'], [handle]);
    if (!desc) return null;
    const px = fontPixels(desc.points);
    const d = {desc, handle, font: cssFont(px), controls: new Map(), root: null};
    dialogs.set(handle, d);
    const root = element('div', 'dialog');
    root.dataset.template = desc.template;
    root.dataset.dialog = handle;
    root.tabIndex = -1;
    root.style.width = `${desc.size[0]}px`;
    root.style.height = `${desc.size[1]}px`;
    root.style.fontSize = `${px}px`;
    root.style.lineHeight = `${lineHeightOf(d.font)}px`;
    d.root = root;
    for (const ctl of desc.controls) renderControl(d, ctl);
    fitTexts(d);
    // A press on the dialog's background takes the focus from the field that had it.
    root.addEventListener('mousedown', (event) => {
      // A press on a label, a frame or a picture leaves the focus where it is, as on the
      // desktop: those never take it.
      const ctl = event.target.closest && event.target.closest('.ctl');
      if (ctl && ctl !== root && ['label', 'group', 'picture'].includes(ctl.dataset.kind)) {
        event.preventDefault();
        return;
      }
      if (event.target !== root) return;
      const focus = model('ohmbox_focus_of', ['number'], [handle]);
      if (focus && focus.dialog && focus.control >= 0) {
        event.preventDefault();
        document.activeElement && document.activeElement.blur();
        call('ohmbox_blur', 'number', ['number', 'number'], [focus.dialog, focus.control]);
      }
    });
    return d;
  }

  function renderControl(d, ctl) {
    const kind = ctl.kind;
    let el;
    let box;
    const attach = (node) => {
      if (ctl.id >= 0) {
        node.dataset.control = String(ctl.id);
        node.dataset.name = ctl.name;
      }
      node.dataset.kind = kind;
    };
    switch (kind) {
      case 'button':
        el = box = element('button', 'ctl', d.root);
        el.type = 'button';
        el.addEventListener('click', (event) => { event.preventDefault(); click(d.handle, ctl.id); });
        break;
      case 'check':
      case 'radio': {
        box = element('label', 'ctl choice', d.root);
        el = element('input', '', box);
        el.type = kind === 'check' ? 'checkbox' : 'radio';
        if (kind === 'radio') el.name = `g${d.handle}-${radioGroupOf(d, ctl)}`;
        element('span', 'text', box);
        el.addEventListener('click', () => click(d.handle, ctl.id));
        break;
      }
      case 'group':
        el = box = element('fieldset', 'ctl', d.root);
        element('legend', '', el);
        break;
      case 'edit':
        el = box = element(ctl.multiLine ? 'textarea' : 'input', 'ctl', d.root);
        if (!ctl.multiLine) el.type = 'text';
        el.spellcheck = false;
        el.autocomplete = 'off';
        if (!ctl.border) el.classList.add('borderless');
        el.style.textAlign = ctl.align;
        // A greyed field cannot take the focus, as on the desktop; its text is still in the
        // page's text (Ctrl+Shift+C).
        el.addEventListener('mousedown', (event) => {
          if (el.getAttribute('aria-disabled') === 'true') event.preventDefault();
        });
        el.addEventListener('input', () => {
          call('ohmbox_set_text', 'number', ['number', 'number', 'string'], [d.handle, ctl.id, el.value]);
        });
        break;
      case 'list':
        el = box = element('select', 'ctl', d.root);
        el.addEventListener('change', () => {
          call('ohmbox_select', 'number', ['number', 'number', 'number'], [d.handle, ctl.id, el.selectedIndex]);
          // The model may keep another item (a refused pick): show what it holds.
          updateControl(d.handle, ctl.id, CHANGE.items | CHANGE.selection);
        });
        break;
      case 'picture': {
        el = box = element('div', 'ctl picture', d.root);
        const svg = globalThis.ohmboxPictures && globalThis.ohmboxPictures[ctl.resource];
        if (svg && !ctl.icon) {
          el.innerHTML = svg;
        } else {
          const img = element('img', '', el);
          img.src = 'icon.svg';
          img.alt = '';
        }
        el.setAttribute('role', 'img');
        if (ctl.notify) el.addEventListener('click', () => click(d.handle, ctl.id));
        break;
      }
      case 'richedit':
        el = box = element('textarea', 'ctl', d.root);
        el.readOnly = true;
        break;
      default: {  // label
        const paragraph = ctl.rect[3] >= 2 * lineHeightOf(d.font);
        el = box = element('div', `ctl label ${ctl.align}${paragraph ? ' paragraph' : ''}`, d.root);
        if (ctl.notify) {
          el.classList.add('link');
          el.setAttribute('role', 'link');
          if (ctl.tabStop) el.tabIndex = 0;
          // A click opens it without taking the focus (the keyboard reaches it with Tab).
          el.addEventListener('mousedown', (event) => event.preventDefault());
          el.addEventListener('click', () => click(d.handle, ctl.id));
        }
        if (ctl.state.colour) {
          // A text colour of its own: the link colour of the palette, as the desktop shows it.
          el.classList.add('link');
        }
      }
    }
    attach(el);
    place(box, ctl.rect);
    if (ctl.id >= 0 && ['button', 'check', 'radio', 'edit', 'list', 'richedit'].includes(kind)) {
      el.addEventListener('focus', () => focusFromUser(d.handle, ctl.id));
      if (!ctl.tabStop) el.tabIndex = -1;
    } else if (ctl.id >= 0 && el.tabIndex === 0) {
      el.addEventListener('focus', () => focusFromUser(d.handle, ctl.id));
    }
    const entry = {el, box, ctl, state: null};
    if (ctl.id >= 0) d.controls.set(ctl.id, entry);
    else (d.statics || (d.statics = [])).push(entry);
    applyState(entry, ctl.state, -1);
  }

  function radioGroupOf(d, ctl) {
    let group = ctl.id;
    for (const c of d.desc.controls) {
      if (c.kind === 'radio' && c.group) group = c.id;
      if (c === ctl) return group;
    }
    return group;
  }

  function setText(entry, text) {
    const {el, ctl} = entry;
    switch (ctl.kind) {
      case 'check':
      case 'radio':
        el.parentElement.querySelector('.text').textContent = text;
        break;
      case 'group':
        el.querySelector('legend').textContent = text;
        break;
      case 'edit':
      case 'richedit':
        if (el.value !== text) el.value = text;
        break;
      case 'list':
      case 'picture':
        break;
      default:
        el.textContent = text;
    }
  }

  function applyState(entry, state, changes) {
    const {el, box, ctl} = entry;
    entry.state = state;
    const all = changes < 0;
    if (all || changes & CHANGE.text) setText(entry, state.text);
    if (all || changes & CHANGE.visible) box.hidden = !state.visible;
    if (all || changes & (CHANGE.enabled | CHANGE.readonly)) {
      if (ctl.kind === 'edit' || ctl.kind === 'richedit') {
        // A greyed field stays selectable, so that its result can be copied: read-only, out of
        // the tab order, in greyed colours.
        el.readOnly = !state.enabled || state.readonly || ctl.kind === 'richedit';
        el.classList.toggle('greyed', !state.enabled);
        if (state.enabled) el.removeAttribute('aria-disabled');
        else el.setAttribute('aria-disabled', 'true');
        el.tabIndex = state.enabled && ctl.tabStop ? 0 : -1;
      } else if ('disabled' in el && ctl.kind !== 'group' && ctl.kind !== 'picture') {
        el.disabled = !state.enabled;
        if (box !== el) box.classList.toggle('disabled', !state.enabled);
      } else {
        box.classList.toggle('disabled', !state.enabled);
      }
      el.dataset.enabled = state.enabled ? 'true' : 'false';
    }
    if ((all || changes & CHANGE.checked) && (ctl.kind === 'check' || ctl.kind === 'radio')) {
      el.checked = state.checked;
    }
    if (ctl.kind === 'list' && (all || changes & (CHANGE.items | CHANGE.selection))) {
      const items = state.items || [];
      if (el.options.length !== items.length ||
          items.some((text, i) => el.options[i].text !== text)) {
        el.replaceChildren(...items.map((text) => new Option(text)));
      }
      el.selectedIndex = state.selection;
    }
    if ((ctl.kind === 'edit' || ctl.kind === 'richedit') && (all || changes & (CHANGE.selection | CHANGE.text))) {
      const [start, end] = state.selection || [0, 0];
      el.dataset.selStart = start;
      el.dataset.selEnd = end;
      setSelection(el, start, end);
    }
  }

  // Selections are counted in characters (code points) by the model, in UTF-16 units here.
  function setSelection(el, start, end) {
    const chars = Array.from(el.value);
    const units = (n) => chars.slice(0, n).join('').length;
    try { el.setSelectionRange(units(start), units(end)); } catch (e) { /* not a text field */ }
  }

  // Where each text is drawn and how narrow, by the rules of the core (text_fit.h), measured
  // in the face this page draws with.
  function fitTexts(d) {
    const fits = model('ohmbox_fit', ['number', 'number'], [d.handle, lineHeightOf(d.font)]);
    const all = d.desc.controls;
    for (const fit of fits) {
      const ctl = all[fit.index];
      const entry = ctl.id >= 0 ? d.controls.get(ctl.id) : (d.statics || []).find((e) => e.ctl === ctl);
      if (!entry) continue;
      place(entry.box, fit.rect);
      const s = fit.stretch / 100;
      if (ctl.kind === 'edit') {
        entry.el.style.fontSize = s < 1 ? `${(parseFloat(d.root.style.fontSize) * s).toFixed(2)}px` : '';
      } else if (s < 1) {
        entry.box.style.width = `${fit.rect[2] / s}px`;
        entry.box.style.transform = `scaleX(${s})`;
      } else {
        entry.box.style.transform = '';
      }
    }
  }

  function updateControl(handle, id, changes) {
    const d = dialogs.get(handle);
    if (!d) return;
    const entry = d.controls.get(id);
    if (!entry) return;
    const state = model('ohmbox_control', ['number', 'number'], [handle, id]);
    if (!state) return;
    applyState(entry, state, changes);
    if (changes & CHANGE.text && ['label', 'edit'].includes(entry.ctl.kind)) fitTexts(d);
  }

  // ---- Windows: the main window, its pages, modal dialogs ---------------------------------
  function updateWindow(handle) {
    if (!mainHandle) return;
    const info = model('ohmbox_window', ['number'], [handle]);
    if (!info) return;
    if (handle === mainHandle) {
      updateNavigation(info.current);
      return;
    }
    let d = dialogs.get(handle);
    if (!d && !info.shown) return;
    if (!d) {
      d = renderDialog(handle);
      if (!d || !d.desc.parent) return;
      const parent = dialogs.get(d.desc.parent);
      if (!parent) return;
      d.root.classList.add('page');
      parent.root.appendChild(d.root);
    }
    if (d.desc.parent) {
      // A page's rectangle is in the client area of the control that holds it (the page frame).
      const parent = dialogs.get(d.desc.parent);
      const holder = parent && parent.desc.controls.find((c) => c.id === d.desc.parentControl);
      const [ox, oy] = holder ? holder.rect : [0, 0];
      place(d.root, [info.rect[0] + ox, info.rect[1] + oy, info.rect[2], info.rect[3]]);
      d.root.hidden = !info.visible;
    }
    if (info.shown && panelVisible) renderPanel();
    if (handle !== mainHandle) updateNavigation(model('ohmbox_window', ['number'], [mainHandle]).current);
  }

  function updateNavigation(current) {
    const main = dialogs.get(mainHandle);
    if (!main) return;
    for (const [id, entry] of main.controls) {
      if (entry.ctl.kind !== 'button' || !entry.ctl.name.startsWith('IDC_NAV_')) continue;
      entry.el.setAttribute('aria-pressed', id === current ? 'true' : 'false');
    }
  }

  function windowFrame(d, caption, menu, closable) {
    const frame = element('section', 'window');
    frame.setAttribute('aria-label', caption);
    const bar = element('div', 'titlebar', frame);
    const title = element('span', 'title', bar);
    title.textContent = caption;
    for (const item of menu || []) {
      if (!item.command) continue;
      const b = element('button', '', bar);
      b.type = 'button';
      b.textContent = item.text.replace(/\(&.\)/, '').replace(/&/g, '');
      b.dataset.command = item.command;
      b.addEventListener('click', () => call('ohmbox_syscommand', 'number', ['number', 'number'], [d.handle, item.command]));
    }
    if (closable) {
      const b = element('button', 'close', bar);
      b.type = 'button';
      b.textContent = '×';
      b.setAttribute('aria-label', '关闭');
      b.addEventListener('click', () => call('ohmbox_cancel', 'number', ['number'], [d.handle]));
    }
    frame.appendChild(d.root);
    return frame;
  }

  function showModal(handle) {
    const d = renderDialog(handle);
    if (!d) return;
    (record.modals || (record.modals = [])).push(d.desc.template);
    const box = element('dialog', 'modal', document.body);
    box.dataset.dialog = handle;
    box.appendChild(windowFrame(d, d.desc.caption, [], true));
    box.addEventListener('cancel', (event) => {
      event.preventDefault();  // Esc goes to the dialog's own key handling
    });
    d.modal = box;
    if (document.activeElement && document.activeElement !== document.body) document.activeElement.blur();
    box.showModal();
    const focus = model('ohmbox_focus_of', ['number'], [handle]);
    if (focus) applyFocus(focus.dialog, focus.control);
  }

  function endModal(handle) {
    const d = dialogs.get(handle);
    if (!d) return;
    if (d.modal) {
      d.modal.close();
      d.modal.remove();
    }
    dialogs.delete(handle);
    setTimeout(restoreFocus, 0);
  }

  // ---- Focus ------------------------------------------------------------------------------
  function elementFor(handle, control) {
    const d = dialogs.get(handle);
    if (!d) return null;
    if (control < 0) return d.root;
    const entry = d.controls.get(control);
    return entry ? entry.el : null;
  }

  function applyFocus(handle, control) {
    if (document.getElementById('message').open) return;  // given back when it closes
    const el = elementFor(handle, control);
    if (!el || document.activeElement === el) {
      if (el) selectAsModel(el, handle, control);
      return;
    }
    applyingFocus += 1;
    try {
      el.focus({preventScroll: false});
    } finally {
      applyingFocus -= 1;
    }
    selectAsModel(el, handle, control);
  }

  function selectAsModel(el, handle, control) {
    if (el.tagName !== 'INPUT' && el.tagName !== 'TEXTAREA') return;
    const d = dialogs.get(handle);
    const entry = d && d.controls.get(control);
    if (entry && entry.state && entry.state.selection) setSelection(el, entry.state.selection[0], entry.state.selection[1]);
  }

  function restoreFocus() {
    const top = topDialog();
    const focus = model('ohmbox_focus_of', ['number'], [top]);
    if (focus && focus.dialog) applyFocus(focus.dialog, focus.control);
  }

  function focusFromUser(handle, id) {
    if (applyingFocus > 0) return;
    const focus = model('ohmbox_focus_of', ['number'], [handle]);
    if (focus && focus.dialog === handle && focus.control === id) return;
    call('ohmbox_focus', 'number', ['number', 'number'], [handle, id]);
  }

  function click(handle, id) {
    call('ohmbox_click', 'number', ['number', 'number'], [handle, id]);
    // A check box or radio keeps what the model says, whatever the browser toggled.
    updateControl(handle, id, CHANGE.checked);
  }

  function topDialog() {
    let top = mainHandle;
    for (const [handle, d] of dialogs) if (d.modal) top = handle;
    return top;
  }

  // ---- Keys -------------------------------------------------------------------------------
  function dialogKey(event) {
    if (event.altKey || event.metaKey) return null;
    if (event.ctrlKey) return null;
    switch (event.key) {
      case 'Enter': return KEYS.Enter;
      case 'Escape': return KEYS.Escape;
      case 'F1': return KEYS.F1;
      case 'F12': return KEYS.F12;
      case 'Tab': return event.shiftKey ? KEYS.BackTab : KEYS.Tab;
      case ' ': return KEYS.Space;
      default: return null;
    }
  }

  function onKeyDown(event) {
    if (document.getElementById('message').open) return;  // the box takes its own keys
    if (event.ctrlKey && !event.altKey && !event.metaKey) {
      if (event.key === '=' || event.key === '+') return zoomStep(event, 1);
      if (event.key === '-') return zoomStep(event, -1);
      if (event.key === '0') return zoomStep(event, 0);
    }
    if (event.ctrlKey && event.shiftKey && !event.altKey && (event.key === 'C' || event.key === 'c')) {
      // The page on show as text, as "复制本页" on the desktop.
      event.preventDefault();
      const text = call('ohmbox_page_text', 'string');
      record.copied = text;
      if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
      return;
    }
    if (event.key === 'F9' && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      togglePanel();
      return;
    }
    const key = dialogKey(event);
    if (key === null) return;
    const top = topDialog();
    const target = event.target.closest ? event.target.closest('[data-control]') : null;
    const dialogEl = event.target.closest ? event.target.closest('.dialog') : null;
    let handle = dialogEl ? Number(dialogEl.dataset.dialog) : top;
    let id = target && dialogEl && dialogEl.contains(target) ? Number(target.dataset.control) : -1;
    if (target === null && dialogEl === null) {
      // Outside every dialog (the page's own background): as the window's focus has it.
      const focus = model('ohmbox_focus_of', ['number'], [top]);
      if (focus && focus.dialog) {
        handle = focus.dialog;
        id = focus.control;
      }
    }
    if (key === KEYS.F1 || key === KEYS.F12) event.preventDefault();  // not the browser's
    const used = call('ohmbox_key', 'number', ['number', 'number', 'number'], [handle, id, key]);
    if (used || key === KEYS.Tab || key === KEYS.BackTab) {
      event.preventDefault();
      if (key === KEYS.Space) spaceUsed = true;
    }
  }
  let spaceUsed = false;
  function onKeyUp(event) {
    if (event.key === ' ' && spaceUsed) {
      spaceUsed = false;
      event.preventDefault();
    }
  }

  // ---- Zoom -------------------------------------------------------------------------------
  function zoomStep(event, step) {
    event.preventDefault();
    if (step === 0) zoom = 1;
    else {
      const at = ZOOMS.findIndex((z) => z >= zoom - 1e-9);
      const next = Math.min(ZOOMS.length - 1, Math.max(0, (at < 0 ? ZOOMS.indexOf(1) : at) + step));
      zoom = ZOOMS[next];
    }
    applyZoom();
    try { localStorage.setItem('ohmbox.zoom', String(zoom)); } catch (e) { /* private mode */ }
  }
  function applyZoom() {
    document.getElementById('app').style.zoom = zoom === 1 ? '' : String(zoom);
  }

  // ---- The engineering panel --------------------------------------------------------------
  function visiblePage() {
    const main = dialogs.get(mainHandle);
    if (!main) return 0;
    for (const [, d] of dialogs) {
      if (d.desc.parent === mainHandle && !d.root.hidden) return d.desc.template;
    }
    return 0;
  }

  function togglePanel(show) {
    panelVisible = show === undefined ? !panelVisible : show;
    const panel = document.getElementById('panel');
    panel.hidden = !panelVisible;
    document.getElementById('panel-toggle').setAttribute('aria-pressed', panelVisible ? 'true' : 'false');
    try { localStorage.setItem('ohmbox.panel', panelVisible ? '1' : '0'); } catch (e) { /* private */ }
    if (panelVisible) renderPanel();
  }

  function dark() { return matchMedia('(prefers-color-scheme: dark)').matches; }

  let panelData = null;
  function renderPanel() {
    const panel = document.getElementById('panel');
    const page = visiblePage();
    const data = page ? model('ohmbox_panel', ['number'], [page]) : 'none';
    panelData = data && typeof data === 'object' ? data : null;
    panel.replaceChildren();
    const title = element('h2', '', panel);
    if (!panelData) {
      title.textContent = '工程面板';
      const p = element('p', 'note', panel);
      p.textContent = data === 'none' || !page ? call('ohmbox_panel_none_text', 'string') : '计算之后这里显示标准元件值和响应曲线。';
      return;
    }
    title.textContent = panelData.title;
    if (panelData.chart.series.length > 0) panel.appendChild(chartSvg(panelData, dark()));
    if (panelData.table.rows.length > 0) {
      const table = element('table', '', panel);
      const head = element('tr', '', element('thead', '', table));
      for (const c of panelData.table.columns) element('th', '', head).textContent = c;
      const body = element('tbody', '', table);
      for (const row of panelData.table.rows) {
        const tr = element('tr', '', body);
        for (const cell of row) element('td', '', tr).textContent = cell;
      }
    }
    for (const n of panelData.notes) element('p', 'note', panel).textContent = n;
    for (const w of panelData.warnings) element('p', 'warning', panel).textContent = w;
    const tools = element('div', 'tools', panel);
    const tool = (text, action) => {
      const b = element('button', '', tools);
      b.type = 'button';
      b.textContent = text;
      b.addEventListener('click', action);
    };
    tool('复制表格', copyTable);
    tool('导出 CSV', () => download('csv', 'text/csv', call('ohmbox_panel_csv', 'string', ['number'], [page])));
    if (panelData.chart.series.length > 0) {
      tool('导出 SVG', () => download('svg', 'image/svg+xml', new XMLSerializer().serializeToString(chartSvg(panelData, dark()))));
      tool('导出 PNG', exportPng);
    }
  }

  function tableText() {
    if (!panelData) return '';
    const lines = [panelData.table.columns.join('\t')];
    for (const row of panelData.table.rows) lines.push(row.join('\t'));
    return lines.join('\n') + '\n';
  }
  function copyTable() {
    const text = tableText();
    record.copied = text;
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
  }
  function fileName(extension) {
    const page = visiblePage();
    return `ohmbox-${page}.${extension}`;
  }
  function download(extension, type, text) {
    const blob = text instanceof Blob ? text : new Blob([text], {type});
    record.exported = {extension, size: blob.size, type: blob.type};
    (record.exports || (record.exports = [])).push(record.exported);
    const a = element('a', '', document.body);
    a.href = URL.createObjectURL(blob);
    a.download = fileName(extension);
    a.click();
    setTimeout(() => { URL.revokeObjectURL(a.href); a.remove(); }, 1000);
  }
  function exportPng() {
    const svg = chartSvg(panelData, dark());
    const text = new XMLSerializer().serializeToString(svg);
    const img = new Image();
    const scale = 2;
    img.onload = () => {
      const c = document.createElement('canvas');
      c.width = 560 * scale;
      c.height = 300 * scale;
      const g = c.getContext('2d');
      g.fillStyle = getComputedStyle(document.documentElement).getPropertyValue('--window');
      g.fillRect(0, 0, c.width, c.height);
      g.drawImage(img, 0, 0, c.width, c.height);
      c.toBlob((blob) => download('png', 'image/png', blob), 'image/png');
    };
    img.src = 'data:image/svg+xml;charset=utf-8,' + encodeURIComponent(text);
  }

  // The chart: axes with the model's ticks and grid, every series in its role's colour, bands,
  // markers as dots with their captions below, a legend when there are two or more series.
  function chartSvg(data, isDark) {
    const W = 560, H = 300, L = 56, R = 12, T = 10, B = 44;
    const chart = data.chart;
    const style = getComputedStyle(document.documentElement);
    const text = style.getPropertyValue('--text').trim() || '#000';
    const frame = style.getPropertyValue('--frame').trim() || '#888';
    const svg = document.createElementNS(SVGNS, 'svg');
    svg.setAttribute('xmlns', SVGNS);
    svg.setAttribute('viewBox', `0 0 ${W} ${H}`);
    svg.setAttribute('width', W);
    svg.setAttribute('height', H);
    svg.setAttribute('font-family', style.getPropertyValue('--face'));
    svg.setAttribute('font-size', '11');
    const add = (tag, attrs, parent) => {
      const n = document.createElementNS(SVGNS, tag);
      for (const [k, v] of Object.entries(attrs)) n.setAttribute(k, v);
      (parent || svg).appendChild(n);
      return n;
    };
    const axisMap = (axis, a, b) => {
      if (axis.log) {
        const l0 = Math.log10(axis.min), l1 = Math.log10(axis.max);
        return (v) => a + (Math.log10(v) - l0) / (l1 - l0) * (b - a);
      }
      return (v) => a + (v - axis.min) / (axis.max - axis.min) * (b - a);
    };
    const x = axisMap(chart.x, L, W - R);
    const y = axisMap(chart.y, H - B, T);
    add('rect', {x: L, y: T, width: W - L - R, height: H - T - B, fill: 'none', stroke: frame});
    for (const g of chart.x.grid || []) add('line', {x1: x(g), x2: x(g), y1: T, y2: H - B, stroke: frame, 'stroke-width': 0.5, opacity: 0.6});
    for (const g of chart.y.grid || []) add('line', {x1: L, x2: W - R, y1: y(g), y2: y(g), stroke: frame, 'stroke-width': 0.5, opacity: 0.6});
    for (const t of chart.x.ticks) {
      add('line', {x1: x(t.value), x2: x(t.value), y1: T, y2: H - B, stroke: frame});
      add('text', {x: x(t.value), y: H - B + 13, 'text-anchor': 'middle', fill: text}).textContent = t.label;
    }
    for (const t of chart.y.ticks) {
      add('line', {x1: L, x2: W - R, y1: y(t.value), y2: y(t.value), stroke: frame});
      add('text', {x: L - 4, y: y(t.value) + 4, 'text-anchor': 'end', fill: text}).textContent = t.label;
    }
    add('text', {x: (L + W - R) / 2, y: H - B + 28, 'text-anchor': 'middle', fill: text}).textContent = chart.x.title;
    add('text', {x: 12, y: (T + H - B) / 2, 'text-anchor': 'middle', fill: text,
      transform: `rotate(-90 12 ${(T + H - B) / 2})`}).textContent = chart.y.title;
    const clip = add('clipPath', {id: 'plot'}, add('defs', {}));
    add('rect', {x: L, y: T, width: W - L - R, height: H - T - B}, clip);
    const plot = add('g', {'clip-path': 'url(#plot)'});
    const curves = new Map(data.curves.map((c) => [c.name, c]));
    const ok = (v) => typeof v === 'number' && Number.isFinite(v);
    const inRange = (p) => ok(p[0]) && ok(p[1]) && (!chart.x.log || p[0] > 0) && (!chart.y.log || p[1] > 0);
    for (const s of chart.series) {
      const colour = isDark ? s.colour.dark : s.colour.light;
      if (s.band && s.band.length > 0) {
        const upper = s.band.map((b) => `${x(b[0])},${y(b[2])}`);
        const lower = s.band.slice().reverse().map((b) => `${x(b[0])},${y(b[1])}`);
        add('polygon', {points: upper.concat(lower).join(' '), fill: colour, opacity: 0.18, stroke: 'none'}, plot);
      }
      // A standard set's response carries its own points; the others draw a curve of the model.
      const curve = s.points ? {points: s.points} : curves.get(s.curve);
      if (!curve) continue;
      const pts = curve.points.filter(inRange).map((p) => `${x(p[0]).toFixed(2)},${y(p[1]).toFixed(2)}`);
      const line = add('polyline', {points: pts.join(' '), fill: 'none', stroke: colour, 'stroke-width': 1.6}, plot);
      line.dataset.curve = s.curve;
      if (s.dashed) line.setAttribute('stroke-dasharray', '5 3');
    }
    const markerColour = isDark ? '#ffd54f' : '#c62828';
    chart.markers.forEach((m) => {
      if (inRange([m.x, m.y])) add('circle', {cx: x(m.x), cy: y(m.y), r: 3.5, fill: markerColour}, plot);
    });
    if (chart.series.length >= 2) {
      let lx = L + 6;
      // A series of a standard set drawn in a role's colour has no label of its own.
      for (const s of chart.series.filter((series) => series.label !== '')) {
        const colour = isDark ? s.colour.dark : s.colour.light;
        add('line', {x1: lx, x2: lx + 16, y1: T + 10, y2: T + 10, stroke: colour, 'stroke-width': 2,
          'stroke-dasharray': s.dashed ? '5 3' : 'none'});
        add('text', {x: lx + 20, y: T + 14, fill: text}).textContent = s.label;
        lx += 28 + s.label.length * 12;
      }
    }
    const captions = chart.markers.map((m) => m.caption).join('    ');
    add('text', {x: L, y: H - 4, fill: text}).textContent = captions;
    return svg;
  }

  // ---- Start --------------------------------------------------------------------------------
  function buildMain() {
    const d = renderDialog(mainHandle);
    const app = document.getElementById('app');
    app.replaceChildren();
    const frame = windowFrame(d, d.desc.caption, d.desc.menu, false);
    const toggle = element('button', 'panel-toggle', frame.querySelector('.titlebar'));
    toggle.id = 'panel-toggle';
    toggle.type = 'button';
    toggle.textContent = '工程面板 (F9)';
    toggle.addEventListener('click', () => togglePanel());
    app.appendChild(frame);
    const panel = element('aside', 'panel window', app);
    panel.id = 'panel';
    panel.hidden = true;
    // The pages already shown (the information page) get their elements now.
    for (const [handle] of dialogs) updateWindow(handle);
    const info = model('ohmbox_describe', ['number'], [mainHandle]);
    for (const c of info.controls) void c;
    // Every page the model shows from now on is drawn when it first shows.
    refreshPages();
    let saved = null;
    try { saved = localStorage.getItem('ohmbox.zoom'); } catch (e) { /* private */ }
    if (saved && ZOOMS.includes(Number(saved))) zoom = Number(saved);
    applyZoom();
    let panelSaved = null;
    try { panelSaved = localStorage.getItem('ohmbox.panel'); } catch (e) { /* private */ }
    if (panelSaved === '1') togglePanel(true);
    restoreFocus();
  }

  function refreshPages() {
    const pages = model('ohmbox_pages');
    for (const handle of pages) updateWindow(handle);
  }

  document.getElementById('message').addEventListener('close', messageClosed);
  document.addEventListener('keydown', onKeyDown, true);
  document.addEventListener('keyup', onKeyUp, true);
  matchMedia('(prefers-color-scheme: dark)').addEventListener('change', () => { if (panelVisible) renderPanel(); });

  // ?face=NAME draws with that face instead of the platform's Song face (to compare faces).
  const face = new URLSearchParams(location.search).get('face');
  if (face) document.documentElement.style.setProperty('--face', `"${face.replace(/["\\]/g, '')}", serif`);

  // From a file:// address the engine cannot be fetched; a browser that lets the page read its
  // own folder gets it read directly, any other is told how to open the site.
  function engineOptions() {
    if (location.protocol !== 'file:') return Promise.resolve({});
    return new Promise((resolve, reject) => {
      const xhr = new XMLHttpRequest();
      xhr.open('GET', 'ohmbox.wasm');
      xhr.responseType = 'arraybuffer';
      xhr.onload = () => (xhr.response && xhr.response.byteLength > 0 ? resolve({wasmBinary: xhr.response}) : reject(new Error('empty')));
      xhr.onerror = () => reject(new Error('refused'));
      xhr.send();
    });
  }
  function cannotStart() {
    const loading = document.getElementById('loading');
    if (!loading) return;
    loading.textContent = location.protocol === 'file:'
      ? '浏览器不允许从本地文件载入计算引擎。请用任一静态网页服务器打开本目录，' +
        '例如在此目录中运行 python3 -m http.server，再打开 http://127.0.0.1:8000/。'
      : '计算引擎未能载入：浏览器需要支持 WebAssembly。';
  }

  const ready = (document.fonts && document.fonts.ready) ? document.fonts.ready : Promise.resolve();
  globalThis.ohmbox = {
    record,
    ready: ready.then(engineOptions).then((options) => OhmboxEngine(options)).then((instance) => {
      engine = instance;
      globalThis.ohmboxAudio.played = (stream) => engine.ccall('OhmboxAudioPlayed', null, ['number'], [stream]);
      mainHandle = call('ohmbox_start', 'number');
      buildMain();
      document.documentElement.dataset.ready = 'true';
      globalThis.ohmbox.readyAt = performance.now();  // from the navigation's start, in ms
      return true;
    }).catch(() => {
      cannotStart();
      return false;
    }),
    // A scenario line answered by the same engine, in the browser, on a program of its own.
    drive(line) { return call('ohmbox_drive', 'string', ['string'], [line]); },
    pageText() { return call('ohmbox_page_text', 'string'); },
    showPage(template) { return call('ohmbox_show_page', 'number', ['number'], [template]); },
    panel() { return panelData; },
    togglePanel,
    tableText,
    about() { call('ohmbox_syscommand', 'number', ['number', 'number'], [mainHandle, ABOUT_COMMAND]); },
  };

  if ('serviceWorker' in navigator && (location.protocol === 'http:' || location.protocol === 'https:')) {
    navigator.serviceWorker.register('sw.js').catch(() => { /* the page works without it */ });
  }
})();
