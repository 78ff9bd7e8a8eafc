#!/usr/bin/env python3
"""The word-access counter (scripts/word_access_counts.py) on a small
source tree: what it counts as an access by number, what by name, what it
leaves out (comments, texts, layout headers), and that the check fails when
a folder's count rises above its baseline or falls below it."""
import os
import subprocess
import sys
import tempfile

TOOL = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "word_access_counts.py")

ACCESSORS_H = """#pragma once
inline float& CA(int n) { return engine().calc_args.word(n); }
float& WB(long long n);
"""
WB_CPP = """#include "parts/x/acc.h"
float& WB(long long n) { return engine().records.write.word(n); }
"""
PART_CPP = """#include "parts/x/acc.h"
namespace {
float& W(long long n) {
    return word_written(engine().records.write.word, n);
}
// An accessor that takes its caller's place after the word number.
WordLvalue P(int n, const ReadPlace& at = ReadPlace::current()) {
    return word_lvalue(engine().records.write.word, n, at);
}
}  // namespace
void f() {
    W(12) = CA(3) + WB(5);                 // 3 record words by number
    W(xr::DEPTH) = CA(kSpan);              // 2 by name
    P(20) = P(xr::WIDTH);                  // 1 by number, 1 by name
    const float a = engine().records.read.word(40);  // 1 by number
    auto r = [](int k) { return engine().records.read.word(k); };
    float b = r(7) + r(k);                 // 1 by number
    ZTKS(117) = ZOD(comp::SHELL) + A(4, 1);  // 2 master by number, 1 by name
    // W(99) in a comment is not counted, nor "W(98)" in a text:
    const char* s = "W(98)";
    const float c = 1.5f * W(3.0);         // not a word number
}
"""
PAGE_CPP = """constexpr PageField kPage[] = {
    rec(1, 40, "E00L2200", "D00L01"),
    rec_pressure(2, 7, "E00L2300"),
    rec(1, cyl::THICKNESS, "E00L2400"),
};
"""
# Record views and writers: a class viewing a record's words as x(n), a
# writer with two parameters, a stored block's word member, a reference bound
# to it, an accessor from a word on (b(8 + n)) and one handing out an array
# cell by reference; beside them calls with numbers that are not word numbers.
VIEW_H = """#pragma once
inline float& cell(int n) { return engine().records.read.word(n); }
class BlockView {
  public:
    float& operator()(int n) const { return first_[n - 1]; }
  private:
    float* first_;
};
"""
VIEW_CPP = """#include "parts/v/view.h"
void g(const BlockView& words, Input& in) {
    auto put = [&](int n, float v) { words(n) = v; };
    put(7, 1.0f);                           // 1 by number
    put(vr::DEPTH, 2.0f);                   // 1 by name
    words(3) = 0;                           // 1 by number
    words(vr::SPAN) = 1;                    // 1 by name
    block().word(12) = block().word(vr::SPAN);  // 1 by number, 1 by name
    auto& b = block().word;
    b(4) = 0;                               // 1 by number
    auto bb = [](int n) { return b(8 + n); };   // 1 by number: word 8 on
    bb(2);                                  // 1 by number
    float fix[4];
    auto f = [&](int k) -> float& { return fix[k - 1]; };
    f(2) = 0;                               // 1 by number
    // None of these is a word number:
    const auto at = [](int field) { return 2 * field + 1; };
    at(3);
    in.items(156);
    X(156);
    B_EMIT_MESSAGE(692, 1);
    format(3, 1.0f);
    auto sel = [](int64_t k) { return block().word(k == 12 ? kFront : kRear); };
    sel(12);
    auto cell = [&](float& c, float v) { c = v; };
    cell(fix[0], 3);
}
void h(const BlockView& r) {
    r(9) = 0;                               // 1 by number
    cell(5) = 0;                            // 1 by number
    { const BlockView r(7); }               // a declaration, not an access
}
"""
# A file's own `cell` that is no accessor hides the header's.
HIDE_CPP = """#include "parts/v/view.h"
void k() {
    const auto cell = [](int k) { return 2 * k; };
    const float c = cell(4);
}
"""
# Page helpers: one over rec() by word, helpers built on it (a case row, a
# table of rows with template arguments), a brace-initialised field, and a
# helper over value slots that names no record word.
HELPERS_H = """#pragma once
constexpr PageField wd(int n, std::string_view code, std::string_view unit = {}) {
    return rec((n - 1) / 100 + 1, (n - 1) % 100 + 1, code, unit);
}
constexpr PageField composite(int n, std::string_view code) { return wd(n, code); }
constexpr std::array<PageField, 2> case_row(int w, std::string_view code) {
    return {wd(w, code), wd(w + 1, code)};
}
template <int N>
constexpr std::array<PageField, N> table_rows(int b, std::string_view code) {
    std::array<PageField, N> out{};
    for (int r = 0; r < N; ++r) out[r] = wd(b + r, code);
    return out;
}
constexpr PageField length(int slot) { return val(slot, "E00A8200", "D00L01"); }
"""
PAGES_CPP = """#include "reports/v/helpers.h"
constexpr PageField kA[] = {
    wd(402, "E00L8900"),                    // 1 by number
    wd(tfr::OUTER_DIAMETER, "E00L8900"),    // 1 by name
    {FieldSource::Record, 1, 43, "E00A2200", "D00L43", FieldRule::NonZero, {}},  // 1 by number
    val(4, "E00A8200"),                     // a value slot, none
    length(3),                              // a value slot, none
    composite(416, "E00A8200"),             // 1 by number
};
constexpr auto kRows = case_row(311, "E00L0200");        // 1 by number
constexpr auto kTable = table_rows<3>(401, "E00L0200");  // 1 by number
"""
LAYOUT_H = """#pragma once
struct JointRecord { float t; };
static_assert(offsetof(JointRecord, t) == 0);
inline float& W2(int n) { return engine().records.write.word(n); }
void g() { W2(417) = 0; }
"""


