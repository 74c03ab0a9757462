#!/usr/bin/env python3
"""The JSON documents of numchart-cli --json and of the batch's --format json validate
against docs/chart-values.schema.json (draft 2020-12), and the schema refuses documents
that break it.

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
    for name, breakage in breakages.items():
        broken = copy.deepcopy(good)
        breakage(broken)
        if validator.is_valid(broken):
            fail(f"the schema takes a document with {name}")
    print(f"{len(documents)} documents validate; {len(breakages)} broken ones do not")


if __name__ == "__main__":
    main()
