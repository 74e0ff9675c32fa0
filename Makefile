# Clinavex: build, run, test, benchmark, install.
#   make run        install what is missing, build, start Clinavex
#                   (options through ARGS: make run ARGS=--mono)
#   make test       build with sanitizers and run every test
#   make bench      build optimised and run the benchmarks
#   make fuzz       build the libFuzzer targets (clang) in build/fuzz
#   make soak       the headless program under sanitizers for 10^6 random keys
#   make install    install the program, its risk tables, manual page and
#                   bash completion under PREFIX (/usr/local by default);
#                   installs no packages (a missing one is named: make deps)
#   make uninstall  remove what make install put there, and the directories
#                   it created
# JOBS is the number of compile jobs at once (all cores by default).

JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
ARGS    ?=
RELEASE := build/release
TESTING := build/test
BENCH   := build/bench
FUZZ    := build/fuzz
SOAK_KEYS ?= 1000000

# cmake --build runs make again underneath; its "Entering directory" lines
# say nothing useful here.
MAKEFLAGS += --no-print-directory

# bash with pipefail, so that a build piped through a filter still fails
# when the build fails.
SHELL := /bin/bash
.SHELLFLAGS := -o pipefail -c

# The "Built target" lines of an up-to-date build say nothing: make run
# shows only what was compiled.
QUIET_UP_TO_DATE := | { grep -v '^\[ *[0-9]*%\] Built target' || true; }

.PHONY: all deps test-deps check-deps build compile run test fuzz soak bench install uninstall clean

all: build

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

# Names the packages the build lacks, installing nothing.
check-deps:
	@scripts/install-deps --check

$(RELEASE)/CMakeCache.txt:
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DCLINAVEX_TESTS=OFF >/dev/null

build: deps
	@$(MAKE) compile

# The release build alone, for install: no package installer runs.
compile: check-deps $(RELEASE)/CMakeCache.txt
	@cmake --build $(RELEASE) -j $(JOBS) --target clinavex $(QUIET_UP_TO_DATE)

run: build
	@$(RELEASE)/clinavex $(ARGS)

$(TESTING)/CMakeCache.txt:
	@cmake -S . -B $(TESTING) -DCMAKE_BUILD_TYPE=Debug -DCLINAVEX_SANITIZE=ON >/dev/null

# make test runs each fuzz target for a few seconds (the test fuzz_bounded),
# so the fuzz build comes first.
test: fuzz $(TESTING)/CMakeCache.txt
	@cmake --build $(TESTING) -j $(JOBS)
	@cd $(TESTING) && ctest --output-on-failure -j $(JOBS)

$(FUZZ)/CMakeCache.txt:
	@cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DCLINAVEX_FUZZ=ON -DCLINAVEX_TESTS=OFF >/dev/null

fuzz: test-deps $(FUZZ)/CMakeCache.txt
	@cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

# The full soak: the soak test alone with SOAK_KEYS keys.
soak: test-deps $(TESTING)/CMakeCache.txt
	@cmake --build $(TESTING) -j $(JOBS) --target test_soak
	@CLINAVEX_SOAK_KEYS=$(SOAK_KEYS) CLINAVEX_SOURCE_DIR=$(CURDIR) $(TESTING)/tests/shell/test_soak

$(BENCH)/CMakeCache.txt:
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DCLINAVEX_TESTS=ON -DCLINAVEX_BENCH=ON \
	  -DCLINAVEX_LTO=ON >/dev/null

bench: test-deps $(BENCH)/CMakeCache.txt
	@cmake --build $(BENCH) -j $(JOBS) --target clinavex clinavex_bench clinavex_terminal_bench
	@$(BENCH)/bench/clinavex_bench
	@CLINAVEX_BINARY=$(CURDIR)/$(BENCH)/clinavex $(BENCH)/bench/clinavex_terminal_bench

# The program finds its data from where it is installed, so the prefix is
# given at install time and nothing is rebuilt for a new one.
# The directories it creates are listed beside the manifest, for uninstall.
install: compile
	@cmake -DBUILD=$(CURDIR)/$(RELEASE) -DPREFIX=$(abspath $(PREFIX)) -P cmake/install.cmake

uninstall:
	@cmake -DMANIFEST=$(CURDIR)/$(RELEASE)/install_manifest.txt -P cmake/uninstall.cmake

clean:
	rm -rf build
