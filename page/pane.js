// The output pane: the program hands over its lines in batches, each line ending in "\n";
// the textarea's value holds them joined by "\n".

import { paneElement } from "./window_view.js";

let holdsLines = false;

export function paneAppend(lines) {
  const text = lines.slice(0, -1);
  const element = paneElement();
  // An empty first line leaves the value empty, so whether lines are held is kept apart.
  element.value = holdsLines ? `${element.value}\n${text}` : text;
  holdsLines = true;
}

export function paneClear() {
  paneElement().value = "";
  holdsLines = false;
}

export function paneShow(shown) {
  paneElement().hidden = !shown;
}
