// How the served page instantiates the program's module: from the request its preload link
// started with the page. It is taken up as soon as page.js runs and compiled as its bytes
// arrive, on the browser's own threads, so that the module is ready about when its last byte
// is: compiled only once downloaded, it waited for the whole download first. A server that
// names the module with another type than application/wasm, which streaming compilation
// refuses, gets the module compiled from its bytes instead, only later.

import { failureOf, showError } from "./failure.js";

function fileOf(url) {
  return url.replace(/^.*\//, "");
}

async function moduleResponse(url) {
  let response;
  try {
    response = await fetch(url, { credentials: "same-origin" });
  } catch {
    throw offline(url);
  }
  if (response.status !== 200) {
    throw failureOf("load", `${fileOf(url)}: HTTP ${response.status} ${response.statusText}`);
  }
  return response;
}

function offline(url) {
  return failureOf("offline", `${fileOf(url)}: keine Verbindung zum Server`);
}

async function compiledFromBytes(url, response) {
  let bytes;
  try {
    bytes = await response.arrayBuffer();
  } catch {
    throw offline(url);
  }
  try {
    return await WebAssembly.compile(bytes);
  } catch (error) {
    throw failureOf("damaged", `${fileOf(url)}: ${bytes.byteLength} Bytes, ${error.message}`);
  }
}

async function compiledModule(url) {
  const response = await moduleResponse(url);
  const streamed = /^application\/wasm\s*(;|$)/i.test(response.headers.get("Content-Type") || "");
  if (!streamed || !WebAssembly.compileStreaming) return compiledFromBytes(url, response);
  // Kept for the failure's word: a damaged module's message names its size.
  const copy = response.clone();
  try {
    return await WebAssembly.compileStreaming(response);
  } catch {
    return compiledFromBytes(url, copy);
  }
}

const link = document.querySelector('link[rel="preload"][type="application/wasm"]');
const compiled = link ? compiledModule(link.href) : null;

// Emscripten's instantiateWasm hook, or undefined where the page has no preload of the module:
// the single file carries its module inside the program.
export function preloadedModule() {
  if (!compiled) return undefined;
  return (imports, receiveInstance) => {
    compiled
      .then(async (module) =>
        receiveInstance(await WebAssembly.instantiate(module, imports), module),
      )
      .catch(showError);
    return {};
  };
}
