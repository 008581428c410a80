// What the page needs of a browser, looked at before any of its modules runs, in syntax that
// every browser still reads: the names of those missing, none where all are there.
function missingFeatures() {
  var missing = [];
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    missing.push("WebAssembly");
  }
  if (typeof HTMLDialogElement !== "function" ||
      typeof HTMLDialogElement.prototype.showModal !== "function") {
    missing.push("<dialog>");
  }
  if (typeof Promise !== "function") missing.push("Promise");
  if (typeof MessageChannel !== "function") missing.push("MessageChannel");
  if (typeof TextDecoder !== "function") missing.push("TextDecoder");
  if (typeof String.prototype.replaceAll !== "function") missing.push("String.replaceAll");
  if (typeof Intl !== "object" || typeof Intl.NumberFormat.prototype.formatToParts !== "function") {
    missing.push("Intl.NumberFormat.formatToParts");
  }
  return missing;
}
