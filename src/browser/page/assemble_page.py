#!/usr/bin/env python3
"""Writes the offline page: the shell with the WebAssembly (base64, in a data block the page's
script reads), the module and the page's script inside it, and the page's policy naming
exactly those two scripts by their SHA-256 hashes.

Usage: assemble_page.py SHELL PAGE_JS MODULE_JS MODULE_WASM OUTPUT"""
import base64
import hashlib
import sys


def script_hash(script: str) -> str:
    digest = hashlib.sha256(script.encode("utf-8")).digest()
    return "'sha256-" + base64.b64encode(digest).decode("ascii") + "'"


def main() -> int:
    shell_path, page_path, module_path, wasm_path, output_path = sys.argv[1:6]
    with open(shell_path, encoding="utf-8") as file:
        shell = file.read()
    with open(page_path, encoding="utf-8") as file:
        page = file.read()
    with open(module_path, encoding="utf-8") as file:
        module = file.read()
    with open(wasm_path, "rb") as file:
        wasm = base64.b64encode(file.read()).decode("ascii")
    for name, script in (("the module", module), ("the page's script", page)):
        if "</script" in script.lower():
            print(f"{name} holds </script and cannot stand inside the page", file=sys.stderr)
            return 1
    parts = {"@SCRIPT_HASHES@": script_hash(module) + " " + script_hash(page), "@WASM@": wasm,
             "@MODULE@": module, "@PAGE@": page}
    html = shell
    for mark, part in parts.items():
        before, after = html.split(mark)
        html = before + part + after
    with open(output_path, "w", encoding="utf-8", newline="\n") as file:
        file.write(html)
    return 0


if __name__ == "__main__":
    sys.exit(main())
