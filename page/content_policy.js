// The served page's Content-Security-Policy, in force before anything else of the page runs:
// page.js begins with this. A policy in a meta element of index.html held the window back in
// Chromium, which asks for none of the files the markup names until its parser has applied
// such a policy. All the markup names before this runs are this origin's own files, and
// nothing from outside reaches the page before it. The page's build puts the hashes of the
// markup's own style and of its failure page's script in place of @STYLE_DIGEST@ and
// @FAILURE_DIGEST@.
{
  const policy = document.createElement("meta");
  policy.httpEquiv = "Content-Security-Policy";
  policy.content = [
    "default-src 'self'",
    "script-src 'self' 'wasm-unsafe-eval' @FAILURE_DIGEST@",
    "style-src @STYLE_DIGEST@",
    "img-src 'self'",
    "object-src 'none'",
    "base-uri 'none'",
    "form-action 'none'",
    "connect-src 'self'",
  ].join("; ");
  document.head.prepend(policy);
}
