# The two commands of a fresh machine: `make run` and `make test`.
# PRESET is one of CMakePresets.json: dev (build/), release (build-release/), asan (build-asan/),
# ci (build/ as dev, in unity batches: fewer, larger compiles, for a build from an empty cache).
PRESET ?= dev
BUILD_dev := build
BUILD_ci := build
BUILD_release := build-release
BUILD_asan := build-asan
BUILD := $(BUILD_$(PRESET))
# Extra cache settings, e.g. CMAKE_FLAGS=-DZIEHWERK_WERROR=ON as CI builds.
CMAKE_FLAGS ?=
# ccache, where the machine has it, makes rebuilds in fresh folders cheap. Decided when a recipe
# runs, after `deps` has installed it on a fresh machine.
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SHARED_DATA ?= $(CURDIR)/../shared/data

.PHONY: all deps configure build database run serve test test-asan fuzz fuzz-build bench manual package format-check clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake --preset $(PRESET) $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build --preset $(PRESET)

# The default database beside the program, built once from the real draw history.
database: build
	@bash scripts/make-database $(BUILD)/bin $(SHARED_DATA)

run: database
	@bash scripts/run-window $(BUILD)/bin

# The update service on the shared draw history, on 127.0.0.1:8059 unless SERVE_ARGS says otherwise
# (e.g. SERVE_ARGS="--port 0"). The program is pointed at it with UpdateServer=http://127.0.0.1:8059.
SERVE_ARGS ?=
serve: configure
	@cmake --build $(BUILD) --target ziehwerk-service
	@$(BUILD)/bin/ziehwerk-service $(SERVE_ARGS) $(SHARED_DATA)/uk-lotto-draws*.csv

test: build
	@ctest --preset $(PRESET)

# The Qt-free tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# Every parser under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, each for
# FUZZ_SECONDS; any finding fails. A clang build of the parser sources only, in build-fuzz, in
# unity batches (only CI and fuzzing sessions build it, mostly from an empty cache).
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
fuzz-build: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_UNITY_BUILD=ON \
		$(LAUNCHER) >/dev/null
	@cmake --build $(FUZZ_BUILD)

fuzz: fuzz-build
	@bash scripts/run-fuzz $(FUZZ_BUILD)/bin $(FUZZ_SECONDS) $(CURDIR)/$(FUZZ_BUILD)/artifacts

# Benchmarks are measured on the release build.
bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@build-release/bin/ziehwerk_bench

# The manuals data/Ziehwerk.pdf (German) and data/Ziehwerk.en.pdf (English), typeset from
# docs/manual.*.md with fresh screenshots of the window. Run it after changing the manual or the
# window, and commit the two PDFs; the normal build only copies them beside the program.
manual: configure
	@cmake --build $(BUILD) --target ziehwerk_screenshots ziehwerk_data ziehwerk-manual
	@bash scripts/build-manual $(BUILD)

# The Debian package build/ziehwerk_<version>_<arch>.deb (for /usr; `apt install ./build/ziehwerk_*.deb`).
package: deps
	@cmake --preset $(PRESET) $(LAUNCHER) $(CMAKE_FLAGS) -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
	@cmake --build --preset $(PRESET)
	@cd $(BUILD) && cpack -G DEB

# Fails on any file that clang-format would change.
format-check:
	@find src tests bench tools fuzz -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror

clean:
	rm -rf build build-release build-asan build-fuzz
