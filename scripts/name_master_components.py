#!/usr/bin/env python3
"""Names the components of Master Array calls: a literal component number in
ZTYP/ZMAT/ZOD/ZTKS/ZNO/ZDIMA..ZDIMJ(k) or in A(c, k) with c a Master Array
column (1..15) becomes its name from src/data/components.h, and the forms
`ZTKS(60 + i)`, `ZDIMA(80 + n)` become the per-nozzle functions
(comp::nozzle(i), comp::nozzle_flange(n), ...).

One table below maps number to name. Numbers that carry two meanings (43 the
item-1155 type code and the impingement plate, 117 the expansion joint and
the belt cylinder of shell type 8, 131/132 the side allowances and the
bolting of the flanges of nozzles 1 and 2, 185..189 the cone rings and the
change-code values), numbers the table does not name, the cells that hold general settings under
a part's number (GENERAL_CELLS), `base + i` forms with
a base that is not a per-nozzle family and every cell of the further
component arrays A(16..31, k) but those of the parts that own them
(FURTHER_OWN: general cells are kept there under other numbers) are never
rewritten: the script lists them with their line, to be
named by hand from their context.

  scripts/name_master_components.py FILE_OR_FOLDER...            rewrite
  scripts/name_master_components.py --dry-run FILE_OR_FOLDER...  show only
  --skip NAME   leave files whose path ends with NAME (repeatable)

Paths are files or folders below src/. The qualification follows the file:
`comp::` inside namespace hx, `hx::comp::` otherwise. Run clang-format on the
files it touched afterwards.
"""
import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from word_access_counts import arg_spans  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

# Number -> name (without the namespace). None: two meanings, name by hand.
SINGLE = {
    1: "SHELL",
    2: "FRONT_HEAD_CYLINDER",
    3: "REAR_HEAD_CYLINDER",
    4: "SHELL_COVER_CYLINDER",
    5: "FRONT_COVER",
    6: "REAR_COVER",
    7: "SHELL_COVER",
    8: "LIFTING_LUG_FIRST",
    9: "LIFTING_LUG_FIRST + 1",
    10: "LIFTING_LUG_LAST",
    11: "FRONT_TUBESHEET",
    12: "REAR_TUBESHEET",
    13: "FRONT_INNER_TUBESHEET",
    14: "REAR_INNER_TUBESHEET",
    15: "FRONT_TUBESHEET_VALUES",
    16: "REAR_TUBESHEET_VALUES",
    17: "BODY_FLANGE_FIRST",
    18: "BODY_FLANGE_FIRST + 1",
    19: "BODY_FLANGE_FIRST + 2",
    20: "BODY_FLANGE_FIRST + 3",
    21: "BODY_FLANGE_FIRST + 4",
    22: "BODY_FLANGE_FIRST + 5",
    23: "BODY_FLANGE_LAST",
    24: "FRONT_TUBESHEET_FLANGE",
    25: "REAR_TUBESHEET_FLANGE",
    26: "FLANGE_JOINT_VALUES_FIRST",
    27: "FLANGE_JOINT_VALUES_FIRST + 1",
    28: "FLANGE_JOINT_VALUES_FIRST + 2",
    29: "FLANGE_JOINT_VALUES_FIRST + 3",
    30: "FLANGE_JOINT_VALUES_LAST",
    31: "BODY_GASKET_FIRST",
    32: "BODY_GASKET_FIRST + 1",
    33: "BODY_GASKET_FIRST + 2",
    34: "BODY_GASKET_FIRST + 3",
    35: "BODY_GASKET_FIRST + 4",
    36: "BODY_GASKET_LAST",
    38: "TUBES",
    39: "BAFFLES",
    40: "TIE_RODS",
    41: "SPACERS",
    43: None,  # the item-1155 type code or the impingement plate
    44: "FRONT_PASS_PLATE",
    45: "REAR_PASS_PLATE",
    46: "KETTLE_WEIR",
    47: "SUPPORT_FIRST",
    48: "SUPPORT_FIRST + 1",
    49: "SUPPORT_FIRST + 2",
    50: "SUPPORT_LAST",
    101: "BODY_BOLTING_FIRST",
    102: "BODY_BOLTING_FIRST + 1",
    103: "BODY_BOLTING_FIRST + 2",
    104: "BODY_BOLTING_FIRST + 3",
    105: "BODY_BOLTING_FIRST + 4",
    106: "BODY_BOLTING_LAST",
    107: "FLANGE_PARTNER_FIRST",
    108: "FLANGE_PARTNER_LAST",
    113: "EXP_JOINT_DATA",
    114: "LONGITUDINAL_BAFFLE",
    115: "EXP_JOINT_CYLINDER_1",
    116: "EXP_JOINT_CYLINDER_2",
    117: None,  # the expansion joint or the belt cylinder of shell type 8
    118: "EXP_JOINT_RECORD_1",
    119: "EXP_JOINT_RECORD_2",
    121: "SUPPORT_DATA",
    122: "GENERAL_LOADS",
    123: "GENERAL_CODES",
    124: "SHELL_SIDE",
    125: "TUBE_SIDE",
    126: "KETTLE_REDUCER",
    127: "KETTLE_CYLINDER",
    128: "GENERAL_SETTINGS",
    129: "SHELL_SIDE_2",
    130: "TUBE_SIDE_2",
    131: None,  # shell-side allowance or the bolting of nozzle 1's flange
    132: None,  # tube-side allowance or the bolting of nozzle 2's flange
    181: "FITTING_DEFAULT_MATERIALS_SHELL",
    182: "FITTING_DEFAULT_MATERIALS_TUBE",
    183: "KETTLE_CYLINDER_RING",
    184: "SHELL_RING",
    185: None,  # front cone large-end ring or a change-code value
    186: None,
    187: None,
    188: None,
    189: None,  # change-code value
    200: "HIGH_PRESSURE_CLOSURE",
}

