// The page in Firefox ESR, driven through WebDriver BiDi by puppeteer-core: the start, the
// page's policy against a script put into it, "Summe" 1000, " Fehler-Abbruch ", the demo
// with a "Summe" answered in its pause, "Permutationen" 8 and "Ende". Every wait is for a
// state of the page, each bounded.
//
// Usage: node firefox.mjs URL OUTPUT_DIR TABLE_JSON [--repeat N]
// TABLE_JSON holds what the rows expect, written from the other drivers' tables by
// tests/e2e/firefox_table.py. Prints one line per row, "[round] row  time  ok" or FAILED with
// the reason, and ends with "firefox: N passed, N failed".

import { mkdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import puppeteer from "puppeteer-core";

const [url, out, tableFile, ...rest] = process.argv.slice(2);
const repeat = rest[0] === "--repeat" ? Number(rest[1]) : 1;
const ROW_MS = 90_000;
const TABLE = JSON.parse(readFileSync(tableFile, "utf8"));
const BUTTON = TABLE.button; // the caption of each command's button

// What the page reports as going wrong, from before its first script on.
function watchProblems() {
  window.zoltProblems = [];
  const note = (kind, text) => window.zoltProblems.push(`${kind}: ${text}`);
  addEventListener("error", (e) => note("error", e.message || e.target?.outerHTML), true);
  addEventListener("unhandledrejection", (e) => note("rejection", String(e.reason)));
  document.addEventListener("securitypolicyviolation",
    (e) => note("policy", `${e.violatedDirective} blocked ${e.blockedURI}`), true);
}

function assert(condition, what) {
  if (!condition) throw new Error(what);
}

function same(a, b) {
  return JSON.stringify(a) === JSON.stringify(b);
}

class Page {
  constructor(page) {
    this.page = page;
    this.problems = [];
    page.on("pageerror", (error) => this.problems.push(`uncaught: ${error.message}`));
    page.on("console", (message) => {
      if (message.type() === "error") this.problems.push(`console: ${message.text()}`);
    });
  }

  js(fn, ...args) {
    return this.page.evaluate(fn, ...args);
  }

  waitFor(what, fn, ms = 10_000, ...args) {
    return this.page.waitForFunction(fn, { timeout: ms, polling: 50 }, ...args)
      .catch((error) => { throw new Error(`waiting for ${what}: ${error.message}`); });
  }

  state() {
    return this.js(() => document.documentElement.dataset.zolt);
  }

  async load() {
    await this.page.goto(url);
    await this.waitFor("the page ready", () => document.documentElement.dataset.zolt === "ready",
      30_000);
  }

  async click(caption) {
    const button = await this.page.evaluateHandle((c) => [...document.querySelectorAll(
      "#window button")].find((b) => b.textContent === c), caption);
    assert(button.asElement(), `no button ${JSON.stringify(caption)}`);
    await button.click();
  }

  async prompt() {
    await this.waitFor("a prompt", () => document.getElementById("input-box").open &&
      document.activeElement?.id === "input-box-field");
    return this.js(() => ({
      title: document.getElementById("input-box-title").textContent,
      text: document.getElementById("input-box-field").value,
    }));
  }

  closings(id) {
    return this.js((i) => window.zoltClosings?.[i] ?? 0, id);
  }

  async countClosings() {
    await this.js(() => {
      window.zoltClosings = { "input-box": 0, "message-box": 0 };
      for (const id of Object.keys(window.zoltClosings)) {
        document.getElementById(id).addEventListener("close", () => window.zoltClosings[id]++);
      }
    });
  }

  async press(id, key) {
    const before = await this.closings(id);
    await this.page.keyboard.press(key);
    await this.waitFor(`the ${id} to close`, (i, b) => window.zoltClosings[i] > b, 10_000,
      id, before);
  }

  async answer(text) {
    const dialog = await this.prompt();
    await this.page.keyboard.type(text);
    await this.waitFor(`${text} in the prompt`, (t) =>
      document.getElementById("input-box-field").value === t, 5_000, text);
    await this.press("input-box", "Enter");
    return dialog;
  }

  async run(caption, ...answers) {
    await this.click(caption);
    const dialogs = [];
    for (const answer of answers) dialogs.push(await this.answer(answer));
    return dialogs;
  }

  async pane(lines, ms = 20_000) {
    await this.waitFor(`the pane to show ${JSON.stringify(lines).slice(0, 80)}`, (text, id) => {
      const pane = document.getElementById(id);
      return !pane.hidden && pane.value === text;
    }, ms, lines.join("\n"), TABLE.pane);
  }

  async idle(ms = 20_000) {
    await this.waitFor("the page idle", () => document.documentElement.dataset.zolt === "ready"
      && !document.querySelector("dialog[open]"), ms);
  }

  texts() {
    return this.js(() => JSON.parse(document.getElementById("surface").dataset.texts || "[]"));
  }

  async reported() {
    const inPage = await this.js(() => window.zoltProblems.splice(0));
    // Taken after the await: what the browser reports while it runs is kept, not dropped.
    const found = [...this.problems, ...inPage];
    this.problems = [];
    return found;
  }
}

// --- the rows ----------------------------------------------------------------------------

async function start(zolt) {
  const seen = await zolt.js((pane) => [document.title,
    [...document.querySelectorAll("#window button")].map((b) => b.textContent).sort(),
    document.getElementById(pane).hidden], TABLE.pane);
  assert(same(seen, [TABLE.caption, [...TABLE.buttons].sort(), true]),
    `the page starts as ${JSON.stringify(seen)}`);
}

// The page's policy is in force once it runs: a script put into the page does not run, and
// the browser reports it blocked, as an error of the page too, and nothing else.
async function policyHolds(zolt) {
  const ran = await zolt.js(() => {
    const script = document.createElement("script");
    script.textContent = "window.zoltInjectedRan = true;";
    document.body.append(script);
    return window.zoltInjectedRan === true;
  });
  assert(!ran, "a script put into the page ran");
  const reported = [];
  const note = (p) => p.startsWith("policy: script-src");
  const error = (p) => p.startsWith("uncaught: Content-Security-Policy:");
  for (const bound = Date.now() + 10_000; !(reported.some(note) && reported.some(error));) {
    assert(Date.now() < bound, `the blocked script not reported: ${reported.join("; ")}`);
    reported.push(...await zolt.reported());
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const more = reported.filter((p) => !note(p) && !error(p));
  assert(more.length === 0, `the page reported more: ${more.join("; ")}`);
}

async function summe1000(zolt) {
  const [dialog] = await zolt.run(BUTTON.sum, "1000");
  assert(same(dialog, TABLE.summe_prompt), `prompt ${JSON.stringify(dialog)}`);
  await zolt.pane(TABLE.sum_1000);
  await zolt.idle();
  await zolt.page.screenshot({ path: join(out, "firefox-summe.png") });
}

async function fehlerAbbruch(zolt) {
  await zolt.click(BUTTON.clear);
  await zolt.run(BUTTON.power, "1e300", "2");
  await zolt.waitFor("a message box", () => document.getElementById("message-box").open &&
    document.activeElement?.id === "message-box-ok");
  const box = await zolt.js(() => [document.getElementById("message-box-title").textContent,
    document.getElementById("message-box-text").textContent]);
  assert(same(box, TABLE.guard), `message ${JSON.stringify(box)}`);
  await zolt.press("message-box", "Enter");
  await zolt.idle();
  const pane = await zolt.js((id) => [document.getElementById(id).hidden,
    document.getElementById(id).value], TABLE.pane);
  assert(same(pane, [true, ""]), `the pane after the guard: ${JSON.stringify(pane)}`);
}

async function demoWithSumme(zolt) {
  const { depth, figure } = TABLE.demo;
  const client = await zolt.js(() => [document.getElementById("window").clientWidth,
    document.getElementById("window").clientHeight]);
  assert(same(client, TABLE.view), `the window is ${client}, not the view ${TABLE.view}`);
  await zolt.run(BUTTON.demo, String(depth));
  await zolt.waitFor("the demo's first number", () =>
    JSON.parse(document.getElementById("surface").dataset.texts).length > 0, 20_000);
  await zolt.click(BUTTON.sum);
  await zolt.prompt();
  const paused = await zolt.texts();
  assert(paused.length <= depth + 1, `the way out began behind the prompt: ${paused}`);
  await zolt.answer("5");
  await zolt.pane(TABLE.sum_5);
  await zolt.waitFor("the whole figure", (f) => document.getElementById("surface").dataset.texts
    === f, 20_000, JSON.stringify(figure));
  await zolt.idle();
}

async function permutationen8(zolt) {
  await zolt.run(BUTTON.permutations, "8");
  await zolt.idle(60_000);
  const { count, first, last } = TABLE.permutations_8;
  const lines = (await zolt.js((id) => document.getElementById(id).value, TABLE.pane))
    .split("\n");
  assert(lines.length === count, `${lines.length} lines`);
  assert(same(lines.slice(0, first.length), first),
    `begins ${JSON.stringify(lines.slice(0, first.length))}`);
  assert(lines.at(-1) === last, `ends ${JSON.stringify(lines.at(-1))}`);
  assert(new Set(lines.slice(3)).size === count - 3, "some arrangements repeat");
}

async function ende(zolt) {
  await zolt.click(BUTTON.end);
  await zolt.waitFor("the page to end", () => document.documentElement.dataset.zolt === "ended");
  const shown = await zolt.js(() => [document.getElementById("ended").hidden,
    document.getElementById("window").hidden]);
  assert(same(shown, [false, true]), `ended shows ${JSON.stringify(shown)}`);
}

const ROWS = [start, policyHolds, summe1000, fehlerAbbruch, demoWithSumme, permutationen8, ende];

async function runRow(zolt, row) {
  let timer;
  const expired = new Promise((_, reject) => {
    timer = setTimeout(() => reject(new Error(`took more than ${ROW_MS / 1000} s`)), ROW_MS);
  });
  try {
    if (await zolt.state().catch(() => null) !== "ready") {
      await zolt.load();
      await zolt.countClosings();
    }
    await Promise.race([row(zolt), expired]);
    const problems = await zolt.reported();
    assert(problems.length === 0, `the page reported problems: ${problems.join("; ")}`);
    return "ok";
  } catch (error) {
    await zolt.page.screenshot({ path: join(out, `failed-${row.name}.png`) }).catch(() => {});
    await zolt.page.goto("about:blank").catch(() => {});
    return `FAILED: ${error.message}`;
  } finally {
    clearTimeout(timer);
  }
}

async function main() {
  mkdirSync(out, { recursive: true });
  const browser = await puppeteer.launch({
    browser: "firefox",
    executablePath: "/usr/bin/firefox-esr",
    headless: true,
    extraPrefsFirefox: { "intl.accept_languages": "de-DE", "intl.locale.requested": "de-DE" },
  });
  let passed = 0;
  let failed = 0;
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: TABLE.view[0], height: TABLE.view[1] });
    await page.evaluateOnNewDocument(watchProblems);
    const zolt = new Page(page);
    for (let round = 1; round <= repeat; round++) {
      for (const row of ROWS) {
        const began = performance.now();
        const status = await runRow(zolt, row);
        status === "ok" ? passed++ : failed++;
        const seconds = ((performance.now() - began) / 1000).toFixed(1).padStart(5);
        console.log(`[${round}] ${row.name.padEnd(24)} ${seconds} s  ${status}`);
      }
    }
  } finally {
    await browser.close();
  }
  console.log(`firefox: ${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 && passed > 0 ? 0 : 1;
}

await main();
