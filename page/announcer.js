// Texts a screen reader says as they appear, while the focus stays where it is.

const region = document.getElementById("announcer");
let last = "";

export function announce(text) {
  // A live region says only what changes: the same text again gets a no-break space, so a
  // second identical report is spoken too.
  const said = text === last ? text + "\u00a0" : text;
  region.textContent = said;
  last = said;
}

// Empties the region without a word.
export function quiet() {
  region.textContent = "";
}
