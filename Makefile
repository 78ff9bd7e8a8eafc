# An engineer's two commands:
#   make demo   configure and build the optimised release, run the sample job with it; print
#               the run's outcome, where the results and report are and how to print it
#   make test   configure, build with the sanitizers and run every test
#   make fuzz   build the job reader's fuzz target (clang) and run it for 60 s
#   make bench  the benchmark programs of the release build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_JOB ?= examples/bem-fixed-us.KMT

.PHONY: demo test fuzz bench tools tools-test tools-fuzz build-dev build-release build-asan clean format

# What each build needs, installed when missing: the release build's tools
# alone for `make demo`; the test tools (GoogleTest, the PDF and metafile
# readers, GTK and a virtual X server) for the builds that test.
tools:
	@scripts/ensure-tools.sh release

tools-test:
	@scripts/ensure-tools.sh test

tools-fuzz:
	@scripts/ensure-tools.sh fuzz

build-dev: tools-test
	scripts/configure.sh dev
	cmake --build --preset dev -j $(JOBS)

build-release: tools
	scripts/configure.sh release
	cmake --build --preset release -j $(JOBS)

build-asan: tools-test
	scripts/configure.sh asan
	cmake --build --preset asan -j $(JOBS)

demo: build-release
	@scripts/run-demo.sh build/release $(DEMO_JOB)

bench: build-release
	build/release/bin/hx_design_run_bench

test: build-asan
	CTEST_PARALLEL_LEVEL=$(JOBS) ctest --preset asan -j $(JOBS)

fuzz: tools-fuzz
	@scripts/run-fuzz.sh

format:
	find src platform cli tools tests bench include -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
