#!/usr/bin/env python3
"""Writes the offline page: the shell with the module and the page's script inside it, and the
page's policy naming exactly those two scripts by their SHA-256 hashes.

Usage: assemble_page.py SHELL PAGE_JS MODULE_JS OUTPUT"""
import base64
import hashlib
import sys


def script_hash(script: str) -> str:
    digest = hashlib.sha256(script.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def main() -> int:
    shell_path, page_path, module_path, output_path = sys.argv[1:5]
    with open(shell_path, encoding="utf-8") as file:
        shell = file.read()
    with open(page_path, encoding="utf-8") as file:
        page = file.read()
    with open(module_path, encoding="utf-8") as file:
        module = file.read()
    for name, script in (("the module", module), ("the page's script", page)):
        if "</script" in script.lower():
            print(f"{name} holds </script and cannot stand inside the page", file=sys.stderr)
            return 1
    html = (shell.replace("@SCRIPT_HASHES@", script_hash(module) + " " + script_hash(page))
            .replace("@MODULE@", module).replace("@PAGE@", page))
    with open(output_path, "w", encoding="utf-8", newline="\n") as file:
        file.write(html)
    return 0


if __name__ == "__main__":
    sys.exit(main())
