// Turns of the browser's event loop. One turn, for the demo's pauses: the page paints and takes
// input, and the program goes on at once. A message on a channel comes back in the next task;
// setTimeout would wait at least 4 ms once calls nest.

const channel = new MessageChannel();
const waiting = [];
channel.port1.onmessage = () => waiting.shift()();

// `wakeUp` runs in the next task.
export function yieldOnce(wakeUp) {
  waiting.push(wakeUp);
  channel.port2.postMessage(null);
}

// Resolves in the task after the next frame is painted.
export function afterNextPaint() {
  return new Promise((resolve) => {
    requestAnimationFrame(() => yieldOnce(resolve));
  });
}
