"""Orca's customisation file in the rows' Orca home, loaded by Orca as it starts.

Orca buffers its debug file; here each line is written at once, so the rows read what Orca
did as it does it.

The rows' speech server speaks nothing, so it ends each message as soon as it gets it. Its
end can then reach Orca's speech client before the client has noted whom to tell, a race the
client's own source names; the end is dropped, and a page that Orca reads through as it loads
stops there for good. A voice that speaks ends far later. Events that come that early are kept
for the note that follows them.
"""

import speechd.client as speechd_client
from orca import debug

if debug.debugFile is not None:
    debug.debugFile.reconfigure(line_buffering=True)

EARLY_MESSAGES_KEPT = 200  # of messages spoken without a callback, their events never taken


def keep_early_events(handler_class):
    deliver, note = handler_class.__call__, handler_class.add_callback

    def on_event(self, msg_id, client_id, type, **kwargs):
        with self._lock:
            early = msg_id not in self._callbacks and client_id == self._client_id
            if early:
                kept = self.__dict__.setdefault("early_events", {})
                kept.setdefault(msg_id, []).append((type, kwargs))
                while len(kept) > EARLY_MESSAGES_KEPT:
                    del kept[next(iter(kept))]
        if not early:
            deliver(self, msg_id, client_id, type, **kwargs)

    def on_note(self, msg_id, callback, event_types):
        note(self, msg_id, callback, event_types)
        with self._lock:
            events = self.__dict__.get("early_events", {}).pop(msg_id, [])
        for type, kwargs in events:
            deliver(self, msg_id, self._client_id, type, **kwargs)

    handler_class.__call__ = on_event
    handler_class.add_callback = on_note


keep_early_events(speechd_client._CallbackHandler)
