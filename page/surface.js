// The window's own drawing surface beneath the controls, where the demo writes its numbers.
// Each text is an element of its own: on a canvas the size of the window, the first drawings
// after a frame had the browser copy the whole bitmap, and one took longer than a demo's
// pause may run over. The surface also keeps, as data-texts, every text drawn since the last
// repaint.

const surface = document.getElementById("surface");
let drawn = [];

function record() {
  surface.dataset.texts = JSON.stringify(drawn);
}

// What is drawn stays: a phone that turns has the program draw it again where it now belongs.
export function resizeSurface(width, height) {
  surface.style.width = `${width}px`;
  surface.style.height = `${height}px`;
}

export function setFigureFont(pixels) {
  surface.style.fontSize = `${pixels}px`;
}

// The text's top-left corner at (x, y), in the window's font on `background`, over whatever
// was drawn there before.
export function drawText(x, y, text, background) {
  const ink = document.createElement("span");
  ink.textContent = text;
  ink.style.left = `${x}px`;
  ink.style.top = `${y}px`;
  ink.style.backgroundColor = background;
  surface.append(ink);
  drawn.push([x, y, text]);
  record();
}

export function clearSurface() {
  surface.replaceChildren();
  drawn = [];
  record();
}