def tree(d, part=PART_CPP):
    for rel, text in (("parts/x/acc.h", ACCESSORS_H), ("parts/x/part.cpp", part),
                      ("reports/x/page.cpp", PAGE_CPP), ("parts/x/joint_layout.h", LAYOUT_H),
                      ("parts/y/wb.cpp", WB_CPP), ("parts/v/view.h", VIEW_H), ("parts/v/view.cpp", VIEW_CPP),
                      ("parts/v/hide.cpp", HIDE_CPP),
                      ("reports/v/helpers.h", HELPERS_H), ("reports/v/pages.cpp", PAGES_CPP)):
        p = os.path.join(d, "src", rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        open(p, "w").write(text)
    return os.path.join(d, "src")


def run(*args):
    p = subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)
    return p.returncode, p.stdout + p.stderr


def main():
    failures = []
    with tempfile.TemporaryDirectory() as d:
        src = tree(d)
        rc, out = run("--src", src)
        rows = {l.split()[0]: l.split()[1:4] for l in out.splitlines()[1:]}
        expect = {"parts/x": ["6/3", "0/0", "2/1"], "reports/x": ["0/0", "2/1", "0/0"],
                  "parts/v": ["9/3", "0/0", "0/0"], "reports/v": ["0/0", "5/1", "0/0"]}
        for folder, want in expect.items():
            if rows.get(folder) != want:
                failures.append(f"{folder}: counted {rows.get(folder)}, expected {want}\n{out}")
        base = os.path.join(d, "baseline.txt")
        rc, out = run("--src", src, "--write", base)
        rc, out = run("--src", src, "--check", base)
        if rc != 0:
            failures.append("the check fails at its own baseline:\n" + out)
        tree(d, PART_CPP.replace("W(12) = CA(3)", "W(12) = CA(3) + W(13)"))
        rc, out = run("--src", src, "--check", base)
        if rc == 0 or "ROSE  parts/x: record accesses by number rose from 6 to 7" not in out:
            failures.append("a rise passes the check:\n" + out)
        tree(d, PART_CPP.replace("ZTKS(117)", "ZTKS(comp::EXP_JOINT)"))
        rc, out = run("--src", src, "--check", base)
        if rc == 0 or "FELL  parts/x: master accesses by number fell from 2 to 1" not in out:
            failures.append("a fall with the baseline not lowered passes the check:\n" + out)
    for f in failures:
        print("FAIL: " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
