#!/usr/bin/env python3
"""Writes the material sources data/materials/*.mat of the ferrous Table 1A
lines from the transcribed ASME II-D tables.

    scripts/material-sources.py REFERENCE_FOLDER [--out data/materials]

REFERENCE_FOLDER holds the transcriptions (CSV) of ASME II-D 2025: Table 1A
(customary), Table Y-1 (metric), Tables TM-1, TE-1, TCD and PRD, and the list
of UCS-66 curves of the common carbon steels. The script writes one `.mat`
per Table 1A line, under the code the line already had or under a new code of
the scheme below, the copies that the engine's default-material roles take,
and the code list of data/materials/README.md (between its markers). It
leaves the hand-written sources (bolting, gaskets) alone, except that it
copies the bolting line the anchor-bolt roles take.

Code scheme of the new lines: 11FNN, F the family (0 carbon steel,
1 1-1/4Cr-1/2Mo-Si, 2 2-1/4Cr-1Mo, 3 3-1/2Ni, 4 ferritic and martensitic
stainless, 5 type 304/304L, 6 type 316/316L, 7 types 321, 347 and 317L,
8 N08904, 9 duplex), NN the line's number within its family in the order of
the table (lines that keep an older code are skipped). Codes 11000-11999 are
codes of the ASME material file pair.
"""
import argparse
import csv
import math
import os
import re
import sys

MPA_PER_KSI = 6.894757

# Lines that keep the code they had, by (spec, grade, form, class, size,
# G5 line): code, file name.
KEPT = {
    ("SA-105", "", "Forgings", "", "", "no"): (1105, "1105_sa105_forging"),
    ("SA-516", "60", "Plate", "", "", "no"): (1107, "1107_sa516_60_plate"),
    ("SA-516", "70", "Plate", "", "", "no"): (1109, "1109_sa516_70_plate"),
    ("SA-240", "304", "Plate", "", "", "no"): (1123, "1123_sa240_304_plate"),
    ("SA-240", "316", "Plate", "", "", "no"): (1124, "1124_sa240_316_plate"),
    ("SA-350", "LF2", "Forgings", "1", "", "no"): (1264, "1264_sa350_lf2_forging"),
    ("SA-179", "", "Smls. tube", "", "", "no"): (1403, "1403_sa179_tube"),
    ("SA-106", "B", "Smls. pipe", "", "", "no"): (1901, "1901_sa106_b_pipe"),
    ("SA-312", "TP304", "Smls. & wld. pipe", "", "", "no"): (1902, "1902_sa312_tp304_pipe"),
    ("SA-312", "TP316", "Smls. & wld. pipe", "", "", "no"): (1903, "1903_sa312_tp316_pipe"),
    ("SA-213", "TP304", "Smls. tube", "", "", "no"): (1904, "1904_sa213_tp304_tube"),
    ("SA-213", "TP316", "Smls. tube", "", "", "no"): (1905, "1905_sa213_tp316_tube"),
    ("SA-182", "F304", "Forgings", "", "<=5", "no"): (1906, "1906_sa182_f304_forging"),
    ("SA-182", "F316", "Forgings", "", "<=5", "no"): (1907, "1907_sa182_f316_forging"),
}

# The names the kept codes had (reports and results print them).
KEPT_NAMES = {
    1105: "SA-105 Forgings", 1107: "SA-516 60 Plate", 1109: "SA-516 70 Plate",
    1123: "SA-240 304 Plate", 1124: "SA-240 316 Plate", 1264: "SA-350 LF2 Forgings",
    1403: "SA-179 Smls. tube", 1901: "SA-106 B Smls. pipe", 1902: "SA-312 TP304 Smls. pipe",
    1903: "SA-312 TP316 Smls. pipe", 1904: "SA-213 TP304 Smls. tube",
    1905: "SA-213 TP316 Smls. tube", 1906: "SA-182 F304 Forgings",
    1907: "SA-182 F316 Forgings",
}

