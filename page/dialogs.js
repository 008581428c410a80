// The prompt and the message box: modal dialogs centred over the window, which takes no
// clicks while one is open. Each returns a promise the program awaits; the focus goes back
// where it was when the dialog closes.

const inputDialog = document.getElementById("input-box");
const inputTitle = document.getElementById("input-box-title");
const inputPrompt = document.getElementById("input-box-prompt");
const inputField = document.getElementById("input-box-field");
const messageDialog = document.getElementById("message-box");
const messageText = document.getElementById("message-box-text");

document.getElementById("input-box-cancel").addEventListener("click", () => inputDialog.close());

// Opens `dialog` and resolves with its return value once it has closed: "ok" when its OK
// button closed it, "" when Esc, "Abbrechen" or the browser did.
function openModal(dialog, focusWithin) {
  const before = document.activeElement;
  dialog.returnValue = "";
  dialog.showModal();
  focusWithin();
  return new Promise((resolve) => {
    dialog.addEventListener(
      "close",
      () => {
        if (before instanceof HTMLElement && before.isConnected) before.focus();
        resolve(dialog.returnValue);
      },
      { once: true },
    );
  });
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
