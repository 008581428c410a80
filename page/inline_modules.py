"""The page's modules as one script: each module becomes a function that returns its exports,
run after the modules it imports, with the program (the text that defines createZolt) in
place of ./zolt.js and the shell's control kinds in place of ./control_kinds.js. The single
file and the served page's page.js are both made of it.

The modules keep to the few forms of import and export this rewrites; any other form stops
the build, so a new module cannot silently break either form of the page."""
import re
import sys

from page_bridge import check_operations, control_kinds_module, project_of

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
            sys.exit(f"inline_modules.py: {name}: cannot inline: {line}")
        else:
            lines.append(line)
    body = "\n".join(lines)
    code = f'modules["{name}"] = (() => {{\n{body}\nreturn {{ {", ".join(exports)} }};\n}})();\n'
    return code, imports


def modules_in_order(source, program):
    """Every module the entry reaches, each after the ones it imports; the bridge to the
    program checked on the way."""
    check_operations((source / "page.js").read_text(encoding="utf-8"), program)
    done, order = set(), []

    def visit(name):
        if name in done:
            return
        done.add(name)
        if name == "./zolt.js":
            order.append(f'modules["./zolt.js"] = (() => {{\n{program}\n'
                         "return { default: createZolt };\n})();\n")
            return
        if name == "./control_kinds.js":
            order.append(control_kinds_module(project_of(source)))
            return
        code, imports = rewrite(name, (source / name[2:]).read_text(encoding="utf-8"))
        for imported in imports:
            visit(imported)
        order.append(code)

    visit("./page.js")
    return "const modules = {};\n" + "".join(order)
