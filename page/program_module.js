// How the served page instantiates the program's module: from the request its preload link
// started with the page. It is asked for and compiled as soon as page.js runs, so the browser
// compiles it on threads of its own while the main thread runs the rest of the page's script
// and the program's loader; asked for by the loader, it waited for them. An XMLHttpRequest
// takes up that preload, and its first call holds the main thread for less. fetch() with
// compiling while downloading gained nothing: the compilation still began only once this
// script had run, and WebKit asked for the module a second time beside its preload.

import { failureOf, showError } from "./failure.js";

function fileOf(url) {
  return url.replace(/^.*\//, "");
}

function moduleBytes(url) {
  const file = fileOf(url);
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", url);
    request.responseType = "arraybuffer";
    request.onload = () => {
      if (request.status === 200) resolve(request.response);
      else reject(failureOf("load", `${file}: HTTP ${request.status} ${request.statusText}`));
    };
    request.onerror = () => reject(failureOf("offline", `${file}: keine Verbindung zum Server`));
    request.send();
  });
}

async function compiledModule(url) {
  const bytes = await moduleBytes(url);
  try {
    return await WebAssembly.compile(bytes);
  } catch (error) {
    throw failureOf("damaged", `${fileOf(url)}: ${bytes.byteLength} Bytes, ${error.message}`);
  }
}

const link = document.querySelector('link[rel="preload"][type="application/wasm"]');
const compiled = link ? compiledModule(link.href) : null;

// Resolves once the module's bytes are all in, whether it compiled or not: from then on the
// page asks for nothing of its own build that another build's worker could not answer.
export function moduleLoaded() {
  return compiled ? compiled.then(
    () => {},
    () => {},
  ) : Promise.resolve();
}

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
