// How the page's modules report that ZOLT cannot go on: through the failure page inside the
// markup, which shows it in the window's place.

// A failure of one of the kinds the failure page has a text for, with the line for whoever
// runs the server.
export function failureOf(kind, detail) {
  const failure = new Error(detail);
  failure.kind = kind;
  return failure;
}

export function showFailure(kind, detail) {
  if (window.zoltFailure) window.zoltFailure.show(kind, detail);
  else console.error(`ZOLT: ${detail}`);
}

function describe(error) {
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  return String(error);
}

// A failure from the module's loading keeps its kind; anything else stopped the program.
export function showError(error) {
  if (error && error.kind) showFailure(error.kind, error.message);
  else showFailure("program", describe(error));
}

// From here on, errors of the running program stop it where they are seen: an uncaught one
// from the module or from this script. Errors of other scripts, a browser extension's say,
// are left alone.
export function watchProgram(scriptUrl) {
  if (window.zoltFailure) window.zoltFailure.started();
  const fromProgram = (error) =>
    error instanceof WebAssembly.RuntimeError ||
    (error instanceof Error && String(error.stack).includes(scriptUrl));
  window.addEventListener("error", (event) => {
    if (fromProgram(event.error) || event.filename === scriptUrl) {
      showError(event.error || event.message);
    }
  });
  window.addEventListener("unhandledrejection", (event) => {
    if (fromProgram(event.reason)) showError(event.reason);
  });
}
