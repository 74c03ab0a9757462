#!/usr/bin/env python3
"""Cases of check_anonymous_names.py: each a few files of one target and the clashes expected."""

import os
import subprocess
import sys
import tempfile
import unittest

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check_anonymous_names.py")


def in_anonymous(body, around="numchart"):
    return f"namespace {around} {{\nnamespace {{\n{body}\n}}  // namespace\n}}\n"


CASES = [
    ("one function in two files, overloaded or not",
     {"a.cpp": in_anonymous("QPushButton* MakeButton(QWidget* p) { return nullptr; }"),
      "b.cpp": in_anonymous("QPushButton* MakeButton(QWidget* p, int n) { return nullptr; }")},
     ["MakeButton"]),
    ("one constant in two files, braced and assigned",
     {"a.cpp": in_anonymous('constexpr std::array<std::string_view, 2> kNone{"-", "x"};'),
      "b.cpp": in_anonymous('constexpr std::string_view kNone = "-";')},
     ["kNone"]),
    ("the enumerators of a plain enum and a type",
     {"a.cpp": in_anonymous("enum Column { kName, kDay = 3 };"),
      "b.cpp": in_anonymous("struct kDay { int x = 1; };")},
     ["kDay"]),
    ("one alias of one type twice, as C++ allows",
     {"a.cpp": in_anonymous("using Json = nlohmann::ordered_json;\nnamespace fs = std::filesystem;"),
      "b.cpp": in_anonymous("using Json = nlohmann::ordered_json;\nnamespace fs = std::filesystem;")},
     []),
    ("one alias of two types",
     {"a.cpp": in_anonymous("using Cells = std::vector<int>;"),
      "b.cpp": in_anonymous("using Cells = std::vector<long>;")},
     ["Cells"]),
    ("GoogleTest's printer, one for each type",
     {"a.cpp": in_anonymous("void PrintTo(const A& a, std::ostream* out) {}"),
      "b.cpp": in_anonymous("void PrintTo(const B& b, std::ostream* out) {}")},
     []),
    ("anonymous namespaces inside different namespaces",
     {"a.cpp": in_anonymous("int Width() { return 1; }", around="first"),
      "b.cpp": in_anonymous("int Width() { return 2; }", around="second")},
     []),
    ("texts and comments that look like code",
     {"a.cpp": in_anonymous('const char* kUrl = "postgres://x{";  // namespace {\n'
                            "int Free() { return '}'; }")
              + "namespace numchart {\nint Named() { return 1'000; }\n}\n",
      "b.cpp": "namespace numchart {\nint Free() { return 2; }\n}\n"},
     []),
    ("a header's name used outside the anonymous namespace",
     {"h.h": "#pragma once\nnamespace numchart {\nextern const int kColumns;\nint Count();\n}\n",
      "a.cpp": '#include "h.h"\n' + in_anonymous("constexpr int kColumns = 4;")
               + "namespace numchart {\nint Count() { return kColumns; }\n}\n"},
     ["kColumns: defined in an anonymous namespace of"]),
    ("a header's name used only inside the anonymous namespace",
     {"h.h": "#pragma once\nnamespace numchart {\nextern const int kColumns;\n}\n",
      "a.cpp": '#include "h.h"\n' + in_anonymous("constexpr int kColumns = 4;\n"
                                                 "int Twice() { return 2 * kColumns; }")},
     []),
]


class CheckAnonymousNamesTest(unittest.TestCase):
    def test_cases(self):
        for what, files, clashes in CASES:
            with self.subTest(what), tempfile.TemporaryDirectory() as root:
                source = os.path.join(root, "src")
                os.mkdir(source)
                for name, text in files.items():
                    with open(os.path.join(source, name), "w", encoding="utf-8") as file:
                        file.write(text)
                listing = os.path.join(root, "sources.txt")
                with open(listing, "w", encoding="utf-8") as file:
                    for name in files:
                        if name.endswith(".cpp"):
                            file.write(f"target\t{os.path.join(source, name)}\n")
                run = subprocess.run([sys.executable, CHECK, root, listing],
                                     capture_output=True, text=True, check=False)
                found = [line for line in run.stdout.splitlines() if line.startswith("target: ")]
                self.assertEqual(len(found), len(clashes), run.stdout)
                for line, clash in zip(found, clashes):
                    self.assertIn(": " + clash, line)
                self.assertEqual(run.returncode, 1 if clashes else 0, run.stdout)


if __name__ == "__main__":
    unittest.main()