# Codes that the engine's rules name for a role, carried as a copy of a
# line: code, line key, file name, role (for the header and the README).
ROLES = [
    (1103, ("SA-516", "70", "Plate", "", "", "no"), "1103_sa516_70_lug_plate",
     "the default lifting-lug plate"),
    (1176, ("SA-285", "C", "Plate", "", "", "no"), "1176_sa285_c_ring_plate",
     "the default bellows reinforcing ring and collar (a curve A carbon-steel plate)"),
    (1211, ("SA-106", "B", "Smls. pipe", "", "", "no"), "1211_sa106_b_nozzle_pipe",
     "the default nozzle pipe of a carbon-steel part"),
    (1212, ("SA-335", "P11", "Smls. pipe", "", "", "no"), "1212_sa335_p11_nozzle_pipe",
     "the default nozzle pipe of a low-alloy part"),
    (1216, ("SA-312", "TP304", "Smls. & wld. pipe", "", "", "no"),
     "1216_sa312_tp304_nozzle_pipe",
     "the default nozzle and fitting pipe of a high-alloy part"),
    (1289, ("SA-516", "70", "Plate", "", "", "no"), "1289_sa516_70n_plate",
     "SA-516 70 normalized (curve D of UCS-66)", "SA-516 70 Plate, normalized"),
    (1503, ("SA-105", "", "Forgings", "", "", "no"), "1503_sa105_tie_rod",
     "the default tie rod of carbon-steel baffles (forged or rolled bar)"),
    (1504, ("SA-182", "F304", "Forgings", "", "<=5", "no"), "1504_sa182_f304_tie_rod",
     "the default tie rod of alloy baffles (forged or rolled bar)"),
]

# Codes of the anchor-bolt role, carried as copies of the SA-193 B7 bolting
# source up to 2-1/2 in (1159): code, file name, code option. The anchor
# bolts of code options 2 and 3 (2600, 3703) are codes of the French and
# German material standards, whose data are not carried: an ASME bolt under
# their numbers would pass for a material of those standards.
BOLT_ROLES = [
    (1287, "1287_sa193_b7_anchor_bolt", "code options 0 and 1"),
]

CHART_IDS = {"CS-1": 101, "CS-2": 102, "CS-3": 103, "HA-1": 201, "HA-2": 202, "HA-3": 203,
             "HA-4": 204, "HA-5": 205, "NFN-9": 329}

FAMILIES = [
    (0, "carbon steel"), (1, "1-1/4Cr-1/2Mo-Si"), (2, "2-1/4Cr-1Mo"), (3, "3-1/2Ni"),
    (4, "ferritic and martensitic stainless"), (5, "type 304 and 304L"),
    (6, "type 316 and 316L"), (7, "types 321, 347 and 317L"), (8, "N08904 (904L)"),
    (9, "duplex stainless"),
]


def family_of(row):
    uns = row["UNS"]
    if row["nominal_composition"] == "Carbon steel" or uns.startswith("K0"):
        return 0
    if uns in ("K11597", "K11572", "K11789"):
        return 1
    if uns == "K21590":
        return 2
    if uns == "K32018":
        return 3
    if uns in ("S40500", "S41008", "S43035"):
        return 4
    if uns in ("S30400", "S30403"):
        return 5
    if uns in ("S31600", "S31603"):
        return 6
    if uns in ("S32100", "S34700", "S31703"):
        return 7
    if uns == "N08904":
        return 8
    if uns in ("S31803", "S32205", "S32750"):
        return 9
    raise SystemExit(f"no family for {row['spec']} {row['type_grade']} {uns}")


def key_of(row):
    return (row["spec"], row["type_grade"], row["product_form"], row["class_condition"],
            row["size_thickness_in"], row["G5_line"])


def read_csv(folder, name):
    with open(os.path.join(folder, name), newline="") as f:
        return list(csv.DictReader(f))


def num(text):
    text = (text or "").strip()
    return float(text) if text else None


def fmt(v, digits=3):
    """A value as printed: no trailing zeros."""
    s = f"{v:.{digits}f}".rstrip("0").rstrip(".")
    return s if s != "-0" else "0"


# --- product form, category, P-number -----------------------------------

def product_class(form):
    """Header word 4: 51 plate, 1 seamless pipe, 25 welded pipe, 2 seamless
    tube, 26 welded tube, 151 forgings (a line for seamless and welded
    products takes the seamless class)."""
    f = form.lower()
    if f.startswith("plate"):
        return 51
    if f.startswith("forgings"):
        return 151
    if "pipe" in f:
        return 25 if f.startswith("wld.") else 1
    if "tube" in f:
        return 26 if f.startswith("wld.") else 2
    raise SystemExit(f"no product class for {form}")


def category_of(family):
    """Header word 5: 1 carbon steel, 2 low-alloy steel, 3 high-alloy steel."""
    return 1 if family == 0 else 2 if family in (1, 2, 3) else 3


def pnumber_word(p):
    """Header word 16: 100 x P-No. plus the index of its letter (9B = 902)."""
    m = re.fullmatch(r"(\d+)([A-Z]?)", p)
    if not m:
        raise SystemExit(f"bad P-No. {p}")
    return 100 * int(m.group(1)) + (ord(m.group(2)) - ord("A") + 1 if m.group(2) else 0)


