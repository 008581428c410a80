"""A static server for the built page on 127.0.0.1, as a web host serves it: the page's folder
as the site's root, WebAssembly as application/wasm, nothing cached without asking.

Usage: /usr/bin/python3 web_server.py FOLDER
Prints the page's address on its first line, then serves until it is ended.
"""

import functools
import http.server
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".mjs": "text/javascript",
         ".webmanifest": "application/manifest+json", ".css": "text/css"}


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # Every load asks the server again, so a new build shows up on the next visit and
        # only the page's own service worker keeps files for offline use.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


class PageServer:
    """Serves `folder` on 127.0.0.1, on a free port the first time, on the same one after a
    stop(), so the page keeps its origin, and with it its service worker and caches."""

    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.server = None

    def start(self, folder=None):
        self.folder = folder or self.folder
        handler = functools.partial(_Handler, directory=self.folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", self.port), handler)
        self.server.daemon_threads = True
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return self

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.server is not None:
            self.server.shutdown()
            self.server.server_close()
            self.server = None


def main():
    server = PageServer(sys.argv[1]).start()
    print(server.url, flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    main()
