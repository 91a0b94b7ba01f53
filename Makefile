# Two commands for people: `make run` and `make test`. All build logic lives in
# CMake; this file only chains the steps.
BUILD_DIR ?= build

.PHONY: run test build deps

deps:
	@tools/install-deps.sh

build: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	@cmake --build $(BUILD_DIR)

# The program reads its recordings from Files/ under the working directory,
# and the build puts that folder beside the executable.
run: build
	@cd $(BUILD_DIR) && ./korvanta

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure
