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

export function registerOffline() {
  const served = location.protocol === "https:" || location.protocol === "http:";
  if (!served) return;
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    refreshMarkup().then(lookedForBuild, () => lookedForBuild("unreachable"));
    return;
  }
  // Each load asks at once whether a new build is on the server: browsers look by themselves
  // too, but when they find the time for it, and a school's update should reach the next visit.
  navigator.serviceWorker
    .register("sw.js", { updateViaCache: "none" })
    .then((registration) => registration.update())
    .then(
      () => lookedForBuild("looked"),
      // Without it the page works as before, only not offline; offline, there is nothing new.
      () => lookedForBuild("unreachable"),
    );
}
