"""The page's script minified by terser, from the npm packages the page's build installs by
page/tools' lock file: the same text in, the same text out, so two builds of one commit give
the same files. Its names in the page's global scope and its strings stay as they are; only
the script's own white space, comments and local names go."""
import subprocess
import sys
from pathlib import Path


def minified(script, terser):
    """`script` as terser gives it back; `terser` is the package's bin/terser."""
    done = subprocess.run(
        ["node", str(Path(terser)), "--compress", "--mangle", "--ecma", "2020",
         "--comments", "false"],
        input=script.encode("utf-8"), capture_output=True, check=False, timeout=300)
    if done.returncode != 0:
        sys.exit(f"minify.py: terser failed: {done.stderr.decode(errors='replace')}")
    return done.stdout.decode("utf-8").rstrip("\n") + "\n"
