// Served over HTTPS (or from localhost), the page keeps working offline: the service worker
// answers from the cache of the build it was installed with. A page opened as a file needs
// none.

// Set once this load has finished looking for a new build, "looked" or "unreachable": whoever
// waits for a new build can tell a look still under way from one that has settled.
function lookedForBuild(outcome) {
  document.documentElement.dataset.build = outcome;
}

// Without a worker the browser's HTTP cache may serve this markup again for days, however old
// the server says it is. Asked for past that cache, the markup is stored there fresh, and the
// next load runs whatever build the server has now; the files it names carry their content's
// hash in their names, so no cache can answer for them with another build's.
function refreshMarkup() {
  return fetch(location.href.split("#")[0], { cache: "no-cache" }).then((response) =>
    response.ok ? "looked" : "unreachable",
  );
}

// The worker's address names its content: "sw.js?" and a hash of the script the server has
// now. A new build gives a new address, which the browser installs at once. Chromium holds a
// look through registration.update() alone on the first load after the browser starts until
// about 2 s after it, too late for a visit as short as a lesson's; a new address it takes up
// at once.
function workerAddress() {
  return fetch("sw.js", { cache: "no-store" })
    .then((response) => {
      // The worker answers 204 when there is no server to ask.
      if (response.status !== 200) throw new Error(`sw.js: HTTP ${response.status}`);
      return response.arrayBuffer();
    })
    .then((script) => crypto.subtle.digest("SHA-256", script))
    .then((digest) => {
      const bytes = Array.from(new Uint8Array(digest).slice(0, 8));
      return `sw.js?${bytes.map((byte) => byte.toString(16).padStart(2, "0")).join("")}`;
    });
}

// `moduleLoaded` resolves once the page has all the files of its build it asks for as it
// starts, `windowPainted` once the window's first frame is painted.
export function registerOffline(moduleLoaded, windowPainted) {
  const served = location.protocol === "https:" || location.protocol === "http:";
  if (!served) return;
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    refreshMarkup().then(lookedForBuild, () => lookedForBuild("unreachable"));
    return;
  }
  // A load the worker answered asks whether a new build is on the server as the window
  // starts: a new build's worker then installs while the old build runs, and a visit closed
  // seconds after the window showed still leaves it installed for the next load. Not before
  // the page has its module: the new worker, once it takes over, answers from the new
  // build's files only, and deletes the old build's.
  // Browsers look by themselves too, but when they find the time for it. A first visit's
  // worker fetches every file of the build again, with no build to replace: it waits for the
  // window's first frame, so the start does not share the network and the processor with it.
  const returning = navigator.serviceWorker.controller !== null;
  (returning ? moduleLoaded : windowPainted)
    .then(workerAddress)
    .then((address) => navigator.serviceWorker.register(address, { updateViaCache: "none" }))
    // A register() of the address registered already may answer at once, also where that
    // build's install failed; update() compares the server's script with the newest worker's,
    // so such a build is tried again at every look.
    .then((registration) => registration.update())
    .then(
      () => lookedForBuild("looked"),
      // Without it the page works as before, only not offline; offline, there is nothing new.
      () => lookedForBuild("unreachable"),
    );
}
