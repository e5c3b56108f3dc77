// The wave-out layer's browser backend, the script side (the C++ side is
// src/audio/webaudio_backend.cpp): each open device is a stream whose buffers are scheduled one
// right after the other in one AudioContext. A buffer is handed back to the program when it
// starts to sound, so the page stays one buffer ahead. The context is made on the first open,
// which the tone page does from the user's click: browsers let sound start only after one.
'use strict';
(() => {
  let context = null;
  const streams = new Map();
  const LEAD = 0.05;  // seconds from now to the first buffer of a stream

  function samples(bytes, bits, channels) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    const size = bits === 8 ? 1 : bits === 16 ? 2 : bits === 32 ? 4 : 3;
    const frames = Math.floor(bytes.byteLength / (size * channels));
    const out = [];
    for (let c = 0; c < channels; ++c) out.push(new Float32Array(frames));
    for (let f = 0; f < frames; ++f) {
      for (let c = 0; c < channels; ++c) {
        const at = (f * channels + c) * size;
        let v;
        if (size === 1) v = (view.getUint8(at) - 128) / 128;
        else if (size === 2) v = view.getInt16(at, true) / 32768;
        else if (size === 4) v = view.getInt32(at, true) / 2147483648;
        else v = ((view.getUint8(at) | (view.getUint8(at + 1) << 8) | (view.getInt8(at + 2) << 16))) / 8388608;
        out[c][f] = v;
      }
    }
    return out;
  }

  globalThis.ohmboxAudio = {
    played: null,  // set by app.js: tells the program that a buffer of the stream began
    log: [],       // what was played, for the tests: {stream, frames, rate, channels, first}
    open(stream, rate, channels, bits) {
      const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
      if (!Context) return 2;
      if (![8, 16, 20, 24, 32].includes(bits) || channels < 1 || channels > 2) return 3;
      if (rate < 3000 || rate > 768000) return 3;
      try {
        if (!context) context = new Context();
        if (context.state === 'suspended') context.resume();
      } catch (e) {
        return 1;
      }
      streams.set(stream, {rate, channels, bits, end: 0, sources: new Set(), timers: new Set()});
      return 0;
    },
    queue(stream, bytes) {
      const s = streams.get(stream);
      if (!s) return;
      const data = samples(bytes, s.bits, s.channels);
      const frames = data[0].length;
      this.log.push({stream, frames, rate: s.rate, channels: s.channels, first: Array.from(bytes.slice(0, 16))});
      const start = Math.max(context.currentTime + LEAD, s.end);
      s.end = start + frames / s.rate;
      if (frames > 0) {
        const buffer = context.createBuffer(s.channels, frames, s.rate);
        for (let c = 0; c < s.channels; ++c) buffer.copyToChannel(data[c], c);
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.onended = () => s.sources.delete(source);
        source.start(start);
        s.sources.add(source);
      }
      const timer = setTimeout(() => {
        s.timers.delete(timer);
        if (this.played) this.played(stream);
      }, Math.max(0, (start - context.currentTime) * 1000));
      s.timers.add(timer);
    },
    reset(stream) {
      const s = streams.get(stream);
      if (!s) return;
      for (const source of s.sources) {
        try { source.stop(); } catch (e) { /* never started */ }
      }
      for (const timer of s.timers) clearTimeout(timer);
      s.sources.clear();
      s.timers.clear();
      s.end = 0;
    },
    close(stream) {
      this.reset(stream);
      streams.delete(stream);
    },
    contextState() { return context ? context.state : 'none'; },
    isPlaying() {
      for (const s of streams.values()) if (s.sources.size > 0) return true;
      return false;
    },
  };
})();
