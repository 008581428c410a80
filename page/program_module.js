// How the served page instantiates the program's module: from the request its preload link
// started with the page. An XMLHttpRequest takes up that preload as fetch() does, but fetch()'s
// first call held Chromium's main thread for 5 to 7 ms of the start, longer than the module
// takes to compile whole.

// Emscripten's instantiateWasm hook, or undefined where the page has no preload of the module:
// the single file carries its module inside the program.
export function preloadedModule() {
  const link = document.querySelector('link[rel="preload"][type="application/wasm"]');
  if (!link) return undefined;
  return (imports, receiveInstance) => {
    const request = new XMLHttpRequest();
    request.open("GET", link.href);
    request.responseType = "arraybuffer";
    request.onload = () => {
      if (request.status !== 200) throw new Error(`${link.href}: ${request.status}`);
      WebAssembly.instantiate(request.response, imports).then((result) =>
        receiveInstance(result.instance, result.module),
      );
    };
    request.onerror = () => {
      throw new Error(`${link.href} could not be loaded`);
    };
    request.send();
    return {};
  };
}
