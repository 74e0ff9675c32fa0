# Clinavex: build, run, test, benchmark, install.
#   make run      install what is missing, build, start Clinavex
#   make test     build with sanitizers and run every test
#   make bench    build optimised and run the benchmarks
#   make install  install the binary and the risk tables (PREFIX=/usr/local)

JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local
RELEASE := build/release
TESTING := build/test
BENCH   := build/bench

.PHONY: all deps test-deps build run test bench install clean

all: build

deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

$(RELEASE)/CMakeCache.txt:
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DCLINAVEX_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null

build: deps $(RELEASE)/CMakeCache.txt
	@cmake --build $(RELEASE) -j $(JOBS) --target clinavex

run: build
	@cd $(RELEASE) && ./clinavex

$(TESTING)/CMakeCache.txt:
	@cmake -S . -B $(TESTING) -DCMAKE_BUILD_TYPE=Debug -DCLINAVEX_SANITIZE=ON >/dev/null

test: test-deps $(TESTING)/CMakeCache.txt
	@cmake --build $(TESTING) -j $(JOBS)
	@cd $(TESTING) && ctest --output-on-failure -j $(JOBS)

$(BENCH)/CMakeCache.txt:
	@cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DCLINAVEX_TESTS=ON -DCLINAVEX_BENCH=ON >/dev/null

bench: test-deps $(BENCH)/CMakeCache.txt
	@cmake --build $(BENCH) -j $(JOBS) --target clinavex clinavex_bench clinavex_terminal_bench
	@$(BENCH)/bench/clinavex_bench
	@CLINAVEX_BINARY=$(CURDIR)/$(BENCH)/clinavex $(BENCH)/bench/clinavex_terminal_bench

# The data directory is compiled in, so the prefix is set again each time.
install: deps
	@cmake -S . -B $(RELEASE) -DCMAKE_BUILD_TYPE=Release -DCLINAVEX_TESTS=OFF \
	  -DCMAKE_INSTALL_PREFIX=$(PREFIX) >/dev/null
	@cmake --build $(RELEASE) -j $(JOBS) --target clinavex
	@cmake --install $(RELEASE)

clean:
	rm -rf build
