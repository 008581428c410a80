// The window's client area and its controls, as the program describes and places them.

import { afterNextPaint } from "./browser_turn.js";
import { queueClick } from "./click_queue.js";
// Written by the page's build from the shell's ControlKind.
import { BEVEL, PANE } from "./control_kinds.js";
import { resizeSurface } from "./surface.js";

const area = document.getElementById("window");
let pane = null;

// The control of the pane's kind, once the program has added it.
export function paneElement() {
  return pane;
}

function newControl(kind, caption, command) {
  if (kind === PANE) {
    const pane = document.createElement("textarea");
    pane.readOnly = true;
    pane.wrap = "off";
    pane.spellcheck = false;
    pane.hidden = true;
    pane.setAttribute("aria-label", "Ausgabe");
    return pane;
  }
  if (kind === BEVEL) {
    const bevel = document.createElement("div");
    bevel.className = "bevel";
    return bevel;
  }
  const button = document.createElement("button");
  button.type = "button";
  button.textContent = caption;
  button.addEventListener("click", () => queueClick(command));
  return button;
}

// Added in the order the Tab key is to visit them.
export function addControl(name, kind, caption, command) {
  const control = newControl(kind, caption, command);
  control.id = name;
  if (kind === PANE) pane = control;
  area.append(control);
}

export function placeControl(name, left, top, width, height) {
  const style = document.getElementById(name).style;
  style.left = `${left}px`;
  style.top = `${top}px`;
  style.width = `${width}px`;
  style.height = `${height}px`;
}

export function setFont(pixels) {
  area.style.fontSize = `${pixels}px`;
}

export function setColour(red, green, blue) {
  const colour = `rgb(${red}, ${green}, ${blue})`;
  area.style.backgroundColor = colour;
  document.body.style.backgroundColor = colour;
}

export function windowColour() {
  return area.style.backgroundColor;
}

// The page's dialogs and its ended view take a phone's sizes with the window (zolt.css).
export function setPhoneArrangement(phone) {
  document.documentElement.dataset.arrangement = phone ? "phone" : "designed";
}

// The program lays its window out again for each new size of the view, a phone turned or a
// split screen moved; the page only tells it, while the window is there to be laid out.
export function followView(program) {
  addEventListener("resize", () => {
    const state = document.documentElement.dataset.zolt;
    if (!area.hidden && (state === "ready" || state === "busy")) program._zolt_view_changed();
  });
}

export function setClientSize(width, height) {
  area.style.width = `${width}px`;
  area.style.height = `${height}px`;
  resizeSurface(width, height);
}

// The view is the browser's screen, so its size takes in the room of any scroll bar. A phone's
// or a tablet's browser zoomed out to a window wider than the view, as a split screen narrows
// a tablet's, or zoomed in by a pinch, reports the part it shows: that part at its scale is
// the view itself.
function viewSize(inner, visible) {
  const scale = window.visualViewport ? window.visualViewport.scale : 1;
  return scale === 1 ? inner : Math.round(visible * scale);
}

export function viewWidth() {
  return viewSize(window.innerWidth, window.visualViewport && window.visualViewport.width);
}

export function viewHeight() {
  return viewSize(window.innerHeight, window.visualViewport && window.visualViewport.height);
}

// The focus goes to the restart button, which a screen reader says with the text above it: the
// button that had it is gone with the window. Chromium tells a screen reader of the focus only
// as it paints, and a focus given with the window's removal was heard as nothing; so it is
// given a frame later.
export function showEnded() {
  area.hidden = true;
  document.getElementById("ended").hidden = false;
  afterNextPaint().then(() => document.getElementById("restart").focus());
}
