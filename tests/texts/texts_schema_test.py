#!/usr/bin/env python3
"""The shipped texts (data/texts/sk.json) and a practitioner's own file validate against
docs/texts.schema.json (draft 2020-12), and the schema refuses files that break the format.

    texts_schema_test.py SCHEMA SHIPPED_FILE OWN_FILE
"""
import copy
import json
import pathlib
import sys

import jsonschema


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def main():
    schema_path, shipped, own = (pathlib.Path(argument) for argument in sys.argv[1:4])
    schema = json.loads(schema_path.read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)

    for path in (shipped, own):
        errors = [error.message for error in validator.iter_errors(json.loads(path.read_bytes()))]
        if errors:
            fail(f"{path}: {errors}")

    good = json.loads(own.read_bytes())
    entry = lambda d: d["entries"][0]  # noqa: E731
    breakages = {
        "another format": lambda d: d.update({"format": "texts"}),
        "version 2": lambda d: d.update({"version": 2}),
        "no entries": lambda d: d.pop("entries"),
        "a property more": lambda d: d.update({"author": "x"}),
        "a language that is no tag": lambda d: d.update({"language": "slovensky jazyk"}),
        "an unknown key": lambda d: entry(d).update({"key": "xyz"}),
        "a spreadsheet column without texts": lambda d: entry(d).update({"key": "grid1_red_1"}),
        "no text": lambda d: entry(d).pop("text"),
        "a value that is a number": lambda d: entry(d).update({"value": 7}),
        "a value of 101 characters": lambda d: entry(d).update({"value": "á" * 101}),
        "a title of 101 characters": lambda d: entry(d).update({"title": "ž" * 101}),
        "a text of 4,001 characters": lambda d: entry(d).update({"text": "ľ" * 4001}),
        "a bell in a text": lambda d: entry(d).update({"text": "a\u0007b"}),
        "a lone CR in a text": lambda d: entry(d).update({"text": "a\rb"}),
        "a C1 control in a text": lambda d: entry(d).update({"text": "a\u0085b"}),
        "a tab in a title": lambda d: entry(d).update({"title": "a\tb"}),
        "a line feed ending a value": lambda d: entry(d).update({"value": "7\n"}),
        "an entry's property more": lambda d: entry(d).update({"note": ""}),
    }
    for name, breakage in breakages.items():
        broken = copy.deepcopy(good)
        breakage(broken)
        if validator.is_valid(broken):
            fail(f"the schema takes a file with {name}")
    print(f"2 files validate; {len(breakages)} broken ones do not")


if __name__ == "__main__":
    main()