def notes_field(notes):
    """The notes as they fit the 21 characters of the record: the T and G
    notes first (the engine reads them), then the others while they fit."""
    parts = [p.strip() for p in notes.split(",") if p.strip()]
    keep = [p for p in parts if p[0] in "TG"]
    text = ", ".join(keep)
    if len(text) > 21:
        raise SystemExit(f"notes {notes} do not fit")
    for p in parts:
        if p in keep:
            continue
        trial = ", ".join([q for q in parts if q in keep or q == p])
        if len(trial) <= 21:
            keep.append(p)
    return ", ".join([q for q in parts if q in keep])


# --- temperature tables --------------------------------------------------

STRESS_COLUMNS = ["-20_to_100"] + [str(t) for t in (150, 200, 250, 300, 400, 500)] + \
    [str(t) for t in range(600, 1700, 50)]


def allowable_points(row, limit):
    pts = []
    for c in STRESS_COLUMNS:
        v = num(row[f"S_ksi_at_{c}F"])
        t = 100 if c == "-20_to_100" else int(c)
        if v is not None and t <= limit:
            pts.append((t, v))
    return pts


def y1_points(y1row, top_f):
    """Table Y-1 (MPa at C) on the F grid: the -30 to 40 C column at 100 F,
    then the grid temperatures by linear interpolation in C."""
    cols = [(40 if k == "40" else int(k), num(v)) for k, v in
            ((c[len("Sy_MPa_at_"):-1], y1row[c]) for c in y1row if c.startswith("Sy_MPa_at_"))]
    cols = [(t, v) for t, v in cols if v is not None]
    cols.sort()
    last_f = min(cols[-1][0] * 9 / 5 + 32, top_f)
    step = grid_step(last_f)
    pts = [(100, cols[0][1] / MPA_PER_KSI)]
    t = 100 + step
    while t <= last_f + 1e-6:
        tc = (t - 32) * 5 / 9
        for (t0, v0), (t1, v1) in zip(cols, cols[1:]):
            if t0 <= tc <= t1:
                v = v0 + (v1 - v0) * (tc - t0) / (t1 - t0)
                break
        pts.append((t, v / MPA_PER_KSI))
        t += step
    return pts, step


def grid_step(top):
    """The step of a table of at most 21 values from 100 F: 50 F up to
    1100 F, 100 F for a table that must reach higher."""
    return 50 if top <= 1100 else 100


def on_grid(pts, top):
    step = grid_step(top)
    return [(t, v) for t, v in pts if t <= top and (t - 100) % step == 0], step


def table_lines(name, t0, t1, step, pts, digits=3):
    out = [f"table {name:<12} {t0:>5} {t1:>5} {step:>4}"]
    for t, v in pts:
        out.append(f"  {t:>5}  {fmt(v, digits)}")
    out.append("end")
    return out


# --- the physical-property groups ----------------------------------------

def tm1_rows(folder):
    rows = {}
    for r in read_csv(folder, "asme_iid_tm1_modulus_elasticity.csv"):
        rows[r["material_group"]] = r
    return rows


def modulus_points(tm1, group):
    row = tm1[group]
    pts = []
    for t in [70] + list(range(200, 1600, 100)):
        v = num(row.get(f"E_1e6psi_at_{t}F"))
        if v is not None:
            pts.append((t, v))
    return pts


TM1_GROUP = {
    1: ("Material Group C", "TM-1, Material Group C (1-1/4Cr-1/2Mo-Si)"),
    2: ("Material Group D", "TM-1, Material Group D (2-1/4Cr-1Mo)"),
    3: ("Material Group B", "TM-1, Material Group B (3-1/2Ni)"),
    5: ("Material Group G (austenitic stainless incl. 18Cr-8Ni and 16Cr-12Ni-2Mo)",
        "TM-1, Material Group G (austenitic stainless steels)"),
    6: ("Material Group G (austenitic stainless incl. 18Cr-8Ni and 16Cr-12Ni-2Mo)",
        "TM-1, Material Group G (austenitic stainless steels)"),
    7: ("Material Group G (austenitic stainless incl. 18Cr-8Ni and 16Cr-12Ni-2Mo)",
        "TM-1, Material Group G (austenitic stainless steels)"),
    8: ("Material Group J", "TM-1, Material Group J (44Fe-25Ni-21Cr-Mo)"),
    9: ("Material Group H", "TM-1, Material Group H (22Cr-5Ni-3Mo-N, 25Cr-7Ni-4Mo-N)"),
}


