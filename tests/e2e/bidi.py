"""A small WebDriver BiDi client: one WebSocket to a browser's own BiDi endpoint, commands
answered in turn, events kept as they arrive, and values carried both ways as BiDi writes
them. Plain Python 3.11 and Debian's python3-websocket."""

import itertools
import json
import math
import time

import websocket

from waiting import StepTimeout

COMMAND_SECONDS = 30  # what one command may take at most, a page load included


class BidiError(Exception):
    """The browser answered a command with an error, or a script it ran threw."""


class Node:
    """An element the browser handed out, to be handed back to it as an argument."""

    def __init__(self, shared_id):
        self.shared_id = shared_id

    def __repr__(self):
        return f"Node({self.shared_id!r})"


class Connection:
    def __init__(self, url, seconds=COMMAND_SECONDS):
        # The browser refuses a socket that names an Origin: a web page could open one.
        self.socket = websocket.create_connection(url, timeout=seconds, suppress_origin=True)
        self.ids = itertools.count(1)
        self.listeners = {}

    def on(self, event, listener):
        """Has listener(params) called for each `event` that arrives while a command waits."""
        self.listeners[event] = listener

    def command(self, method, params=None, seconds=COMMAND_SECONDS):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params or {}}))
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise StepTimeout(f"the browser did not answer {method} within {seconds} s")
            self.socket.settimeout(left)
            try:
                message = json.loads(self.socket.recv())
            except websocket.WebSocketTimeoutException:
                continue
            if message.get("id") == number:
                if message.get("type") == "error":
                    raise BidiError(f"{method}: {message.get('error')}: "
                                    f"{message.get('message')}")
                return message["result"]
            if message.get("type") == "event" and message["method"] in self.listeners:
                self.listeners[message["method"]](message["params"])

    def close(self):
        self.socket.close()


def local_value(value):
    """A Python value as BiDi takes it in a script's arguments."""
    if isinstance(value, Node):
        return {"sharedId": value.shared_id}
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [local_value(item) for item in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(key), local_value(item)]
                                            for key, item in value.items()]}
    raise TypeError(f"no BiDi value for {value!r}")


NUMBERS = {"NaN": math.nan, "-0": -0.0, "Infinity": math.inf, "-Infinity": -math.inf}


def python_value(remote):
    """A script's result as BiDi gives it, as Python and WebDriver's classic protocol give
    it: lists, dicts, None for null and undefined, a Node for an element."""
    kind = remote["type"]
    value = remote.get("value")
    if kind in ("string", "boolean"):
        return value
    if kind == "number":
        return NUMBERS.get(value, value) if isinstance(value, str) else value
    if kind == "bigint":
        return int(value)
    if kind in ("array", "set", "nodelist", "htmlcollection"):
        return [python_value(item) for item in value or []]
    if kind in ("object", "map"):
        return {key if isinstance(key, str) else python_value(key): python_value(item)
                for key, item in value or []}
    if kind == "node":
        return Node(remote["sharedId"])
    return None
