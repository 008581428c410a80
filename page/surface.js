// The window's own drawing surface beneath the controls, where the demo writes its numbers.
// The canvas also keeps, as data-texts, every text drawn since the last repaint.

const canvas = document.getElementById("surface");
const context = canvas.getContext("2d");
let drawn = [];
let scale = 1;
// The context's first use after a resize makes its backing store, which takes longer than all
// the rest of the window's start; it is left to the first drawing.
let backed = false;

function record() {
  canvas.dataset.texts = JSON.stringify(drawn);
}

export function resizeSurface(width, height) {
  scale = window.devicePixelRatio || 1;
  canvas.width = Math.round(width * scale);
  canvas.height = Math.round(height * scale);
  canvas.style.width = `${width}px`;
  canvas.style.height = `${height}px`;
  backed = false;
  drawn = [];
  record();
}

function back() {
  if (!backed) context.setTransform(scale, 0, 0, scale, 0, 0);
  backed = true;
}

// The text's top-left corner at (x, y), in the window's font on the window's colour.
export function drawText(x, y, text, font, background) {
  back();
  context.font = font;
  context.textBaseline = "top";
  const metrics = context.measureText(text);
  const height = metrics.fontBoundingBoxDescent + metrics.fontBoundingBoxAscent;
  context.fillStyle = background;
  context.fillRect(x, y, Math.ceil(metrics.width), Math.ceil(height || parseFloat(font) * 1.2));
  context.fillStyle = "black";
  context.fillText(text, x, y);
  drawn.push([x, y, text]);
  record();
}

export function clearSurface() {
  // A surface not drawn on since its resize is blank already.
  if (backed) context.clearRect(0, 0, canvas.width, canvas.height);
  drawn = [];
  record();
}