def modulus_group(family, row):
    if family == 0:
        # The carbon column by the grade's carbon content, which the UNS
        # number of a carbon steel carries: K0CCnn, CC the carbon in
        # hundredths of a per cent (SA-105, K03504: C up to 0.35 %).
        if int(row["UNS"][2:4]) > 30:
            return ("Carbon steels with C > 0.30%",
                    "TM-1, carbon steels with C > 0.30 % (by the UNS number)")
        return ("Carbon steels with C <= 0.30%",
                "TM-1, carbon steels with C <= 0.30 % (by the UNS number)")
    if family == 4:
        # 12Cr-Al (405) and 13Cr (410S) are Group F; TP439 (its composition
        # is not given by the table line) has no group here.
        if row["UNS"] in ("S40500", "S41008"):
            return ("Material Group F", "TM-1, Material Group F (12Cr-Al, 13Cr)")
        return None
    return TM1_GROUP.get(family)


def expansion_points(folder, family, row, top):
    """TE-1 column B (mean coefficient from 70 F) from 100 F up to the
    material's highest temperature `top`."""
    if family in (0, 1, 2, 3):
        col, src = "G1_B_mean_from70F_1e-6_per_F", "TE-1, Group 1 (carbon and low-alloy steels)"
        rows = read_csv(folder, "asme_iid_te1_thermal_expansion.csv")
        pts = [(int(r["temperature_F"]), num(r[col])) for r in rows]
    elif family in (5, 6, 7):
        col, src = "G3_B_mean_from70F_1e-6_per_F", "TE-1, Group 3 (austenitic stainless steels)"
        rows = read_csv(folder, "asme_iid_te1_thermal_expansion.csv")
        pts = [(int(r["temperature_F"]), num(r[col])) for r in rows]
    elif family == 4 and row["UNS"] in ("S40500", "S41008"):
        src = "TE-1, column 12Cr, 12Cr-1Al, 13Cr and 13Cr-4Ni"
        rows = read_csv(folder, "asme_iid_2025_te1_te5_thermal_expansion_customary.csv")
        pts = [(int(r["temperature_F"]), num(r["B_mean_from_70F_1e-6_per_F"])) for r in rows
               if r["column_group"].startswith("12Cr")]
    else:
        return None, None, None
    pts, step = on_grid([(t, v) for t, v in pts if v is not None and t >= 100], top)
    return pts, step, src


def conductivity_points(folder, family, top):
    if family == 0:
        col, src = "groupA_plain_carbon_TC_Btu_per_hr_ft_F", "TCD, Group A (plain carbon steels)"
    elif family in (5, 6):
        col, src = ("groupJ_high_alloy_TC_Btu_per_hr_ft_F",
                    "TCD, Group J (high-alloy steels, 18Cr-8Ni and 16Cr-12Ni-2Mo)")
    else:
        return None, None, None
    rows = read_csv(folder, "asme_iid_tcd_thermal_conductivity.csv")
    pts = [(int(r["temperature_F"]), num(r[col])) for r in rows]
    pts, step = on_grid([(t, v) for t, v in pts if v is not None and t >= 100], top)
    return pts, step, src


PRD_ROW = {0: "Carbon steels", 1: "1/2Cr to 1-1/4Cr steels", 2: "1-3/4Cr to 3Cr steels",
           3: "Ni steels", 4: "High alloy steels (400 series)",
           5: "High alloy steels (300 series)", 6: "High alloy steels (300 series)",
           7: "High alloy steels (300 series)", 8: "N08904",
           9: "High alloy steels (duplex/ austenitic-ferritic)"}


def prd_of(folder, family):
    for r in read_csv(folder, "asme_iid_2025_prd_poisson_density_customary.csv"):
        if r["material"] == PRD_ROW[family]:
            return float(r["poissons_ratio"]), float(r["density_lb_per_in3"]), r["material"]
    raise SystemExit(f"no PRD row {PRD_ROW[family]}")


# --- UCS-66 curves, B16.5 groups -----------------------------------------

def impact_curves(folder):
    """The curve letter of the listed carbon steels (not normalized)."""
    out = {}
    for r in read_csv(folder, "materials_identification.csv"):
        c = r["UCS66_impact_curve"].strip()
        if c and c[0] in "ABCD" and (len(c) == 1 or not c[1].isalpha()):
            out[(r["spec"], r["type_grade"])] = c[0]
    return out


