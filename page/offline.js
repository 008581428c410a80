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
    .then(() => navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }))
    .then((registration) => registration.update())
    .then(
      () => lookedForBuild("looked"),
      // Without it the page works as before, only not offline; offline, there is nothing new.
      () => lookedForBuild("unreachable"),
    );
}
