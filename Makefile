# The README's commands. Each installs what is missing first, so a fresh Debian machine needs
# nothing but this repository.
JOBS ?= $(shell nproc)

.PHONY: deps deps-app deps-package build-app run test test-asan bench fuzz soak package install \
	uninstall format clean pictures

FUZZ_SECONDS ?= 60

deps:
	@scripts/install-deps

deps-app:
	@scripts/install-deps app

deps-package:
	@scripts/install-deps package

# Pattern rules are never tried for phony targets, so these stay off the .PHONY list; no file
# of these names ever exists, so they always run.
configure-%: deps
	@test -f build/$*/build.ninja || cmake --preset $*

# The application alone, in a preset of its own: no test, benchmark or fuzzer is installed for
# it or built. An explicit rule, so it needs only the application's packages.
configure-app: deps-app
	@test -f build/app/build.ninja || cmake --preset app

build-app: configure-app
	cmake --build --preset app -j $(JOBS)

run: build-app
	@scripts/launch build/app/app/brevask

# Every picture of the README, rendered from the application itself into docs/.
pictures: build-app
	@scripts/pictures build/app/app/brevask docs

# The Debian packages of the application: build/app/brevask_<version>_amd64.deb and
# build/app/brevask-data_<version>_all.deb. Needs only what building and packing them needs.
package: deps-package build-app
	cd build/app && cpack -G DEB

# Installs the application below PREFIX (games/, share/...); DESTDIR works as usual.
# uninstall removes exactly the files the last install wrote, below the same DESTDIR.
PREFIX ?= /usr/local
install: build-app
	cmake --install build/app --prefix $(PREFIX)

uninstall:
	@scripts/uninstall build/app/install_manifest.txt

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

# The headless soak: the exercise driver roams the release build for SOAK_TICKS ticks in a
# fresh data folder; SOAK_SEED replays a run whose summary named that seed.
SOAK_TICKS ?= 100000
SOAK_SEED ?=

soak: deps configure-release
	cmake --build --preset release -j $(JOBS)
	@scripts/soak build/release/app/brevask $(SOAK_TICKS) $(SOAK_SEED)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