# ASME B16.5 Table 1A: the material groups of the forgings and plates carried
# (1.1 carbon steel; 2.1 type 304, 2.2 type 316, 2.3 types 304L and 316L);
# the record number of the rating file is 20 (x - 1) + y for group x.y.
B165_GROUPS = {
    ("SA-105", ""): 1, ("SA-350", "LF2"): 1, ("SA-515", "70"): 1, ("SA-516", "70"): 1,
    ("SA-182", "F304"): 21, ("SA-240", "304"): 21,
    ("SA-182", "F316"): 22, ("SA-240", "316"): 22,
    ("SA-182", "F304L"): 23, ("SA-240", "304L"): 23,
    ("SA-182", "F316L"): 23, ("SA-240", "316L"): 23,
}
B165_NAMES = {1: "1.1", 21: "2.1", 22: "2.2", 23: "2.3"}


def flange_group(row):
    if row["G5_line"] == "yes":
        return 0  # G5 lines are not for flanges
    g = B165_GROUPS.get((row["spec"], row["type_grade"]), 0)
    if g == 1 and row["spec"] == "SA-350" and row["class_condition"] != "1":
        return 0
    return g


# --- texts ---------------------------------------------------------------

def grade_text(row):
    g = row["type_grade"]
    if not g and row["UNS"][0] in "SN":
        g = row["UNS"]
    return g


def size_text(size):
    s = size.replace(" ", "")
    return s + " in" if s else ""


def long_name(row):
    parts = [row["spec"]]
    if grade_text(row):
        parts.append(grade_text(row))
    if row["class_condition"]:
        parts.append("Cl " + row["class_condition"])
    parts.append(row["product_form"])
    if row["size_thickness_in"]:
        parts.append(size_text(row["size_thickness_in"]))
    name = " ".join(parts)
    if row["G5_line"] == "yes":
        name += ", G5"
    if row["max_temp_VIII1_F"] in ("NP", "SPT"):
        name += ", not VIII-1"
    return name


def short_text(row, family):
    kind = {0: "Carbon steel", 1: "1-1/4Cr-1/2Mo-Si", 2: "2-1/4Cr-1Mo", 3: "3-1/2Ni steel",
            4: "Ferritic stainless", 5: "Stainless steel", 6: "Stainless steel",
            7: "Stainless steel", 8: "44Fe-25Ni-21Cr-Mo", 9: "Duplex stainless"}[family]
    form = row["product_form"].lower().split(",")[0]
    text = f"{kind} {form}, {row['UNS']}"
    return text[:40]


def second_name(row, pno):
    text = long_name(row) + f", P-No. {pno}"
    if row["Group_No"]:
        text += f" Group {row['Group_No']}"
    return text[:80]


def top_temperature(row):
    """The highest temperature the material is carried to: the Section
    VIII-1 limit, or the last stress of a line VIII-1 does not permit."""
    vmax = row["max_temp_VIII1_F"]
    if vmax not in ("NP", "SPT"):
        return int(vmax)
    return max(t for t, _ in allowable_points(row, 10000))


def plate_rows(rows):
    """The plate lines that other product forms point to: the line without
    note G5, of one printed line per key."""
    return [r for r in rows if product_class(r["product_form"]) == 51 and r["G5_line"] == "no"
            and not r.get("_dup") and not r["size_thickness_in"]]


def associated_plate(row, plates, code_of):
    """Header word 7: the plate of the same UNS number; for carbon steels the
    SA-516 grade of the strength (60 up to 60 ksi, 65, 70 from 70 ksi); for
    the Cr-Mo steels the SA-387 plate of the class; none for a plate."""
    if product_class(row["product_form"]) == 51:
        return 0
    family = family_of(row)
    if family == 0:
        smts = float(row["min_tensile_ksi"])
        grade = "60" if smts <= 60 else "65" if smts < 70 else "70"
        want = lambda p: p["spec"] == "SA-516" and p["type_grade"] == grade
    elif family in (1, 2):
        cls = row["class_condition"] or "1"
        grade = "11" if family == 1 else "22"
        want = lambda p: (p["spec"] == "SA-387" and p["type_grade"] == grade
                          and p["class_condition"] == cls)
    else:
        want = lambda p: p["UNS"] == row["UNS"]
    for p in plates:
        if want(p):
            return code_of[id(p)]
    return 0


# --- one material --------------------------------------------------------

