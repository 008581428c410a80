// Drives and times the page from inside, on the page's own clock (performance.now(), from
// the navigation's start). Evaluated in the page by bench/web_bench.py and
// bench/web_firefox.mjs; run before the page's scripts it also times the start-up and finds
// the module's WebAssembly memory.
(() => {
  if (window.zoltBench) return;
  let wasmMemory = null;

  // Resolves with the time of the first task after the next frame's paint.
  function afterPaint() {
    return new Promise((resolve) => {
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => resolve(performance.now());
        channel.port2.postMessage(null);
      });
    });
  }

  // Resolves once test() holds, checked whenever the watched attributes change; fails after
  // a bound.
  function until(test, target, attributes, what, ms = 60000) {
    return new Promise((resolve, reject) => {
      if (test()) return resolve();
      const timer = setTimeout(() => {
        observer.disconnect();
        reject(new Error(`no ${what} within ${ms} ms`));
      }, ms);
      const observer = new MutationObserver(() => {
        if (!test()) return;
        observer.disconnect();
        clearTimeout(timer);
        resolve();
      });
      observer.observe(target, { attributes: true, attributeFilter: attributes });
    });
  }

  function ready() {
    const root = document.documentElement;
    return until(() => root.dataset.zolt === "ready", root, ["data-zolt"], "ready state");
  }

  // The prompt of the button `id`, answered with `answer`; resolves at the press of "OK".
  async function answerPrompt(id, answer) {
    await ready();
    document.getElementById(id).click();
    const box = document.getElementById("input-box");
    await until(() => box.open, box, ["open"], "prompt");
    document.getElementById("input-box-field").value = answer;
    const pressed = performance.now();
    document.getElementById("input-box-ok").click();
    return pressed;
  }

  function paneReport(start, end) {
    const pane = document.getElementById("RichEdit1");
    return { ms: end - start, lines: pane.value.split("\n").length, shown: !pane.hidden };
  }

  // "Permutationen" with n: from "OK" to the listing's last line painted.
  async function permutations(n) {
    const pressed = await answerPrompt("Button7", String(n));
    await ready();
    return paneReport(pressed, await afterPaint());
  }

  // The yardstick's lines, handed over before it is timed and kept, as the program keeps
  // its own.
  let held = "";
  function hold(text) {
    held = text;
    return held.length;
  }

  // The yardstick: the held lines into the same pane in one assignment.
  async function insertOnce() {
    await ready();
    const pane = document.getElementById("RichEdit1");
    const start = performance.now();
    pane.hidden = false;
    pane.value = held;
    return paneReport(start, await afterPaint());
  }

  function paneText() {
    return document.getElementById("RichEdit1").value;
  }

  // The JavaScript heap as it is now and after a collection, and the module's memory.
  function memory() {
    const heap = performance.memory ? performance.memory.usedJSHeapSize : null;
    if (typeof window.gc === "function") window.gc();
    return {
      heap,
      heapAfterGc: performance.memory ? performance.memory.usedJSHeapSize : null,
      wasm: wasmMemory ? wasmMemory.buffer.byteLength : null,
    };
  }

  // A demo of `depth`: the time of every number it draws, from "OK" on.
  async function demo(depth) {
    const surface = document.getElementById("surface");
    const drawn = [];
    let count = 0;
    const observer = new MutationObserver(() => {
      const now = performance.now();
      const texts = JSON.parse(surface.dataset.texts);
      for (let i = count; i < texts.length; i += 1) drawn.push([now, texts[i][2]]);
      count = texts.length;
    });
    observer.observe(surface, { attributes: true, attributeFilter: ["data-texts"] });
    try {
      await answerPrompt("Button2", String(depth));
      await ready();
    } finally {
      observer.disconnect();
    }
    return drawn;
  }

  // The module's memory, as emscripten's output instantiates it.
  function keepMemory(result) {
    const instance = result.instance || result;
    const exports = instance && instance.exports ? Object.values(instance.exports) : [];
    wasmMemory = exports.find((value) => value instanceof WebAssembly.Memory) || wasmMemory;
    return result;
  }
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    if (original) WebAssembly[name] = (...args) => original(...args).then(keepMemory);
  }

  // When the module's compilation and instantiation began and ended, the first call of each.
  const marks = {};
  function mark(name) {
    if (!(name in marks)) marks[name] = performance.now();
  }
  for (const name of ["compile", "compileStreaming", "instantiate", "instantiateStreaming"]) {
    const original = WebAssembly[name];
    if (!original) continue;
    const phase = name.startsWith("compile") ? "compile" : "instantiate";
    WebAssembly[name] = (...args) => {
      mark(`${phase} began`);
      return original(...args).then((result) => {
        mark(`${phase}d`);
        return result;
      });
    };
  }

  // page.js's first step puts the page's policy into the head.
  new MutationObserver((changes, observer) => {
    if (!document.querySelector('meta[http-equiv="Content-Security-Policy"]')) return;
    mark("script ran");
    observer.disconnect();
  }).observe(document, { subtree: true, childList: true });
  const fetchOriginal = window.fetch;
  window.fetch = (...args) => {
    if (/\.wasm$/.test(String(args[0]))) mark("module asked for");
    return fetchOriginal(...args);
  };

  // The start-up's steps, in ms from the navigation's start: the markup, the script and the
  // module received, the module compiled and instantiated, the first paint, the window ready
  // (the program's main waits for its first click) and painted.
  function phases(readyAt, painted) {
    const found = { ...marks };
    const [navigation] = performance.getEntriesByType("navigation");
    if (navigation) found["markup received"] = navigation.responseEnd;
    for (const entry of performance.getEntriesByType("resource")) {
      const name = entry.name.replace(/^.*\//, "");
      if (/\.js$/.test(name)) found["script received"] = entry.responseEnd;
      if (/\.wasm$/.test(name)) found["module received"] = entry.responseEnd;
    }
    for (const entry of performance.getEntriesByType("paint")) found[entry.name] = entry.startTime;
    found.ready = readyAt;
    found["ready and painted"] = painted;
    return found;
  }

  const startup = new Promise((resolve) => {
    const observer = new MutationObserver(() => {
      if (!document.documentElement || document.documentElement.dataset.zolt !== "ready") return;
      observer.disconnect();
      const readyAt = performance.now();
      afterPaint().then((painted) =>
        resolve({ ready: readyAt, painted, phases: phases(readyAt, painted) }));
    });
    observer.observe(document, { subtree: true, attributes: true, attributeFilter: ["data-zolt"] });
  });

  window.zoltBench = { startup, permutations, hold, insertOnce, paneText, memory, demo };
})();
