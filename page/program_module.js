// How the served page instantiates the program's module: from the request its preload link
// started with the page. It is asked for and compiled as soon as page.js runs, so the browser
// compiles it on threads of its own while the main thread runs the rest of the page's script
// and the program's loader; asked for by the loader, it waited for them. An XMLHttpRequest
// takes up that preload as fetch() does, but fetch()'s first call held Chromium's main thread
// for 5 to 7 ms of the start, longer than the module takes to compile whole.

function compiledModule(url) {
  return new Promise((resolve, reject) => {
    const request = new XMLHttpRequest();
    request.open("GET", url);
    request.responseType = "arraybuffer";
    request.onload = () => {
      if (request.status === 200) resolve(request.response);
      else reject(new Error(`${url}: ${request.status}`));
    };
    request.onerror = () => reject(new Error(`${url} could not be loaded`));
    request.send();
  }).then((bytes) => WebAssembly.compile(bytes));
}

const link = document.querySelector('link[rel="preload"][type="application/wasm"]');
const compiled = link ? compiledModule(link.href) : null;

// Emscripten's instantiateWasm hook, or undefined where the page has no preload of the module:
// the single file carries its module inside the program.
export function preloadedModule() {
  if (!compiled) return undefined;
  return (imports, receiveInstance) => {
    compiled.then(async (module) =>
      receiveInstance(await WebAssembly.instantiate(module, imports), module),
    );
    return {};
  };
}