# Components whose cells in the further component arrays A(16..31, k) belong
# to the part itself; under the other numbers those arrays keep general cells
# (A(30, 8) the code edition, A(19, 41) and A(19, 42) the design pressures as
# entered, A(16, 126) a fluid density ...), which a part name would misname.
FURTHER_OWN = set(range(1, 8)) | set(range(11, 17)) | {38, 39, 113, 114, 115, 116, 118, 119} | \
    {121, 122, 123, 124, 125, 128, 129, 130, 183, 184}

# Master Array cells that hold general settings under a part's number: the
# columns ZDIMI and ZDIMJ of 181..192 (raw copies of items 55..74 and the
# test-pressure factors of the two sides in 184), ZDIMI(101) (item 52),
# ZDIMA(10) the differential design pressure, ZDIMI(9) and array 17 of 114
# the tube-to-tubesheet weld's leg and sketch (named accessors in
# data/general_cells.h), ZDIME(8) item 111, ZDIMH(101) the bolt table of item
# 1768, ZDIMI/ZDIMJ(114) expansion-joint items 2836/2839 and ZDIMD(138).
# A further array's cell is keyed by its array number.
GENERAL_CELLS = {(c, k) for c in ("ZDIMI", "ZDIMJ") for k in range(181, 193)} | {
    ("ZDIMI", 101), ("ZDIMA", 10), ("ZDIMI", 9), ("17", 114), ("ZDIME", 8), ("ZDIMH", 101),
    ("ZDIMI", 114), ("ZDIMJ", 114), ("ZDIMD", 138)}
COLUMNS = {n: c for c, n in (("ZTYP", 1), ("ZMAT", 2), ("ZOD", 3), ("ZTKS", 4), ("ZNO", 5),
                              ("ZDIMA", 6), ("ZDIMB", 7), ("ZDIMC", 8), ("ZDIMD", 9), ("ZDIME", 10),
                              ("ZDIMF", 11), ("ZDIMG", 12), ("ZDIMH", 13), ("ZDIMI", 14), ("ZDIMJ", 15))}

# Per-nozzle families: base -> function; component base + i for i = 1..10.
FAMILY = {
    50: "fitting",
    60: "nozzle",
    70: "nozzle_dome_head",
    80: "nozzle_flange",
    90: "nozzle_pad",
    130: "nozzle_flange_bolting",
    140: "nozzle_lap_ring",
    150: "nozzle_dome_cylinder",
    160: "nozzle_dome_cylinder_pad",
    170: "nozzle_flange_gasket",
}


def literal_name(k):
    """The name of literal component k, or None when it must be named by
    hand."""
    if k in SINGLE:
        return SINGLE[k]
    for base, fn in FAMILY.items():
        # 131 and 132 have two meanings (SINGLE above).
        if base < k <= base + 10:
            return f"{fn}({k - base})"
    return None


MASTER_RE = re.compile(r"(?<![\w.:>])(?:hx::)?(ZTYP|ZMAT|ZOD|ZTKS|ZNO|ZDIM[A-J])\s*\(")
A_RE = re.compile(r"(?<![\w.:>])(?:hx::)?A\s*\(")


