#!/usr/bin/env python3
"""A comparison's "comparison" object validates against its part of
docs/comparison.schema.json (draft 2020-12), and the schema refuses objects that break it.

    comparison_schema_check.py DOCS_DIRECTORY COMPARISON_OBJECT_FILE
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
    docs, produced = (pathlib.Path(argument) for argument in sys.argv[1:3])
    for name in ("comparison.schema.json", "chart-values.schema.json"):
        jsonschema.Draft202012Validator.check_schema(
            json.loads((docs / name).read_text(encoding="utf-8")))
    schema = json.loads((docs / "comparison.schema.json").read_text(encoding="utf-8"))
    # The comparison object alone: the persons' documents are checked as one chart's.
    validator = jsonschema.Draft202012Validator(
        {"$ref": "#/$defs/comparison", "$defs": schema["$defs"]})

    good = json.loads(produced.read_bytes())
    errors = [error.message for error in validator.iter_errors(good)]
    if errors:
        fail(f"{produced}: {errors}")

    row = lambda d: d["rows"][0]  # noqa: E731
    grid = lambda d: d["combined_grid"]  # noqa: E731
    breakages = {
        "no rows": lambda d: d.pop("rows"),
        "a property more": lambda d: d.update({"titles": []}),
        "a grid cell's key": lambda d: row(d).update({"key": "grid2_1"}),
        "one value": lambda d: row(d).update({"values": ["7"]}),
        "a sum that is a number": lambda d: row(d).update({"sum": 14}),
        "a sum not shown as a grid's": lambda d: row(d).update({"sum": "14"}),
        "no difference": lambda d: row(d).pop("difference"),
        "a cell less": lambda d: grid(d)["cells"].pop("9"),
        "a mark of two digits": lambda d: grid(d)["cells"].update({"1": ["11"]}),
        "two row sums": lambda d: grid(d).update({"row_sums": ["1", "2"]}),
        "red marks": lambda d: grid(d).update({"red": {}}),
        "an age that is text": lambda d: d["forecast"][0].update({"ages": ["57", "57"]}),
        "a text on one number": lambda d: d["interpretations"][0].update({"value": "7"}),
        "a text of an unknown source": lambda d: d["interpretations"][0].update({"source": "x"}),
    }
    for name, breakage in breakages.items():
        broken = copy.deepcopy(good)
        breakage(broken)
        if validator.is_valid(broken):
            fail(f"the schema takes a comparison with {name}")
    print(f"the comparison validates; {len(breakages)} broken ones do not")


if __name__ == "__main__":
    main()
