// What the page shows in the window's place when ZOLT cannot run: a word for the student, a
// button that loads the page again, and one line for whoever runs the server. It sits inside
// the markup, before page.js, and keeps to the oldest syntax, so that it still speaks where
// page.js never loads, or loads and cannot even be read by an old browser.
(function () {
  "use strict";

  var TEXTS = {
    load: "ZOLT konnte nicht vollständig geladen werden.",
    damaged: "Eine Datei von ZOLT ist auf dem Server beschädigt oder unvollständig.",
    offline: "Die Verbindung zum Server ist abgebrochen, während ZOLT geladen wurde.",
    browser: "Dieser Browser kann ZOLT nicht ausführen. Bitte nimm einen aktuellen Browser.",
    program: "In ZOLT ist ein Fehler aufgetreten, und ZOLT wurde angehalten.",
  };
  var started = false;
  var shown = false;

  function element(id) {
    return document.getElementById(id);
  }

  function closeDialogs() {
    var open = document.querySelectorAll("dialog[open]");
    for (var i = 0; i < open.length; i += 1) {
      if (typeof open[i].close === "function") open[i].close();
      else open[i].removeAttribute("open");
    }
  }

  // Only the first failure is shown: what follows from it would hide its cause.
  function showFailure(kind, detail) {
    if (window.console) console.error("ZOLT: " + detail);
    if (shown) return;
    shown = true;
    closeDialogs();
    element("window").hidden = true;
    element("ended").hidden = true;
    element("failed-text").textContent = TEXTS[kind] || TEXTS.program;
    element("failed-detail").textContent = "Für die Verwaltung: " + detail;
    element("failed").hidden = false;
    document.documentElement.setAttribute("data-zolt", "failed");
    element("failed-reload").focus();
  }

  function isPageScript(url) {
    return /(^|\/)page(\.[0-9a-f]+)?\.js(\?|$)/.test(url || "");
  }

  // The status a script's request ended with, where the browser tells it.
  function statusOf(url) {
    var entries = window.performance && performance.getEntriesByName
      ? performance.getEntriesByName(url) : [];
    var status = entries.length ? entries[entries.length - 1].responseStatus : 0;
    return status ? "HTTP " + status : "nicht geladen (Server nicht erreichbar oder Datei fehlt)";
  }

  function fileOf(url) {
    return String(url).replace(/^.*\//, "").replace(/\?.*$/, "");
  }

  // Until page.js has started the program, an error of page.js itself means it did not load,
  // or this browser cannot read it.
  window.addEventListener("error", function (event) {
    if (started) return;
    var target = event.target;
    if (target && target.tagName === "SCRIPT" && isPageScript(target.src)) {
      showFailure("load", fileOf(target.src) + ": " + statusOf(target.src));
    } else if (isPageScript(event.filename)) {
      showFailure("browser", fileOf(event.filename) + ": " + event.message);
    }
  }, true);

  element("failed-reload").addEventListener("click", function () {
    location.reload();
  });

  window.zoltFailure = {
    show: showFailure,
    started: function () {
      started = true;
    },
  };
})();
