# The two commands of a fresh machine: `make run` and `make test`.
BUILD ?= build
BUILD_TYPE ?= RelWithDebInfo
CMAKE_FLAGS ?=
# ccache, where the machine has it, makes rebuilds in fresh folders cheap.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
SHARED_DATA ?= $(CURDIR)/../shared/data

.PHONY: all deps configure build database run serve test test-asan fuzz bench clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(LAUNCHER) $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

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
	@$(BUILD)/bin/ziehwerk-service $(SERVE_ARGS) $(SHARED_DATA)/*.csv

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j2

# The Qt-free tests again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan:
	@$(MAKE) --no-print-directory test BUILD=build-asan BUILD_TYPE=Debug \
		CMAKE_FLAGS="-DZIEHWERK_SANITIZE=ON -DZIEHWERK_BUILD_GUI=OFF -DZIEHWERK_BUILD_BENCH=OFF"

# Every parser under libFuzzer with AddressSanitizer and UndefinedBehaviorSanitizer, each for
# FUZZ_SECONDS; any finding fails. A clang build of the parser sources only, in build-fuzz.
FUZZ_SECONDS ?= 60
FUZZ_BUILD ?= build-fuzz
fuzz: deps
	@cmake -S fuzz -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++-14 \
		$(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache) >/dev/null
	@cmake --build $(FUZZ_BUILD)
	@bash scripts/run-fuzz $(FUZZ_BUILD)/bin $(FUZZ_SECONDS) $(CURDIR)/$(FUZZ_BUILD)/artifacts

bench: build
	@$(BUILD)/bin/ziehwerk_bench

clean:
	rm -rf $(BUILD) build-asan build-fuzz
