// The smallest page a browser can start beside ZOLT's: one button, ready once it is laid
// out, marked the way ZOLT's page marks its own ready state.
document.getElementById("only").getBoundingClientRect();
document.documentElement.dataset.zolt = "ready";
