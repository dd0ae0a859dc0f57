# The README's two commands are `make run` and `make test`; both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-asan test-default test-asan fuzz bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

run: build
	@scripts/run-app build/default

test-default: build
	ctest --preset default -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test: test-default test-asan

fuzz: deps
	@scripts/fuzz

bench: deps
	@bench/run

clean:
	rm -rf build
