// Served over HTTPS (or from localhost), the page keeps working offline: the service worker
// answers from the cache of the build it was installed with. A page opened as a file needs
// none.

export function registerOffline() {
  const served = location.protocol === "https:" || location.protocol === "http:";
  if (!served || !("serviceWorker" in navigator) || !window.isSecureContext) return;
  navigator.serviceWorker.register("sw.js").catch(() => {
    // Without it the page works as before, only not offline.
  });
}
