// The output pane: the program hands over its lines in batches, each line ending in "\n";
// the textarea's value holds them joined by "\n".

let holdsLines = false;

function pane() {
  return document.getElementById("RichEdit1");
}

export function paneAppend(lines) {
  const text = lines.slice(0, -1);
  const element = pane();
  // An empty first line leaves the value empty, so whether lines are held is kept apart.
  element.value = holdsLines ? `${element.value}\n${text}` : text;
  holdsLines = true;
}

export function paneClear() {
  pane().value = "";
  holdsLines = false;
}

export function paneShow(shown) {
  pane().hidden = !shown;
}
