// Served over HTTPS (or from localhost), the page keeps working offline: the service worker
// answers from the cache of the build it was installed with. A page opened as a file needs
// none.

// Set once this load has finished looking for a new build, "looked" or "unreachable": whoever
// waits for a new build can tell a look still under way from one that has settled.
function lookedForBuild(outcome) {
  document.documentElement.dataset.build = outcome;
}

export function registerOffline() {
  const served = location.protocol === "https:" || location.protocol === "http:";
  if (!served || !("serviceWorker" in navigator) || !window.isSecureContext) return;
  // Each load asks at once whether a new build is on the server: browsers look by themselves
  // too, but when they find the time for it, and a school's update should reach the next visit.
  navigator.serviceWorker
    .register("sw.js")
    .then((registration) => registration.update())
    .then(
      () => lookedForBuild("looked"),
      // Without it the page works as before, only not offline; offline, there is nothing new.
      () => lookedForBuild("unreachable"),
    );
}
