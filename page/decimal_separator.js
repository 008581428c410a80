// The decimal separator of the browser's language, as FormatReal writes it: a comma under
// German. Read again whenever the user changes the browser's languages.

function read() {
  try {
    const parts = new Intl.NumberFormat(navigator.languages).formatToParts(1.5);
    const decimal = parts.find((part) => part.type === "decimal");
    return decimal ? decimal.value.charAt(0) : ".";
  } catch {
    return ".";
  }
}

let separator = read();
window.addEventListener("languagechange", () => {
  separator = read();
});

export function decimalSeparator() {
  return separator;
}
