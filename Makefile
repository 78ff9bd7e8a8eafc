# An engineer's two commands:
#   make demo   configure, build and run the sample job; print where the results and report are
#   make test   configure, build with the sanitizers and run every test
#   make fuzz   build the job reader's fuzz target (clang) and run it for 60 s
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
DEMO_JOB ?= examples/bem-fixed-us.KMT

.PHONY: demo test fuzz tools build-dev build-asan clean format

tools:
	@scripts/ensure-tools.sh

build-dev: tools
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)

build-asan: tools
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)

demo: build-dev
	@scripts/run-demo.sh build/dev $(DEMO_JOB)

test: build-asan
	ctest --preset asan -j $(JOBS)

fuzz: tools
	@scripts/run-fuzz.sh

format:
	find src platform cli tools tests bench include -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
