#!/usr/bin/env python3
"""Writes the page as one HTML file that opens from a folder by double-click, with no server:
the style, the page's modules and the program (built with the module inlined, -sSINGLE_FILE)
inside it, under a Content-Security-Policy that admits exactly these inline parts by their
hashes and no other origin; the program reads its module from its own data: URL. No service
worker: a file needs none to work offline.

usage: single_file.py PAGE_SOURCE_DIR ZOLT_SINGLE_JS OUTPUT_HTML

The modules keep to the few forms of import and export this file rewrites; any other form
stops it, so a new module cannot silently break the single file."""
import base64
import hashlib
import re
import sys
from pathlib import Path

IMPORT_NAMED = re.compile(r'^import \{ ([\w, ]+) \} from "(\./[\w.]+)";$')
IMPORT_ALL = re.compile(r'^import \* as (\w+) from "(\./[\w.]+)";$')
IMPORT_DEFAULT = re.compile(r'^import (\w+) from "(\./[\w.]+)";$')
EXPORT_FUNCTION = re.compile(r"^export ((?:async )?function (\w+))")


def rewrite(name, text):
    """The module as a function returning its exports, and the modules it imports."""
    lines, exports, imports = [], [], []
    for line in text.splitlines():
        if m := IMPORT_NAMED.match(line):
            imports.append(m[2])
            lines.append(f'const {{ {m[1]} }} = modules["{m[2]}"];')
        elif m := IMPORT_ALL.match(line):
            imports.append(m[2])
            lines.append(f'const {m[1]} = modules["{m[2]}"];')
        elif m := IMPORT_DEFAULT.match(line):
            imports.append(m[2])
            lines.append(f'const {m[1]} = modules["{m[2]}"].default;')
        elif m := EXPORT_FUNCTION.match(line):
            exports.append(m[2])
            lines.append(line[len("export "):])
        elif line.startswith(("import ", "export ")):
            sys.exit(f"single_file.py: {name}: cannot inline: {line}")
        else:
            lines.append(line)
    body = "\n".join(lines)
    code = f'modules["{name}"] = (() => {{\n{body}\nreturn {{ {", ".join(exports)} }};\n}})();\n'
    return code, imports


def modules_in_order(source, program):
    """Every module the entry reaches, each after the ones it imports."""
    done, order = set(), []

    def visit(name):
        if name in done:
            return
        done.add(name)
        if name == "./zolt.js":
            order.append(f'modules["./zolt.js"] = (() => {{\n{program}\n'
                         "return { default: createZolt };\n})();\n")
            return
        code, imports = rewrite(name, (source / name[2:]).read_text(encoding="utf-8"))
        for imported in imports:
            visit(imported)
        order.append(code)

    visit("./page.js")
    return "const modules = {};\n" + "".join(order)


def digest(text):
    hashed = base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode()
    return f"'sha256-{hashed}'"


def main():
    source, program_path, output = Path(sys.argv[1]), Path(sys.argv[2]), Path(sys.argv[3])
    html = (source / "index.html").read_text(encoding="utf-8")
    style = "\n" + (source / "zolt.css").read_text(encoding="utf-8")
    script = "\n" + modules_in_order(source, program_path.read_text(encoding="utf-8"))
    policy = (f"default-src 'none'; script-src 'wasm-unsafe-eval' {digest(script)}; "
              f"style-src {digest(style)}; connect-src data:; object-src 'none'; base-uri 'none'")
    html = re.sub(r'<meta http-equiv="Content-Security-Policy" content="[^"]*">',
                  lambda _: f'<meta http-equiv="Content-Security-Policy" content="{policy}">', html)
    html = re.sub(r'<link rel="(manifest|icon|apple-touch-icon)"[^>]*>\n', "", html)
    if "</script" in script or "</style" in style:
        sys.exit("single_file.py: an inlined part would end its element early")
    html = html.replace('<link rel="stylesheet" href="zolt.css">', f"<style>{style}</style>")
    html = html.replace('<script type="module" src="page.js"></script>',
                        f'<script type="module">{script}</script>')
    output.write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
