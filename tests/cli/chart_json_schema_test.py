#!/usr/bin/env python3
"""The JSON documents of numchart-cli --json and of the batch's --format json validate
against docs/chart-values.schema.json (draft 2020-12), a comparison of two persons against
docs/comparison.schema.json, and the schemas refuse documents that break them.

    chart_json_schema_test.py NUMCHART_CLI DOCS_DIRECTORY WORK_DIRECTORY
"""
import copy
import json
import pathlib
import shutil
import subprocess
import sys

import jsonschema

CASES = [
    ["--day", "7", "--month", "3", "--year", "1968", "--name", "Ján Novák",
     "--birth-surname", "Kráľ"],
    ["--day", "7", "--month", "3", "--year", "1968", "--name", "jan novak"],
    ["--day", "29", "--month", "2", "--year", "1984", "--name", "Ľudmila Šťastná",
     "--birth-surname", "Kováčová", "--hour", "14:30", "--place", "Banská Bystrica",
     "--forecast-year", "2031"],
    ["--month", "13", "--year", "1968", "--name", "jan novak", "--hour", "25"],
    ["--day", "1", "--month", "10", "--year", "2000", "--name", "a b", "--birth-surname", "c"],
]


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def cli_documents(cli, work):
    for number, arguments in enumerate(CASES, 1):
        target = work / f"cli-{number}.json"
        run = subprocess.run([cli, *arguments, "--today", "2025-03-07", "--json", str(target)],
                             capture_output=True, text=True, check=False)
        if run.returncode not in (0, 4):
            fail(f"numchart-cli on case {number}: status {run.returncode}: {run.stderr}")
        yield target


def batch_documents(cli, work):
    table = work / "people.csv"
    table.write_text("day,month,year,name,birth_surname,hour,place,forecast_year\r\n"
                     "7,3,1968,jan novak,kral,,,\r\n"
                     "07,13,1968,Ľubo Šťastný,,10:30,\"Bratislava, SK\",2030\r\n",
                     encoding="utf-8")
    run = subprocess.run([cli, "--batch", str(table), "--out-dir", str(work / "batch"),
                          "--format", "json", "--today", "2025-03-07"],
                         capture_output=True, text=True, check=False)
    if run.returncode != 4:
        fail(f"the batch: status {run.returncode}: {run.stderr}")
    return sorted((work / "batch").glob("*.json"))


def comparison_document(cli, work):
    register = work / "kartoteka.sqlite"
    for person in CASES[0], CASES[2]:
        run = subprocess.run([cli, "--add-person", *person, "--register", str(register)],
                             capture_output=True, text=True, check=False)
        if run.returncode != 0:
            fail(f"--add-person: status {run.returncode}: {run.stderr}")
    target = work / "comparison.json"
    run = subprocess.run([cli, "--compare", "1", "2", "--register", str(register),
                          "--today", "2025-03-07", "--json", str(target)],
                         capture_output=True, text=True, check=False)
    if run.returncode != 0:
        fail(f"--compare: status {run.returncode}: {run.stderr}")
    return json.loads(target.read_bytes())


def refuse_breakages(validator, good, breakages, what):
    """A schema that takes anything proves nothing: each breakage must be refused."""
    for name, breakage in breakages.items():
        broken = copy.deepcopy(good)
        breakage(broken)
        if validator.is_valid(broken):
            fail(f"the schema takes {what} with {name}")


def check_comparison(cli, docs, work, chart_schema):
    schema = json.loads((docs / "comparison.schema.json").read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    # The persons' documents refer to the chart's schema beside it.
    resolver = jsonschema.RefResolver("", schema, store={"chart-values.schema.json": chart_schema})
    validator = jsonschema.Draft202012Validator(schema, resolver=resolver)
    document = comparison_document(cli, work)
    errors = [error.message for error in validator.iter_errors(document)]
    if errors:
        fail(f"comparison.json: {errors}")
    comparison = jsonschema.Draft202012Validator(
        {"$ref": "#/$defs/comparison", "$defs": schema["$defs"]})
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
    refuse_breakages(comparison, document["comparison"], breakages, "a comparison")
    broken = copy.deepcopy(document)
    broken["persons"][1]["values"].update({"colour": "red"})
    if validator.is_valid(broken):
        fail("the schema takes a comparison whose second person has an unknown value")
    return len(breakages) + 1


def main():
    cli, docs, work = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    schema = json.loads((docs / "chart-values.schema.json").read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)

    documents = [*cli_documents(cli, work), *batch_documents(cli, work)]
    if len(documents) != len(CASES) + 2:
        fail(f"expected {len(CASES) + 2} documents, got {documents}")
    for path in documents:
        errors = [error.message for error in validator.iter_errors(json.loads(path.read_bytes()))]
        if errors:
            fail(f"{path.name}: {errors}")

    # A schema that takes anything proves nothing: each of these breaks it.
    good = json.loads(documents[0].read_bytes())
    if not good["interpretations"]:
        fail(f"{documents[0].name} has no texts of the shipped set")
    breakages = {
        "a mark that is a number": lambda d: d["values"]["grids"][0]["cells"].update({"1": [1]}),
        "a year that is text": lambda d: d["forecast"][0].update({"year": "2025"}),
        "an eighth forecast year missing": lambda d: d["forecast"].pop(),
        "an unknown value": lambda d: d["values"].update({"colour": "red"}),
        "a period out of range": lambda d: d["forecast"][0].update({"period": 5}),
        "a grid without its red counts": lambda d: d["values"]["grids"][1].pop("red"),
        "no texts at all": lambda d: d.pop("interpretations"),
        "a text of an unknown source": lambda d: d["interpretations"][0].update({"source": "x"}),
        "a text without its matched value": lambda d: d["interpretations"][0].pop("matched"),
        "a text with a year": lambda d: d["interpretations"][0].update({"year": 2025}),
    }
    refuse_breakages(validator, good, breakages, "a document")
    broken = len(breakages) + check_comparison(cli, docs, work, schema)
    print(f"{len(documents)} documents and a comparison validate; {broken} broken ones do not")


if __name__ == "__main__":
    main()
