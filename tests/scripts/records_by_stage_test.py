#!/usr/bin/env python3
"""The records-by-stage table (scripts/records_by_stage.py) on a small
source tree: which headers are layout headers, what counts as a write and
what as a read, that a folder in no stage is refused, and that the check
fails when the page's table or its rooms table differs from the sources."""
import os
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "records_by_stage.py")

FILES = {
    # A layout header by its name: two words named.
    "parts/shells/cylinder_record.h": """#pragma once
namespace hx::cyl {
inline constexpr int THICKNESS = 4;
inline constexpr int CORROSION = 13;
}
""",
    # A namespace of words in another header, named the words of a record
    # by the comment above it; and one that is not (a list of codes).
    "parts/shells/closure.h": """#pragma once
namespace hx {
// Words of the closure record (record 1).
namespace hpc {
inline constexpr int RING_HEIGHT = 21;
}
// Head shapes.
namespace shape {
inline constexpr int ELLIPSOIDAL = 2;
}
}
""",
    # Writes cyl (a word assigned, through a nested call, and a compound
    # assignment) and hpc (handed to a put routine); reads shape codes only.
    "parts/shells/cylinder.cpp": """#include "parts/shells/cylinder_record.h"
void f() {
    W(cyl::THICKNESS) = t;
    out(word_of(1, cyl::CORROSION)) += 0.125f;
    put_word(hpc::RING_HEIGHT, h);
    if (type == shape::ELLIPSOIDAL) g();
}
""",
    # Reads only: a comparison, a value on the right, a name in a comment
    # or a text is no use at all.
    "reports/pressure/pages.cpp": """void p() {
    if (r(cyl::THICKNESS) == 0) return;
    const float c = r(cyl::CORROSION) + 1;  // W(hpc::RING_HEIGHT) = 0
    const char* s = "W(hpc::RING_HEIGHT) = 0";
}
""",
    # A file that names no record word.
    "run/main.cpp": "void main_routine() {}\n",
}

ROOMS = """# Page

## The rooms

| Folder | What |
|---|---|
| `src/parts/shells/` | shells |
| `src/reports/pressure/` | pages |
| `src/run/` | the run |

## Component records by stage

<!-- records-by-stage: begin (scripts/records_by_stage.py --write) -->
<!-- records-by-stage: end -->
"""


def run(root, *args):
    return subprocess.run([sys.executable, TOOL, "--root", root, *args], capture_output=True,
                          text=True)


def make_tree(root, files):
    for rel, text in files.items():
        path = os.path.join(root, "src", rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as fh:
            fh.write(text)


def main():
    failures, checks = [], []

    def expect(cond, what):
        checks.append(what)
        if not cond:
            failures.append(what)

    with tempfile.TemporaryDirectory() as root:
        make_tree(root, FILES)
        out = run(root)
        expect(out.returncode == 0, "prints the table: " + out.stderr)
        table = out.stdout
        expect("| calculation | `src/parts/shells/` | `closure.h`, `cylinder_record.h` | — |" in table,
               "the shells write cyl and hpc:\n" + table)
        expect("| report | `src/reports/pressure/` | — | `cylinder_record.h` |" in table,
               "the pages read cyl alone (the comment and text name hpc):\n" + table)
        expect("src/run/" not in table, "a folder naming no record has no row:\n" + table)
        expect("shape::" not in table, "a namespace of codes is no layout:\n" + table)

        doc = os.path.join(root, "arch.md")
        with open(doc, "w") as fh:
            fh.write(ROOMS)
        expect(run(root, "--check", doc).returncode == 1, "an empty table fails the check")
        expect(run(root, "--write", doc).returncode == 0, "--write fills the table")
        ok = run(root, "--check", doc)
        expect(ok.returncode == 0, "the written table passes: " + ok.stderr)

        # A read turned into a write changes the table: the check fails.
        with open(os.path.join(root, "src/reports/pressure/pages.cpp"), "a") as fh:
            fh.write("void q() { r(cyl::THICKNESS) = 1; }\n")
        expect(run(root, "--check", doc).returncode == 1, "a new write fails the check")
        run(root, "--write", doc)

        # A rooms table missing a folder, or naming one twice, fails.
        with open(doc) as fh:
            text = fh.read()
        with open(doc, "w") as fh:
            fh.write(text.replace("| `src/run/` | the run |\n", ""))
        bad = run(root, "--check", doc)
        expect(bad.returncode == 1 and "no row for src/run/" in bad.stderr,
               "a missing room row fails: " + bad.stderr)
        with open(doc, "w") as fh:
            fh.write(text.replace("| `src/run/` | the run |\n",
                                  "| `src/run/` | the run |\n| `src/run/` | again |\n"))
        bad = run(root, "--check", doc)
        expect(bad.returncode == 1 and "names src/run/ 2 times" in bad.stderr,
               "a room row given twice fails: " + bad.stderr)

        # A folder in no stage of the run is refused.
        make_tree(root, {"newroom/x.cpp": "void x() {}\n"})
        bad = run(root)
        expect(bad.returncode != 0 and "newroom" in bad.stderr,
               "a folder in no stage is refused: " + bad.stderr)

    for f in failures:
        print("FAILED:", f)
    print("%d passed, %d failed" % (len(checks) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
