# Front door for building, playing and testing. Every target first installs
# whatever Debian build dependency is missing, then configures and builds.
BUILD      ?= build
SANITIZE   ?= build-sanitize
FUZZ       ?= build-fuzz
FUZZ_SECONDS ?= 10
GENERATOR  := $(shell command -v ninja >/dev/null 2>&1 && echo "-G Ninja")
JOBS       ?= $(shell nproc)

.PHONY: all deps build play practice test unit-test sanitize-test fuzz-test bench package format clean

all: build

deps:
	@scripts/install-deps

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

play: build
	cd $(BUILD) && ./quilldrift

practice: build
	cd $(BUILD) && ./keyhaven

unit-test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

$(SANITIZE)/CMakeCache.txt: | deps
	cmake -S . -B $(SANITIZE) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DKEYS_SANITIZE=ON

sanitize-test: deps $(SANITIZE)/CMakeCache.txt
	cmake --build $(SANITIZE) -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS) -LE slow

# The libFuzzer targets in a clang build of their own, each run for
# FUZZ_SECONDS from its seed corpus.
$(FUZZ)/CMakeCache.txt: | deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	    -DKEYS_SANITIZE=ON -DKEYS_FUZZ=ON

fuzz-test: deps $(FUZZ)/CMakeCache.txt
	cmake --build $(FUZZ) -j $(JOBS) --target fuzz_targets
	FUZZ_SECONDS=$(FUZZ_SECONDS) ctest --test-dir $(FUZZ) --output-on-failure -j $(JOBS) -L fuzz

test: unit-test sanitize-test fuzz-test

bench: build
	bench/run $(BUILD)

# The Debian package of both programs, written into the build folder.
package: build
	cd $(BUILD) && cpack -G DEB

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZ)
