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

Each job is run N times (5 unless --runs says otherwise), each in a fresh
process started by posix_spawn (no shell between), and the median count is
printed, with the range when the runs differ.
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


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("build")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--job", action="append")
    a = ap.parse_args()
    build = os.path.abspath(a.build)
    jobs = a.job or sorted(n for n in os.listdir(EXAMPLES) if n.endswith(".KMT"))
    binary = os.path.join(build, "bin", "hxmech")
    program = os.path.join(build, "share", "hxmech")
    print(f"{'job':26s} {'pages':>6s}  (median of {a.runs} runs)")
    with tempfile.TemporaryDirectory(prefix="hxpages-") as work:
        for name in jobs:
            job = os.path.join(work, name)
            shutil.copyfile(os.path.join(EXAMPLES, name), job)
            cmd = [binary, "run", job, "--program", program, "--results",
                   os.path.join(work, "RUN.results"), "--output", "RUN", "--quiet"]
            counts = []
            for _ in range(a.runs):
                counts.append(fresh_pages(cmd, work))
                for left in os.listdir(work):
                    if left.startswith("RUN"):
                        os.remove(os.path.join(work, left))
            spread = "" if min(counts) == max(counts) else f"  ({min(counts)}..{max(counts)})"
            print(f"{name[:-4]:26s} {statistics.median(counts):6.0f}{spread}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
