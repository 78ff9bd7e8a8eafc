#!/usr/bin/env python3
"""The snapshot refresh's checks (scripts/results_diff.py): a run with a
RunError line, missing forms or an Error message its snapshot lacked is
refused; an Error named with --accept-error is not; moved named results are
listed with their old and new values and the relative change."""
import os
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "results_diff.py")

BASE = """Message,Warning; 152;38;5000.000000; 0;0.000000; 0,0
ShlCylActThk,0.375000,0
ArMAWPDesign,0,2
220.126480,*
150.000000,+
TubShConfig,"b",0
MissingForms,0,0
"""


def run(old, new, *args):
    with tempfile.TemporaryDirectory() as d:
        a, b = os.path.join(d, "old.results"), os.path.join(d, "new.results")
        open(a, "w").write(old)
        open(b, "w").write(new)
        p = subprocess.run([sys.executable, TOOL, "--check", *args, a, b],
                           capture_output=True, text=True)
        return p.returncode, p.stdout, p.stderr


failures = []


def expect(cond, what):
    if not cond:
        failures.append(what)


rc, out, err = run(BASE, BASE)
expect(rc == 0 and out == "" and err == "", f"identical files: {rc} {out!r} {err!r}")

rc, out, err = run(BASE, BASE.replace("0.375000", "0.4375"))
expect(rc == 0, "a moved value is not refused")
# (0.4375 - 0.375) / 0.375 = +16.67 %
expect("ShlCylActThk: 0.375 -> 0.4375 +16.67%" in out, f"moved value listed: {out!r}")

rc, out, err = run(BASE, BASE.replace("150.000000,+", "149.5,+"))
# (149.5 - 150) / 150 = -0.33 %
expect("ArMAWPDesign[2]: 150 -> 149.5 -0.33%" in out, f"moved element listed: {out!r}")

cases = [
    ("RunError", BASE + 'RunError,"the engine stopped the run",0\n', "RunError"),
    ("missing forms", BASE.replace("MissingForms,0,0", "MissingForms,2,0"), "MissingForms 2"),
    ("new Error", BASE + "Message,Error; 108; 1;0.000000; 0;0.000000; 0,0\n", "new Error 108"),
]
for what, new, reason in cases:
    rc, out, err = run(BASE, new)
    expect(rc == 1 and reason in err, f"{what} refused: {rc} {err!r}")

# An Error the snapshot already had is no reason to refuse; a named one
# neither.
with_error = BASE + "Message,Error; 108; 1;0.000000; 0;0.000000; 0,0\n"
rc, _, err = run(with_error, with_error)
expect(rc == 0, f"an Error already in the snapshot: {err!r}")
rc, _, err = run(BASE, with_error, "--accept-error", "108")
expect(rc == 0, f"an accepted Error: {err!r}")

for f in failures:
    print("FAILED:", f)
sys.exit(1 if failures else 0)
