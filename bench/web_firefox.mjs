// The demo's pauses in headless Firefox ESR, for bench/web_bench.py: puppeteer-core (from
// tests/web's pinned modules, or ZOLT_NODE_MODULES) drives it over WebDriver BiDi, and the
// page is timed by bench/web_probe.js as in the other engines. Prints JSON: the browser's
// version and, for each demo, the time and text of every number it drew.
//   node bench/web_firefox.mjs PAGE_URL DEMOS DEPTH

import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const bench = dirname(fileURLToPath(import.meta.url));
const modules = process.env.ZOLT_NODE_MODULES || join(bench, "..", "tests", "web", "node_modules");
const resolve = createRequire(join(modules, "resolver.js")).resolve;
const { default: puppeteer } = await import(pathToFileURL(resolve("puppeteer-core")).href);

const [url, demos, depth] = process.argv.slice(2);
const probe = readFileSync(join(bench, "web_probe.js"), "utf8");

const browser = await puppeteer.launch({
  browser: "firefox",
  executablePath: "/usr/bin/firefox-esr",
  headless: true,
  defaultViewport: { width: 1280, height: 1024 },
});
try {
  const page = await browser.newPage();
  await page.goto(url);
  await page.evaluate(probe);
  const report = { version: await browser.version(), demos: [] };
  for (let round = 0; round < Number(demos); round += 1) {
    report.demos.push(await page.evaluate(`window.zoltBench.demo(${Number(depth)})`));
  }
  process.stdout.write(JSON.stringify(report));
} finally {
  await browser.close();
}
