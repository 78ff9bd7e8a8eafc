#!/usr/bin/env python3
"""Fresh pages of memory that a whole `hxmech run` makes present, per sample job.

A process pays for every page of memory it touches for the first time: a
page fault, or a page made present on request (MADV_POPULATE_WRITE, which
the engine asks for before it writes a buffer in full). On a virtual
machine each costs some microseconds, several times the cost of the same
work on bare metal, so the count says more about the first run of a
process than its instructions do, and it does not move with the machine's
load. The kernel counts both in the child's minor faults (getrusage), which
this program reads for each run:

    bench/fresh_pages.py BUILD_DIR [--runs N] [--job NAME.KMT ...]
    bench/fresh_pages.py BUILD_DIR --against OTHER_BUILD_DIR [--runs N] [--job ...]

Each job is run N times (5 unless --runs says otherwise), each in a fresh
process started by posix_spawn (no shell between), and the median count is
printed, with the range when the runs differ.

With --against the two builds are run in turn on each job (the first of a
pair alternating) and the medians of both and their difference are printed.
The count of a build moves by some pages with the folder it lies in and from
one invocation to the next, so two builds are compared only so, from folders
whose paths are of one length (copies such as /tmp/hx-old and /tmp/hx-new).
"""

import argparse
import os
import shutil
import statistics
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(os.path.dirname(HERE), "examples")


def fresh_pages(cmd, work):
    """Minor faults of one run of `cmd` (output thrown away) in `work`."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    cwd = os.getcwd()
    os.chdir(work)
    try:
        pid = os.posix_spawn(cmd[0], cmd, os.environ, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
    finally:
        os.chdir(cwd)
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError(f"{' '.join(cmd)} ended with {os.waitstatus_to_exitcode(status)}")
    return usage.ru_minflt


def run_command(build, job, work):
    return [os.path.join(build, "bin", "hxmech"), "run", job, "--program",
            os.path.join(build, "share", "hxmech"), "--results",
            os.path.join(work, "RUN.results"), "--output", "RUN", "--quiet"]


def counted(cmd, work):
    count = fresh_pages(cmd, work)
    for left in os.listdir(work):
        if left.startswith("RUN"):
            os.remove(os.path.join(work, left))
    return count


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--job", action="append")
    ap.add_argument("--against", help="a second build, run in turn with the first")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    other = os.path.abspath(a.against) if a.against else None
    jobs = a.job or sorted(n for n in os.listdir(EXAMPLES) if n.endswith(".KMT"))
    if other:
        print(f"{'job':26s} {'first':>6s} {'second':>6s} {'change':>6s}  (medians of {a.runs} runs)")
    else:
        print(f"{'job':26s} {'pages':>6s}  (median of {a.runs} runs)")
    changes = []
    with tempfile.TemporaryDirectory(prefix="hxpages-") as work:
        for name in jobs:
            job = os.path.join(work, name)
            shutil.copyfile(os.path.join(EXAMPLES, name), job)
            if other:
                first, second = [], []
                for i in range(a.runs):
                    order = [(build, first), (other, second)]
                    for b, counts in order if i % 2 == 0 else reversed(order):
                        counts.append(counted(run_command(b, job, work), work))
                m1, m2 = statistics.median(first), statistics.median(second)
                changes.append(m2 - m1)
                print(f"{name[:-4]:26s} {m1:6.0f} {m2:6.0f} {m2 - m1:+6.0f}")
                continue
            counts = [counted(run_command(build, job, work), work) for _ in range(a.runs)]
            spread = "" if min(counts) == max(counts) else f"  ({min(counts)}..{max(counts)})"
            print(f"{name[:-4]:26s} {statistics.median(counts):6.0f}{spread}")
    if changes:
        print(f"median change {statistics.median(changes):+.1f} pages")
    return 0


if __name__ == "__main__":
    sys.exit(main())
