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

.PHONY: all help deps package-deps test-deps bench-deps format-deps build programs play practice \
        test unit-test sanitize-test fuzz-test bench package format clean

all: build

help:
	@echo "make play           build and start quilldrift"
	@echo "make practice       build and start keyhaven"
	@echo "make build          build into $(BUILD)/ (also plain make): the programs, and the tests once make test set them up"
	@echo "make programs       build only the two programs"
	@echo "make test           unit-test, sanitize-test and fuzz-test"
	@echo "make unit-test      the unit, end-to-end and package tests of $(BUILD)/"
	@echo "make sanitize-test  the tests built with AddressSanitizer and UBSan, in $(SANITIZE)/"
	@echo "make fuzz-test      each fuzz target for FUZZ_SECONDS ($(FUZZ_SECONDS)) seconds, in $(FUZZ)/"
	@echo "make bench          the benchmarks and their report"
	@echo "make package        the Debian package, written into $(BUILD)/"
	@echo "make format         clang-format every C++ source in place"
	@echo "make clean          remove the build folders"
	@echo "make deps           install the Debian packages that building and playing need"
	@echo "make package-deps   install those and what making the Debian package needs"
	@echo "make test-deps      install those and the test tools"
	@echo "make bench-deps     install those and the benchmark's tools"
	@echo "make format-deps    install clang-format"
	@echo "make help           this list"

deps:
	@scripts/install-deps play

package-deps:
	@scripts/install-deps package

test-deps:
	@scripts/install-deps test

bench-deps:
	@scripts/install-deps bench

format-deps:
	@scripts/install-deps format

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
package: package-deps build
	cd $(BUILD) && cpack -G DEB

format: format-deps
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZ)