def blank(text):
    """The text with comments, string and character literals replaced by
    blanks, every offset kept."""
    out, i, n = list(text), 0, len(text)
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            for p in range(i, j):
                out[p] = " "
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            for p in range(i, j):
                if out[p] != "\n":
                    out[p] = " "
            i = j
        elif text[i] in "\"'":
            # A digit separator (1'000) is no character literal.
            if text[i] == "'" and i > 0 and text[i - 1].isalnum():
                i += 1
                continue
            q, j = text[i], i + 1
            while j < n and text[j] != q and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            for p in range(i + 1, min(j, n)):
                out[p] = " "
            i = j + 1
        else:
            i += 1
    return "".join(out)


def trimmed(t, span):
    s, e = span
    while s < e and t[s].isspace():
        s += 1
    while e > s and t[e - 1].isspace():
        e -= 1
    return s, e


def plan(text):
    """The rewrites [(start, end, new)] and the calls left for hand naming
    [(offset, call text, reason)] of one file's text."""
    t = blank(text)
    edits, hand = [], []
    calls = []
    for m in MASTER_RE.finditer(t):
        spans = arg_spans(t, m.end() - 1)
        if spans:
            calls.append((m, trimmed(t, spans[0]), None, m.group(1)))
    for m in A_RE.finditer(t):
        spans = arg_spans(t, m.end() - 1)
        if len(spans) >= 2:
            col = t[slice(*trimmed(t, spans[0]))]
            column = COLUMNS.get(int(col)) if col.isdigit() else None
            calls.append((m, trimmed(t, spans[1]), col, column))
    for m, (s, e), col, column in calls:
        arg = t[s:e]
        if not arg or not arg[0].isdigit():
            continue  # already by name or by a variable
        call = re.sub(r"\s+", " ", t[m.start():e + 1])
        lit = re.fullmatch(r"(\d+)", arg)
        form = re.fullmatch(r"(\d+)\s*\+\s*([A-Za-z_]\w*)", arg)
        if lit and (column or col, int(lit.group(1))) in GENERAL_CELLS:
            hand.append((m.start(), call, "a general cell under a part's number"))
            continue
        further = col is not None and not (col.isdigit() and 1 <= int(col) <= 15)
        if further and not (arg.isdigit() and int(arg) in FURTHER_OWN):
            hand.append((m.start(), call, "cell of a further component array"))
            continue
        if lit:
            name = literal_name(int(lit.group(1)))
            if name is None:
                why = "two meanings" if int(lit.group(1)) in SINGLE else "no name in components.h"
                hand.append((m.start(), call, why))
                continue
            edits.append((s, e, name))
        elif form and int(form.group(1)) in FAMILY:
            edits.append((s, e, f"{FAMILY[int(form.group(1))]}({form.group(2)})"))
        else:
            hand.append((m.start(), call, "a form with no family"))
    return edits, hand


def qualifier(text):
    return "comp::" if re.search(r"\bnamespace\s+hx\b", text) else "hx::comp::"


def files_of(paths, skip):
    for p in paths:
        under_src = os.path.join(ROOT, "src", p)
        p = under_src if not os.path.isabs(p) and os.path.exists(under_src) else p
        if os.path.isfile(p):
            found = [p]
        else:
            found = sorted(os.path.join(d, f) for d, _, fs in os.walk(p) for f in fs
                           if f.endswith((".cpp", ".h")))
        for f in found:
            if not any(f.endswith(s) for s in skip):
                yield f


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("paths", nargs="+")
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--skip", action="append", default=[])
    a = ap.parse_args()
    total_edits, total_hand = 0, 0
    for path in files_of(a.paths, a.skip):
        with open(path, encoding="utf-8") as fh:
            text = fh.read()
        edits, hand = plan(text)
        rel = os.path.relpath(path, ROOT)
        for off, call, why in hand:
            line = text.count("\n", 0, off) + 1
            print(f"{rel}:{line}: by hand ({why}): {call}")
        total_hand += len(hand)
        if not edits:
            continue
        q = qualifier(text)
        out = text
        for s, e, name in sorted(edits, reverse=True):
            out = out[:s] + q + name + out[e:]
        total_edits += len(edits)
        if a.dry_run:
            print(f"{rel}: {len(edits)} calls named")
        else:
            with open(path, "w", encoding="utf-8") as fh:
                fh.write(out)
    print(f"named {total_edits} calls; {total_hand} left to name by hand", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
