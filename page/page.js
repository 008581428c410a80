// The page's entry: loads the program, hands it the page's operations, which it calls as it
// runs, and starts it. Nothing else here calls into the program.

// First, so that the module is asked for before the other modules run.
import { moduleLoaded, preloadedModule } from "./program_module.js";
import { announce } from "./announcer.js";
import { afterNextPaint, yieldOnce } from "./browser_turn.js";
import { markEnded, nextClick, takeClick, windowOpened } from "./click_queue.js";
import { decimalSeparator } from "./decimal_separator.js";
import { inputBox, showMessage } from "./dialogs.js";
import { showError, showFailure, watchProgram } from "./failure.js";
import { registerOffline } from "./offline.js";
import { paneAppend, paneClear, paneShow } from "./pane.js";
import { clearSurface, drawText, setFigureFont } from "./surface.js";
import * as view from "./window_view.js";
import createZolt from "./zolt.js";

const page = {
  setTitle: (caption) => {
    document.title = caption;
  },
  addControl: view.addControl,
  placeControl: view.placeControl,
  setFont: view.setFont,
  setColour: view.setColour,
  setClientSize: view.setClientSize,
  setPhoneArrangement: view.setPhoneArrangement,
  setFigureFont,
  viewWidth: view.viewWidth,
  viewHeight: view.viewHeight,
  nextClick,
  takeClick,
  yieldOnce,
  showEnded: () => {
    view.showEnded();
    markEnded();
  },
  inputBox,
  showMessage,
  paneAppend,
  paneClear,
  paneShow,
  drawText: (x, y, text) => drawText(x, y, text, view.windowColour()),
  clearSurface,
  announce,
  decimalSeparator,
};

document.getElementById("restart").addEventListener("click", () => location.reload());
// The script's own address, which the stack of every error thrown in it names.
watchProgram(document.currentScript ? document.currentScript.src : location.href.split("#")[0]);
// The page starts main itself, as a call that may wait: emscripten's own start calls exit() as
// soon as main first waits for a click, and the throw that ends that exit held the window back.
// The call's promise settles when main ends, at "Ende", or with any error of the program.
createZolt({
  page,
  instantiateWasm: preloadedModule(),
  noInitialRun: true,
  onAbort: (what) => showFailure("program", `abort(${what})`),
})
  .then((program) => {
    view.followView(program);
    return program.ccall("main", "number", ["number", "number"], [0, 0], { async: true });
  })
  .catch(showError);
// The look for a new build starts as soon as the page has its module; only a first visit's
// worker, which has no build to replace, waits for the window's first frame (offline.js).
registerOffline(moduleLoaded(), windowOpened().then(afterNextPaint));
