"""A static server for the built page on 127.0.0.1, as a web host serves it: the page's folder
as the site's root, WebAssembly as application/wasm, nothing cached without asking. As an
untuned host it sends no Cache-Control, so browsers cache by the files' times; and it can
fail a file on purpose, with a status or by dropping the connection.

Usage: /usr/bin/python3 web_server.py FOLDER
Prints the page's address on its first line, then serves until it is ended.
"""

import functools
import http.server
import os
import re
import socket
import sys
import threading

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".mjs": "text/javascript",
         ".webmanifest": "application/manifest+json", ".css": "text/css"}


_GIVEN_PORTS = set()  # every port a server of this process has had
DROP = "drop"  # a fault: the connection closed with no answer
CUT = "cut"  # a fault: the first half of the file, as if that were all of it


class _Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        # Every load asks the server again, so a new build shows up on the next visit and
        # only the page's own service worker keeps files for offline use.
        if not self.server.untuned:
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def guess_type(self, path):
        own = self.server.types.get(os.path.splitext(path)[1])
        return own or super().guess_type(path)

    def do_GET(self):
        fault = self.server.fault_of(self.path)
        if fault == DROP:
            self.close_connection = True
        elif fault == CUT:
            self._send_half()
        elif fault is not None:
            self.send_error(fault)
        else:
            super().do_GET()

    def _send_half(self):
        path = self.translate_path(self.path)
        with open(path, "rb") as served:
            body = served.read()
        body = body[:len(body) // 2]
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(path))
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    """Keeps the connections it has accepted, so that a stop can close them: browsers open a
    connection before they have a request for it, and one the stopped server had accepted
    would be answered from its folder after the server had moved on to another."""

    daemon_threads = True

    def __init__(self, *args):
        super().__init__(*args)
        self.open_connections = set()
        self.open_lock = threading.Lock()
        self.stopping = False

    def process_request(self, request, client_address):
        with self.open_lock:
            self.open_connections.add(request)
        super().process_request(request, client_address)

    def shutdown_request(self, request):
        with self.open_lock:
            self.open_connections.discard(request)
        super().shutdown_request(request)

    def close_connections(self):
        self.stopping = True
        with self.open_lock:
            connections = list(self.open_connections)
        for connection in connections:
            try:
                connection.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass  # closed by its own thread meanwhile

    def handle_error(self, request, client_address):
        if not self.stopping:  # a connection the stop closed under its answer is no fault
            super().handle_error(request, client_address)


class PageServer:
    """Serves `folder` on 127.0.0.1, on a free port the first time, on the same one after a
    stop(), so the page keeps its origin, and with it its service worker and caches."""

    def __init__(self, folder, untuned=False, types=None):
        """`types`: {extension: type} that this server names otherwise than TYPES."""
        self.folder = folder
        self.untuned = untuned
        self.types = types or {}
        self.port = 0
        self.server = None
        self.faults = {}

    def fail(self, pattern, fault):
        """Answers every request whose path matches `pattern` with `fault`, an HTTP status
        or DROP, until heal()."""
        self.faults[re.compile(pattern)] = fault

    def heal(self):
        self.faults.clear()

    def _fault_of(self, path):
        return next((fault for pattern, fault in self.faults.items() if pattern.search(path)),
                    None)

    def start(self, folder=None):
        self.folder = folder or self.folder
        handler = functools.partial(_Handler, directory=self.folder)
        self.server = self._bound(handler)
        self.server.untuned = self.untuned
        self.server.types = self.types
        self.server.fault_of = self._fault_of
        self.port = self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        return self

    def _bound(self, handler):
        """A server on this server's port, or on a port no server of this process has had:
        a new origin, which no service worker or cache of an earlier one answers for."""
        while True:
            server = _Server(("127.0.0.1", self.port), handler)
            port = server.server_address[1]
            if self.port or port not in _GIVEN_PORTS:
                _GIVEN_PORTS.add(port)
                return server
            server.server_close()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.server is not None:
            self.server.shutdown()
            self.server.close_connections()
            self.server.server_close()
            self.server = None


def main():
    server = PageServer(sys.argv[1]).start()
    print(server.url, flush=True)
    threading.Event().wait()


if __name__ == "__main__":
    main()
