"""The program's prompts and message boxes as the accessibility tree shows them, for the
harnesses that read the tree (X11's and Wayland's): a prompt is read once its field is ready,
answered or cancelled, and left once the tree shows it gone; a message box read, then closed.
Each front end says only how a user fills a prompt's field and presses a dialog's buttons."""

from atspi import find, text_of
from protocol import Message, Prompt
from waiting import wait_until


class Dialog:
    """A prompt or message box as the accessibility tree shows it, for the harnesses; rows
    get what it showed as a protocol.Prompt or protocol.Message."""

    def __init__(self, node):
        self.node = node
        self.title = node.name
        self.labels = [child.name for child in node
                       if child is not None and child.getRoleName() == "label" and child.name]
        edit = find(node, "text", depth=1)
        self.text = text_of(edit) if edit is not None else None

    def as_prompt(self, text=None):
        """What the prompt showed; `text`, what its field held instead, when it was read."""
        return Prompt(self.title, self.labels, self.text if text is None else text)

    def as_message(self):
        return Message(self.title, self.labels)


class AtspiDialogs:
    """prompt(), answer(), cancel() and message() of protocol.Program, for a program whose
    prompts are top-level "dialog"s of its application in the tree and its message boxes
    "alert"s, found by the program's _top_level(role). A front end gives how its user acts:

    - _field_ready(edit): whether a prompt's field is ready to take the user's text;
    - _put_text(dialog, text): puts `text` over the suggestion in the prompt's field;
    - _press_ok(dialog) and _press_cancel(dialog): the prompt's OK and "Abbrechen";
    - _close_message(box): closes the message box by its OK.
    """

    def prompt(self, seconds=5):
        """The open prompt, once its field is ready."""
        return self._opened_prompt(seconds).as_prompt()

    def answer(self, text, seconds=5, typed_by=None):
        """Puts `text` over the open prompt's suggestion and presses its OK; `typed_by`, when
        given, types the text instead."""
        dialog = self._opened_prompt(seconds)
        typed_by() if typed_by is not None else self._put_text(dialog, text)
        wait_until(f"{text!r} in the prompt", lambda: Dialog(self._top_level("dialog")).text
                   == text)
        self._press_ok(dialog)
        self._wait_closed("dialog", "prompt", (dialog.title, dialog.labels, text))
        return dialog.as_prompt()

    def cancel(self, seconds=5):
        """Closes the open prompt without an answer."""
        dialog = self._opened_prompt(seconds)
        self._press_cancel(dialog)
        self._wait_closed("dialog", "prompt", (dialog.title, dialog.labels, dialog.text))
        return dialog.as_prompt()

    def message(self, seconds=10):
        """The open message box, read, then closed by its OK."""
        box = Dialog(wait_until("a message box", lambda: self._top_level("alert"), seconds))
        self._close_message(box)
        self._wait_closed("alert", "message box", (box.title, box.labels, box.text))
        return box.as_message()

    def _opened_prompt(self, seconds):
        def ready():
            node = self._top_level("dialog")
            edit = node is not None and find(node, "text", depth=1)
            return node if edit and self._field_ready(edit) else None
        return Dialog(wait_until("a prompt", ready, seconds))

    def _wait_closed(self, role, what, shown):
        """Waits until the dialog that showed `shown` is gone: none open, or the next one."""
        def gone():
            node = self._top_level(role)
            if node is None:
                return True
            now = Dialog(node)
            return (now.title, now.labels, now.text) != shown
        wait_until(f"the {what} to close", gone)
