#!/usr/bin/env python3
"""Checks that the ctest tests' filters of a test program run each of its tests exactly once.

Usage: check_test_filters.py PROGRAM FILTER...  (one gtest filter per ctest test)
A suite that no filter names would never run under ctest; one that two name would run twice;
a filter that names nothing (a mistyped set of cases that may skip) passes a ctest test that
runs nothing.
"""

import subprocess
import sys


def listed(program, gtest_filter=None):
    command = [program, "--gtest_list_tests"]
    if gtest_filter is not None:
        command.append("--gtest_filter=" + gtest_filter)
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    tests, suite = [], ""
    for line in output.splitlines():
        if not line.strip():
            continue
        if not line.startswith(" "):
            suite = line.split("#")[0].strip()
        else:
            tests.append(suite + line.split("#")[0].strip())
    return tests


def main():
    program, filters = sys.argv[1], sys.argv[2:]
    every = listed(program)
    counts = {test: 0 for test in every}
    faults = []
    for gtest_filter in filters:
        selected = listed(program, gtest_filter)
        if not selected:
            faults.append(f"{gtest_filter}: selects no test")
        for test in selected:
            counts[test] += 1
    faults += [f"{test}: run {count} times" for test, count in counts.items() if count != 1]
    for fault in faults:
        print(fault)
    print(f"{program}: {len(every)} tests, {len(filters)} filters, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
