"""Folders for the sockets and runtime files of a test's desktop, browsers and servers.

A Unix socket's path holds at most 107 bytes, and a clone of ZOLT may sit in a folder whose
path alone takes most of them. The desktop's buses, Orca's speech server, weston and the AT-SPI
bridge in every browser put their sockets into XDG_RUNTIME_DIR, so each desktop gets a folder
of its own in the system's temporary folder, removed on the way out, also when the stage's
timeout ends the driver with SIGTERM; so do the web servers' pid and lock files. Logs stay in
the output folder.
"""

import atexit
import os
import shutil
import signal
import sys
import tempfile
import threading

SOCKET_PATH_BYTES = 107  # sun_path holds 108 bytes, the last of them the closing NUL
# The longest path a program makes inside XDG_RUNTIME_DIR for a socket of its own: the speech
# server's (the AT-SPI bridge's "at-spi2-XXXXXX/socket", the accessibility bus's
# "at-spi/bus_N" and WebKit's "webkitgtk/dbus-proxy-XXXXXX" are shorter).
LONGEST_INSIDE = "speech-dispatcher/speechd.sock"

_made = []


class SocketPathTooLong(RuntimeError):
    pass


def check_socket_path(path, what):
    """Fails at once, saying why, when `path` is too long for a Unix socket: the program that
    was to listen there would only fail in a log nobody waits on."""
    size = len(os.fsencode(path))
    if size > SOCKET_PATH_BYTES:
        raise SocketPathTooLong(
            f"{what} would be at {path}, {size} bytes, but a Unix socket's path holds at most "
            f"{SOCKET_PATH_BYTES}: set TMPDIR to a shorter folder")
    return path


def short_folder(purpose, inside=LONGEST_INSIDE):
    """A new folder, private to this user, in the system's temporary folder (TMPDIR), for
    the sockets `purpose` names; `inside` is the longest path a socket will have in it.
    Removed by remove(), and at the latest when this process ends."""
    _end_on_sigterm()
    folder = tempfile.mkdtemp(prefix=f"zolt-{purpose}-")  # mode 0700, as XDG_RUNTIME_DIR
    _made.append(folder)
    try:
        check_socket_path(os.path.join(folder, inside), f"a socket in the {purpose}'s folder")
    except SocketPathTooLong:
        remove(folder)
        raise
    return folder


def remove(folder):
    """Removes a folder short_folder() made, whatever the programs left in it."""
    if folder in _made:
        _made.remove(folder)
    shutil.rmtree(folder, ignore_errors=True)


@atexit.register
def _remove_all():
    for folder in list(_made):
        remove(folder)


def _end_on_sigterm():
    """Has SIGTERM end the driver as an exception does, so that its desktops are stopped and
    its folders removed; a driver that handles SIGTERM itself keeps its own handler."""
    if threading.current_thread() is not threading.main_thread():
        return
    if signal.getsignal(signal.SIGTERM) is signal.SIG_DFL:
        signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))
