"""The bridge between the program and the page, named once on each side and held together at
build time: every operation the program calls on the page (`Module.page.NAME` in its
loader) is one the page hands over in page.js's `page` object, and the other way round; and
the control kinds the page tells apart are written into it from the shell's own enum, as
the module ./control_kinds.js. A name missed on either side stops the build."""
import re
import sys
from pathlib import Path

CALLED = re.compile(r"Module\.page\.(\w+)")
OFFERED_OBJECT = re.compile(r"^const page = \{\n(.*?)^\};$", re.MULTILINE | re.DOTALL)
OFFERED_KEY = re.compile(r"^  (\w+)(?::|,)", re.MULTILINE)
KIND_ENUM = re.compile(r"enum class ControlKind \{ ([\w, ]+) \};")


def check_operations(page_js, loader):
    offered_object = OFFERED_OBJECT.search(page_js)
    if not offered_object:
        sys.exit("page_bridge.py: page.js has no `const page = { ... };` to read")
    offered = set(OFFERED_KEY.findall(offered_object[1]))
    called = set(CALLED.findall(loader))
    if called != offered:
        sys.exit(f"page_bridge.py: the program calls {sorted(called - offered)} that page.js "
                 f"does not offer, and page.js offers {sorted(offered - called)} that the "
                 "program never calls")


def control_kinds_module(project):
    """The module ./control_kinds.js: each kind's number, as the program hands it over."""
    header = (project / "shell" / "window_design.h").read_text(encoding="utf-8")
    enum = KIND_ENUM.search(header)
    if not enum:
        sys.exit("page_bridge.py: shell/window_design.h has no ControlKind enum to read")
    names = [name.strip()[1:].upper() for name in enum[1].split(",")]
    body = "".join(f"const {name} = {number};\n" for number, name in enumerate(names))
    return (f'modules["./control_kinds.js"] = (() => {{\n{body}'
            f'return {{ {", ".join(names)} }};\n}})();\n')


def project_of(source):
    return Path(source).resolve().parent
