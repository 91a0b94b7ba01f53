# Two commands for people: `make run` and `make test`. All build logic lives in
# CMake; this file only chains the steps.
BUILD_DIR ?= build

.PHONY: run test build deps package sanitize fuzz lint bench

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

# clang-tidy over the program, its tests, benchmarks and fuzz target: one
# naming style and the bugprone checks (.clang-tidy). It reads the compile
# commands of the build, and the sources Qt's moc generates there.
lint: build
	@run-clang-tidy -quiet -p $(BUILD_DIR) '$(CURDIR)/(src|tests|bench|fuzz|assets)/.*\.cpp$$'

# The Debian package, $(BUILD_DIR)/korvanta_<version>_<arch>.deb, made by CPack
# from the install rules; `sudo apt-get install ./build/korvanta_*.deb` installs it.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB

# The whole suite once more, built with AddressSanitizer and UBSan in a folder
# of its own. A finding fails the test it happens in; known leaks inside
# Debian's libraries are listed, with their reasons, in tools/lsan.supp.
SANITIZE_DIR ?= build-asan
SANITIZERS ?= address,undefined

sanitize: deps
	@test -f $(SANITIZE_DIR)/build.ninja || cmake -S . -B $(SANITIZE_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_SANITIZE=$(SANITIZERS)
	@cmake --build $(SANITIZE_DIR)
	@ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		ctest --test-dir $(SANITIZE_DIR) --output-on-failure

# libFuzzer on the player for SECONDS seconds (not part of `make test`), built
# with clang, ASan and UBSan in a folder of its own. New inputs gather in
# $(FUZZ_DIR)/corpus; crashing ones land in fuzz/crashes/ for the replay test.
FUZZ_DIR ?= build-fuzz
SECONDS ?= 60

fuzz: deps
	@test -f $(FUZZ_DIR)/build.ninja || CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKORVANTA_FUZZER=ON \
		-DKORVANTA_SANITIZE=fuzzer-no-link,address,undefined
	@cmake --build $(FUZZ_DIR) --target korvanta_fuzz_player
	@mkdir -p $(FUZZ_DIR)/corpus fuzz/crashes
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
		$(FUZZ_DIR)/fuzz/korvanta_fuzz_player -max_total_time=$(SECONDS) -timeout=20 \
		-print_final_stats=1 -artifact_prefix=fuzz/crashes/ \
		$(FUZZ_DIR)/corpus $(FUZZ_DIR)/fuzz/seeds

# The program beside a bare Qt 6 window of its size, under a private Xvfb:
# start-up, CPU, memory, key to sound (bench/window_bench; not part of
# `make test`), for nobody and with a learner chosen in a file of 200
# learners and 1,000,000 answers. It prints figures and judges none. RUNS runs of each program,
# PRESSES key presses in all; BASELINE=/path/to/korvanta adds another build of
# the program, such as main before a change, as a third column. Then the cost
# of the My letters window: the menu's memory while it was never opened, and
# the time to open it (bench/bench_myletters.cpp). Then the cadence of a
# spelled group through ALSA's file PCM: onset to onset against the length of
# the recordings, and against each pause between letters offered under Options
# (bench/bench_spelling.cpp). Last the learners' store
# (bench/bench_progress.cpp): an answer's way to its commit, the file's size
# for 100,000 answers, and a start on a file of 200 learners and 1,000,000
# answers, generated into the build folder the first time. Then the Progress
# page on that file (bench/bench_progress_page.cpp): the busiest learner's
# page to its first paint, and the report of every learner.
RUNS ?= 20
PRESSES ?= 100
BASELINE ?=

bench: build
	@bench/window_bench --build $(BUILD_DIR) --runs $(RUNS) --presses $(PRESSES) \
		$(if $(BASELINE),--baseline $(BASELINE))
	@echo
	@$(BUILD_DIR)/bench/korvanta_bench_myletters $(RUNS)
	@echo
	@$(BUILD_DIR)/bench/korvanta_bench_spelling
	@echo
	@$(BUILD_DIR)/bench/korvanta_bench_progress $(BUILD_DIR)/bench/progress-200x1M.sqlite $(RUNS)
	@echo
	@$(BUILD_DIR)/bench/korvanta_bench_progress_page $(BUILD_DIR)/bench/progress-200x1M.sqlite $(RUNS)
