# The README's two commands are `make run` and `make test`; both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test deps build build-asan test-default test-asan package fuzz bench clean

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

# Only the program it starts, not the tests: its data (dialog templates, strings, icons) is built in.
run: deps
	cmake --preset default
	cmake --build --preset default -j $(JOBS) --target sleevescribe
	@scripts/run-app build/default

test-default: build
	ctest --preset default -j $(JOBS)

# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-asan: build-asan
	ctest --preset asan -j $(JOBS)

test: test-default test-asan

# The Debian package, from the optimised build without tests: build/release/sleevescribe_*.deb.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack -G DEB
	@ls build/release/sleevescribe_*.deb

fuzz: deps
	@scripts/fuzz

bench: deps
	@bench/run

clean:
	rm -rf build
