// The decimal separator of the browser's language, as FormatReal writes it: a comma under
// German. Read again whenever the user changes the browser's languages. It is read when a
// command first asks for it, not at start: a browser's first number format loads its
// locale data, which held up the window by tens of milliseconds.

function read() {
  try {
    const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return decimal ? decimal.value.charAt(0) : ".";
  } catch {
    return ".";
  }
}

let separator = null;
window.addEventListener("languagechange", () => {
  separator = null;
});

export function decimalSeparator() {
  if (separator === null) separator = read();
  return separator;
}
