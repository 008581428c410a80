// The prompt and the message box: modal dialogs centred over the window, which takes no
// clicks while one is open. Each returns a promise the program awaits; the focus goes back
// where it was when the dialog closes.
//
// They are opened with show(), not showModal(), and kept modal by the page: a backdrop takes
// the clicks, Tab goes round inside the dialog, the focus never stays outside it, Esc closes
// it, and aria-modal tells a screen reader that the window behind does not count. A modal
// dialog takes the window out of Firefox's accessibility tree in the same update that moves
// the focus into the dialog; Orca, its focus taken away, put it into the dialog by itself and
// then did not announce the dialog the focus arrived in. Making the window inert a frame
// later fared no better: the window leaving and coming back between a prompt and a message
// box outran Orca, which then read buttons without their captions. So the window stays in the tree.

import { quiet } from "./announcer.js";
import { afterNextPaint } from "./browser_turn.js";

const inputDialog = document.getElementById("input-box");
const inputTitle = document.getElementById("input-box-title");
const inputPrompt = document.getElementById("input-box-prompt");
const inputField = document.getElementById("input-box-field");
const messageDialog = document.getElementById("message-box");
const messageText = document.getElementById("message-box-text");
const backdrop = document.getElementById("dialog-backdrop");

document.getElementById("input-box-cancel").addEventListener("click", () => inputDialog.close());

const dialogs = [inputDialog, messageDialog];

// On a phone the dialogs keep to the part of the view the on-screen keyboard leaves them
// (zolt.css): the visual viewport, which shrinks and moves as the keyboard comes and goes.
// Read as a dialog opens, not as the page loads: reading it lays the page out, and at load
// that layout held the program's start back.
function followVisibleView() {
  const visible = window.visualViewport;
  if (!visible) return;
  const root = document.documentElement.style;
  root.setProperty("--visible-top", `${visible.offsetTop}px`);
  root.setProperty("--visible-height", `${visible.height}px`);
}
if (window.visualViewport) {
  for (const change of ["resize", "scroll"]) {
    window.visualViewport.addEventListener(change, followVisibleView);
  }
}

function controlsOf(dialog) {
  return [...dialog.querySelectorAll("input, button")];
}

// A click on the backdrop, or on a dialog's text, leaves the focus where it was: on the
// page's body, the keys would go to the window behind.
backdrop.addEventListener("mousedown", (event) => event.preventDefault());
function keepFocusOnClick(event) {
  if (!event.target.closest("input, button, label")) event.preventDefault();
}

// Whatever else moves the focus out of an open dialog, a script or a screen reader's own
// move, the dialog takes it back.
document.addEventListener("focusin", (event) => {
  const open = dialogs.find((dialog) => dialog.open);
  if (open && !open.contains(event.target)) controlsOf(open)[0].focus();
});

function keepKeysInside(dialog, event) {
  if (event.isComposing) return;
  if (event.key === "Escape") {
    event.preventDefault();
    dialog.close();
  } else if (event.key === "Tab") {
    const inside = controlsOf(dialog);
    const at = inside.indexOf(document.activeElement);
    const next = event.shiftKey ? (at <= 0 ? inside.length - 1 : at - 1)
      : (at + 1) % inside.length;
    event.preventDefault();
    inside[next].focus();
  }
}

for (const dialog of dialogs) {
  dialog.addEventListener("mousedown", keepFocusOnClick);
  dialog.addEventListener("keydown", (event) => keepKeysInside(dialog, event));
}

// Chromium tells a screen reader where the focus is only as it paints. A dialog that closed
// and opened again in one task, as a command's second prompt does, kept the focus in the same
// field to its eyes, and the second prompt was heard as its suggestion alone. So a dialog
// opens only once a frame has shown the focus back on the opener of the one before.
//
// Orca then takes focus events that reach it together as one: with the next dialog only a
// frame behind, it skipped the opener's focus, put its own into the new dialog as the dialog
// appeared, and announced neither the dialog's caption nor a message box's text. A pause
// after the frame lets it hear the opener first; no one sees a tenth of a second between two
// dialogs.
const OPENER_HEARD_MS = 100;
let closedFrame = Promise.resolve();

function openerHeard() {
  return afterNextPaint().then(() => new Promise((heard) => setTimeout(heard, OPENER_HEARD_MS)));
}

// Opens `dialog` and resolves with its return value once it has closed: "ok" when its OK
// button closed it, "" when Esc, "Abbrechen" or the browser did.
async function openModal(dialog, focusWithin) {
  await closedFrame;
  const before = document.activeElement;
  dialog.returnValue = "";
  const closed = new Promise((resolve) => {
    dialog.addEventListener(
      "close",
      () => {
        backdrop.hidden = true;
        if (before instanceof HTMLElement && before.isConnected) before.focus();
        closedFrame = openerHeard();
        resolve(dialog.returnValue);
      },
      { once: true },
    );
  });
  // What the live region held was said again when it came back into the tree after a dialog;
  // emptied, it has nothing to say.
  quiet();
  followVisibleView();
  backdrop.hidden = false;
  dialog.show();
  focusWithin();
  return closed;
}

// A carriage return in the prompt starts a new line.
export async function inputBox(caption, prompt, defaultText) {
  inputTitle.textContent = caption;
  inputPrompt.textContent = prompt.replaceAll("\r", "\n");
  inputField.value = defaultText;
  const closedBy = await openModal(inputDialog, () => {
    inputField.focus();
    inputField.select();
  });
  return closedBy === "ok" ? inputField.value : defaultText;
}

export async function showMessage(text) {
  messageText.textContent = text;
  await openModal(messageDialog, () => document.getElementById("message-box-ok").focus());
}
