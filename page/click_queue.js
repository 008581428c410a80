// Clicks wait here until the program takes them: JavaScript never hands the program a click,
// it awaits the next one in its main loop or takes the queued ones in a demo's pause.
// The page's state follows: "busy" from a click on, "ready" when the program waits again.

const queue = [];
let wake = null;
let markOpened = null;
const opened = new Promise((resolve) => {
  markOpened = resolve;
});

// Resolves when the program first waits for a click: the window is built and shown.
export function windowOpened() {
  return opened;
}

function setState(state) {
  document.documentElement.dataset.zolt = state;
  if (state === "ready") markOpened();
}

export function queueClick(command) {
  queue.push(command);
  setState("busy");
  if (wake) {
    const resolve = wake;
    wake = null;
    resolve();
  }
}

// Awaited by the main loop: the command of the next click.
export async function nextClick() {
  while (queue.length === 0) {
    setState("ready");
    await new Promise((resolve) => {
      wake = resolve;
    });
  }
  return queue.shift();
}

// The next queued click, or 0 (no command) when none waits.
export function takeClick() {
  return queue.length > 0 ? queue.shift() : 0;
}

export function markEnded() {
  queue.length = 0;
  setState("ended");
}
