# An engineer's two commands:
#   make demo   configure and build the optimised release, run the sample job with it; print
#               where the results and report are
#   make test   configure, build with the sanitizers and run every test
#   make fuzz   build the job reader's fuzz target (clang) and run it for 60 s
#   make bench  the benchmark programs of the release build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_JOB ?= examples/bem-fixed-us.KMT

.PHONY: demo test fuzz bench tools build-dev build-release build-asan clean format

tools:
	@scripts/ensure-tools.sh

build-dev: tools
	scripts/configure.sh dev
	cmake --build --preset dev -j $(JOBS)

build-release: tools
	scripts/configure.sh release
	cmake --build --preset release -j $(JOBS)

build-asan: tools
	scripts/configure.sh asan
	cmake --build --preset asan -j $(JOBS)

demo: build-release
	@scripts/run-demo.sh build/release $(DEMO_JOB)

bench: build-release
	build/release/bin/hx_design_run_bench

test: build-asan
	CTEST_PARALLEL_LEVEL=$(JOBS) ctest --preset asan -j $(JOBS)

fuzz: tools
	@scripts/run-fuzz.sh

format:
	find src platform cli tools tests bench include -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