def write_material(path, code, row, ctx, role=None, name=None, impact=None, links=None,
                   plate=0):
    family = family_of(row)
    vmax = row["max_temp_VIII1_F"]
    np_line = vmax in ("NP", "SPT")
    limit = top_temperature(row)
    allow = allowable_points(row, limit)
    y1 = row.get("_y1pts")
    poisson, density, prd_row = prd_of(ctx["folder"], family)
    mod = modulus_group(family, row)
    exp_pts, exp_step, exp_src = expansion_points(ctx["folder"], family, row, limit)
    con_pts, con_step, con_src = conductivity_points(ctx["folder"], family, limit)
    chart = row["external_pressure_chart"]
    pno = row["P_No"]
    smts, smys = float(row["min_tensile_ksi"]), float(row["min_yield_ksi"])
    g24 = "G24" in row["notes"]
    title = name or long_name(row)

    h = []
    what = ", ".join(x for x in (row["nominal_composition"], row["UNS"]) if x)
    h.append(f"# {title}: ASME II-D Table 1A line {row['source_block']}/{row['source_line']}"
             f" ({what})")
    if role:
        h.append(f"# Carried under this code as {role}.")
    if np_line:
        h.append(f"# Not permitted for Section VIII Division 1 (Table 1A: {vmax}); carried for")
        h.append("# completeness, not to be chosen for a VIII-1 part.")
    if row["G5_line"] == "yes":
        h.append("# Note G5 line: stresses up to 90 % of the yield at temperature; not for")
        h.append("# flanges or other parts where slight distortion matters.")
    if g24:
        h.append("# Note G24: welded product, the stresses include the 0.85 joint factor.")
    if row["size_thickness_in"]:
        h.append(f"# Size range of this line: {size_text(row['size_thickness_in'])}.")
    h.append("#")
    h.append("# Sources:")
    h.append("#   allowable stress  ASME II-D 2025 Table 1A, customary (ksi), as printed;")
    h.append(f"#                     Section VIII-1 limit {vmax}"
             + (" F: the table stops there" if not np_line else ""))
    h.append("#   identification    the same line: P-No./group, SMTS/SMYS, UNS, chart,")
    h.append("#                     notes (W and S notes left out where the 21 characters")
    h.append("#                     of the field are full)")
    if y1:
        y1line = row["_y1"]
        h.append(f"#   yield strength    ASME II-D 2025 Table Y-1, metric, line "
                 f"{y1line['source_block']}/{y1line['source_line']}")
        h.append("#                     (MPa at C), in ksi (/ 6.894757) on the F grid by linear")
        h.append("#                     interpolation in C; at 100 F the -30 to 40 C column")
    else:
        h.append("#   yield strength    the specified minimum at room temperature only: a")
        h.append("#                     Table Y-1 line of this material is not carried")
    h.append("#   tensile strength  the specified minimum at room temperature only")
    h.append(f"#   modulus           {'ASME II-D 2025 Table ' + mod[1] if mod else 'not carried (no TM-1 group given for this composition)'}")
    h.append(f"#   expansion         {'ASME II-D 2025 Table ' + exp_src + ', column B' if exp_src else 'not carried (no TE-1 group given for this composition)'}")
    h.append(f"#   conductivity      {'ASME II-D 2025 Table ' + con_src if con_src else 'not carried (no TCD group given for this composition)'}")
    h.append(f"#   density, Poisson  ASME II-D 2025 Table PRD, \"{prd_row}\"")
    if impact:
        h.append(f"#   impact curve      UCS-66 curve {impact} (from a secondary list; verify)")
    if pno == "1":
        h.append("#   radiography       1.25 in: UCS-57, P-No. 1")
    fg = flange_group(row)
    if fg:
        h.append(f"#   flange group      ASME B16.5 Table 1A, material group {B165_NAMES[fg]}")
    rt = min(smts / 3.5, 2 / 3 * smys) * (0.85 if g24 else 1.0)
    h.append(f"# Checked: room-temperature S = {'0.85 x ' if g24 else ''}min(SMTS / 3.5, 2/3 SMYS)")
    h.append(f"#   = {'0.85 x ' if g24 else ''}min({fmt(smts)} / 3.5, 2/3 x {fmt(smys)}) = {rt:.2f} ksi;"
             f" Table 1A gives {fmt(allow[0][1])}.")
    h.append("")

    b = []
    b.append(f"code          {code}")
    b.append("units         US")
    b.append(f"name          {title}")
    b.append(f"short         {short_text(row, family)}")
    b.append(f"name2         {second_name(row, pno)}")
    if chart:
        b.append(f"chart         {chart}")
    b.append(f"uns           {row['UNS']}")
    notes = notes_field(row["notes"])
    if notes:
        b.append(f"notes         {notes}")
    b.append(f"class         {product_class(row['product_form'])}")
    b.append(f"category      {category_of(family)}")
    b.append(f"plate         {plate}")
    b.append(f"density       {fmt(density)}")
    if pno.isdigit() and row["Group_No"]:
        b.append(f"pnumber       {pno} {row['Group_No']}")
    else:
        b.append(f"word 16       {pnumber_word(pno)}")
        if row["Group_No"]:
            b.append(f"word 17       {row['Group_No']}")
    if chart in CHART_IDS:
        b.append(f"chart_id      {CHART_IDS[chart]}")
    b.append(f"yield_rt      {fmt(smys)}")
    b.append(f"tensile_rt    {fmt(smts)}")
    if family >= 4:
        b.append("impact_curve  none")
    elif impact:
        b.append(f"impact_curve  {impact}")
    if pno == "1":
        b.append("radiography   1.25")
    b.append(f"poisson       {fmt(poisson)}")
    if fg:
        b.append(f"flange_group  {fg}")
    b.append("stress_table  1")
    if links:
        b.append(f"thickness     {fmt(links[0])} {fmt(links[1])}")
        b.append(f"substitutes   {links[2]} {links[3]}")
    b.append("")
    b.append("# Allowable stress, ksi: the \"-20 to 100\" column is the first value;")
    b.append("# columns the table leaves blank are left out (interpolated across).")
    b += table_lines("allowable", -20, 100, 50, allow, 1)
    b.append("")
    if y1:
        pts, step = y1
        b.append("# Yield strength, ksi (Table Y-1, see the header).")
        b += table_lines("yield", -20, 100, step, pts, 2)
    else:
        b.append("# Yield strength, ksi: the specified minimum at room temperature.")
        b += table_lines("yield", -20, 100, 50, [(100, smys)])
    b.append("# Tensile strength, ksi: the specified minimum at room temperature.")
    b += table_lines("tensile", -20, 100, 50, [(100, smts)])
    if mod:
        b.append("")
        b.append("# Modulus of elasticity, 10^6 psi: the 70 F value first, then every 100 F.")
        b += table_lines("modulus", 70, 100, 100, modulus_points(ctx["tm1"], mod[0]), 1)
    if exp_pts:
        b.append("")
        b.append("# Mean coefficient of thermal expansion from 70 F, 10^-6 /F.")
        b += table_lines("expansion", 70, 100, exp_step, exp_pts, 1)
    if con_pts:
        b.append("")
        b.append("# Thermal conductivity, Btu/(h ft F).")
        b += table_lines("conductivity", 70, 100, con_step, con_pts, 1)
    with open(path, "w") as f:
        f.write("\n".join(h + b) + "\n")


