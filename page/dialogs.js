// The prompt and the message box: modal dialogs centred over the window, which takes no
// clicks while one is open. Each returns a promise the program awaits; the focus goes back
// where it was when the dialog closes.

import { quiet } from "./announcer.js";
import { afterNextPaint } from "./browser_turn.js";

const inputDialog = document.getElementById("input-box");
const inputTitle = document.getElementById("input-box-title");
const inputPrompt = document.getElementById("input-box-prompt");
const inputField = document.getElementById("input-box-field");
const messageDialog = document.getElementById("message-box");
const messageText = document.getElementById("message-box-text");

document.getElementById("input-box-cancel").addEventListener("click", () => inputDialog.close());

// Chromium tells a screen reader where the focus is only as it paints. A dialog that closed
// and opened again in one task, as a command's second prompt does, kept the focus in the same
// field to its eyes, and the second prompt was heard as its suggestion alone. So a dialog
// opens again only once a frame has shown the focus back on its opener.
const closedFrame = new Map();

// Opens `dialog` and resolves with its return value once it has closed: "ok" when its OK
// button closed it, "" when Esc, "Abbrechen" or the browser did.
async function openModal(dialog, focusWithin) {
  await closedFrame.get(dialog);
  const before = document.activeElement;
  dialog.returnValue = "";
  const closed = new Promise((resolve) => {
    dialog.addEventListener(
      "close",
      () => {
        if (before instanceof HTMLElement && before.isConnected) before.focus();
        closedFrame.set(dialog, afterNextPaint());
        resolve(dialog.returnValue);
      },
      { once: true },
    );
  });
  // The live region comes back into the tree with the window, and what it held was said again.
  quiet();
  dialog.showModal();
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
