# Front door for building, playing and testing. Every target first installs
# whatever Debian package it needs and is missing (`make play` and `make
# practice` what building and playing need, the test targets the test tools
# too), then configures and builds.
BUILD      ?= build
SANITIZE   ?= build-sanitize
FUZZ       ?= build-fuzz
FUZZ_SECONDS ?= 10
JOBS       ?= $(shell nproc)
# Looked for when a folder is configured, after the packages are in, so that
# a fresh folder gets Ninja.
GENERATOR   = $$(command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
CTEST       = ctest --output-on-failure --no-tests=error -j $(JOBS)

.PHONY: all deps test-deps bench-deps build programs play practice test unit-test sanitize-test fuzz-test bench package format clean

all: build

deps:
	@scripts/install-deps play

test-deps:
	@scripts/install-deps test

bench-deps:
	@scripts/install-deps bench

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

# Only the programs, which need none of the test tools.
programs: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS) --target quilldrift keyhaven

play: programs
	cd $(BUILD) && ./quilldrift

practice: programs
	cd $(BUILD) && ./keyhaven

# Configured again, so that a folder first made by `make play` takes in the
# tests once their tools are installed.
unit-test: test-deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(BUILD)

$(SANITIZE)/CMakeCache.txt: | test-deps
	cmake -S . -B $(SANITIZE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DKEYS_SANITIZE=ON

sanitize-test: test-deps $(SANITIZE)/CMakeCache.txt
	cmake --build $(SANITIZE) -j $(JOBS)
	$(CTEST) --test-dir $(SANITIZE) -LE slow

# The libFuzzer targets in a clang build of their own, each run for
# FUZZ_SECONDS from its seed corpus.
$(FUZZ)/CMakeCache.txt: | test-deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DKEYS_SANITIZE=ON -DKEYS_FUZZ=ON

fuzz-test: test-deps $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) $(CTEST) --test-dir $(FUZZ) -L fuzz

test: unit-test sanitize-test fuzz-test

# Configured again, so that the folder takes in the benchmark once libvterm
# is installed.
bench: bench-deps $(BUILD)/CMakeCache.txt
	cmake -S . -B $(BUILD) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	bench/run $(BUILD)

# The Debian package of both programs, written into the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZ)