def matches_y1(row, y):
    if (row["spec"], row["type_grade"], row["UNS"]) != (y["spec"], y["type_grade"], y["UNS"]):
        return False
    if y["class_condition"] and y["class_condition"] != row["class_condition"]:
        return False
    size = {">130": ">5", "<=130": "<=5"}.get(y["size_mm"], y["size_mm"])
    if size != row["size_thickness_in"]:
        return False
    yf, rf = y["product_form"].lower(), row["product_form"].lower()
    if yf.startswith("smls. & wld."):
        return rf.split()[-1] == yf.split()[-1]
    if yf != rf:
        return False
    return abs(float(y["min_yield_MPa"]) - float(row["min_yield_ksi"]) * MPA_PER_KSI) < 6


def slug(text):
    return re.sub(r"[^a-z0-9]+", "_", text.lower()).strip("_")


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("reference")
    ap.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "..", "data",
                                                  "materials"))
    a = ap.parse_args()
    folder = a.reference
    rows = read_csv(folder, "asme_iid_2025_table1a_customary_hx_materials.csv")
    y1rows = read_csv(folder, "asme_iid_2025_y1_yield_metric_hx_materials.csv")
    ctx = {"folder": folder, "tm1": tm1_rows(folder)}
    curves = impact_curves(folder)

    by_key = {}
    for r in rows:
        if key_of(r) in by_key:
            # Two printed lines with one key (SA-53, the SA-182 F321 G5
            # lines): told apart by their notes.
            r["_dup"] = True
        by_key.setdefault(key_of(r), r)
        hits = [y for y in y1rows if matches_y1(r, y)]
        if len(hits) > 1:
            raise SystemExit(f"two Y-1 lines for {key_of(r)}")
        if hits:
            r["_y1"] = hits[0]
            r["_y1pts"] = y1_points(hits[0], top_temperature(r))

    # Codes: kept ones, then the scheme.
    counters = {}
    codes = []
    code_of = {}
    for r in rows:
        fam = family_of(r)
        if not r.get("_dup") and key_of(r) in KEPT:
            code, fname = KEPT[key_of(r)]
        else:
            counters[fam] = counters.get(fam, 0) + 1
            code = 11000 + 100 * fam + counters[fam]
            fname = f"{code}_{slug(long_name(r))}"
        codes.append((code, fname, r))
        code_of[id(r)] = code
    plates = plate_rows(rows)

    # Size links (plates and forgings: the kind-11 size rule reads the
    # thickness limits of those classes).
    links = {}
    def size_limits(size):
        s = size.replace(" ", "")
        m = re.fullmatch(r"<=([\d/-]+)", s)
        lim = lambda x: eval(x.replace("-", "+")) if "/" in x else float(x)
        if m:
            return 0.0, lim(m.group(1))
        m = re.fullmatch(r">([\d/-]+)", s)
        if m:
            return lim(m.group(1)), 0.0
        m = re.fullmatch(r"([\d/-]+)<t<=([\d/-]+)", s)
        if m:
            return lim(m.group(1)), lim(m.group(2))
        raise SystemExit(f"size {size}")
    sized = [(c, r) for c, _, r in codes if r["size_thickness_in"]
             and product_class(r["product_form"]) in (51, 151) and not r.get("_dup")]
    for c, r in sized:
        lo, hi = size_limits(r["size_thickness_in"])
        below = above = 0
        for c2, r2 in sized:
            same = (r2["spec"], r2["type_grade"], r2["class_condition"], r2["G5_line"]) == \
                   (r["spec"], r["type_grade"], r["class_condition"], r["G5_line"])
            if not same or c2 == c:
                continue
            lo2, hi2 = size_limits(r2["size_thickness_in"])
            if hi and abs(lo2 - hi) < 1e-6:
                above = c2
            if lo and abs(hi2 - lo) < 1e-6:
                below = c2
        links[c] = (lo, hi, below, above)

    out = a.out
    # The scheme's codes are all written anew: a line's file name follows its
    # name, so an older file of the same code goes first.
    for f in os.listdir(out):
        if re.fullmatch(r"11\d{3}_.*\.mat", f):
            os.remove(os.path.join(out, f))
    written = []
    for code, fname, r in codes:
        curve = curves.get((r["spec"], r["type_grade"])) if family_of(r) == 0 else None
        write_material(os.path.join(out, fname + ".mat"), code, r, ctx,
                       name=KEPT_NAMES.get(code), impact=curve, links=links.get(code),
                       plate=associated_plate(r, plates, code_of))
        written.append((code, fname, r, None))
    for code, key, fname, role, *name in ROLES:
        r = by_key[key]
        curve = curves.get((r["spec"], r["type_grade"])) if family_of(r) == 0 else None
        if code == 1289:
            curve = "D"
        write_material(os.path.join(out, fname + ".mat"), code, r, ctx, role=role,
                       name=name[0] if name else None, impact=curve,
                       plate=associated_plate(r, plates, code_of))
        written.append((code, fname, r, role))
    bolt_source = open(os.path.join(out, "1159_sa193_b7_bolting.mat")).read()
    for code, fname, option in BOLT_ROLES:
        text = re.sub(r"(?m)^code +1159$", f"code          {code}", bolt_source)
        text = f"# Carried under this code as the default anchor bolt of {option}: a copy\n" \
               f"# of material 1159 (SA-193 B7 up to 2-1/2 in), whose sources follow.\n" + text
        with open(os.path.join(out, fname + ".mat"), "w") as f:
            f.write(text)
    write_readme_table(os.path.join(out, "README.md"), written)
    print(f"{len(written)} materials written")


def write_readme_table(path, written):
    lines = ["| code | specification, grade, form (Table 1A line) | UNS | P-No. | chart | "
             "VIII-1 max F | flange group | role |", "|---|---|---|---|---|---|---|---|"]
    for code, fname, r, role in sorted(written, key=lambda w: w[0]):
        fg = flange_group(r)
        lines.append(f"| {code} | {long_name(r)} ({r['source_block']}/{r['source_line']}) | "
                     f"{r['UNS']} | {r['P_No']}/{r['Group_No']} | "
                     f"{r['external_pressure_chart'] or '-'} | {r['max_temp_VIII1_F']} | "
                     f"{B165_NAMES.get(fg, '-')} | {role or ''} |")
    text = open(path).read()
    begin, end = "<!-- table1a-codes -->", "<!-- /table1a-codes -->"
    if begin not in text:
        raise SystemExit(f"{path}: markers {begin} {end} missing")
    head, rest = text.split(begin, 1)
    _, tail = rest.split(end, 1)
    with open(path, "w") as f:
        f.write(head + begin + "\n" + "\n".join(lines) + "\n" + end + tail)


if __name__ == "__main__":
    main()
