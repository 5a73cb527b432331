# The README's commands. Each installs what is missing first, so a fresh Debian machine needs
# nothing but this repository.
JOBS ?= $(shell nproc)

.PHONY: deps run test test-asan bench fuzz format clean

FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

# Pattern rules are never tried for phony targets, so these stay off the .PHONY list; no file
# of these names ever exists, so they always run.
configure-%: deps
	@test -f build/$*/build.ninja || cmake --preset $*

run: deps configure-release
	cmake --build --preset release -j $(JOBS)
	@scripts/launch build/release/app/brevask

test: deps configure-debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug

test-asan: deps configure-asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

bench: deps configure-release
	cmake --build --preset release -j $(JOBS)
	@scripts/run-benchmarks build/release
	@scripts/bench-app build/release

fuzz: deps configure-fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzzers build/fuzz $(FUZZ_SECONDS)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
