# Entry points: `make demo`, `make test` and `make bench` (`make test SANITIZE=1`: the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, in build-sanitize). With clang:
# `make clang` (everything, in build-clang) and `make fuzz FUZZ_SECONDS=N` (the fuzz targets
# with libFuzzer and both sanitizers, in build-fuzz, each run for N seconds). `make ci-time`
# times a cold .ci/run in a clean clone on two pinned cores. `make test-clocks` runs the suite under
# four faked clocks.
JOBS  ?= $(shell nproc)
ifeq ($(SANITIZE),1)
BUILD ?= build-sanitize
CMAKE_OPTIONS = -DTORVANE_SANITIZE=ON
TEST_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
           UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
           LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
else
BUILD ?= build
CMAKE_OPTIONS = -DTORVANE_SANITIZE=OFF
TEST_ENV =
endif

.PHONY: demo test test-clocks bench build build-demo configure deps clean clang fuzz ci-time
FUZZ_SECONDS ?= 60

deps:
	@bash tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_OPTIONS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The demo builds only what it runs: the add-in, torvane-host and the data folder.
build-demo: configure
	@cmake --build $(BUILD) -j $(JOBS) --target TorvaneProbing torvane-host addin_data

demo: build-demo
	@bash tools/demo.sh $(BUILD)/bin/torvane-host

# The suite fails when it leaves anything in the system temp folder or in test-temp, the temp
# folder CMakeLists.txt gives every test (tools/temp-check.sh).
test: build
	@cd $(BUILD) && $(TEST_ENV) bash $(CURDIR)/tools/temp-check.sh test-temp ctest --output-on-failure -j $(JOBS)

# The suite once under each faked clock (tools/clock-check.sh; CLOCKS='...' '...' overrides the four).
test-clocks: build
	@JOBS=$(JOBS) bash tools/clock-check.sh $(BUILD) $(CLOCKS)

clang:
	@bash tools/setup-deps.sh clang
	@cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ >/dev/null
	@cmake --build build-clang -j $(JOBS)

fuzz:
	@bash tools/setup-deps.sh clang
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	       -DTORVANE_SANITIZE=ON -DTORVANE_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets
	@bash tools/run-fuzz.sh build-fuzz $(FUZZ_SECONDS)

# BENCH_ARGS go to the benchmark binary, for example --benchmark_filter=PostProgram.
bench: configure
	@cmake --build $(BUILD) -j $(JOBS) --target bench_probing
	@$(BUILD)/bin/bench_probing $(BENCH_ARGS)

# A cold CI run as CI makes it: a clean clone of HEAD, no compiler cache, CI_CORES pinned.
CI_CORES ?= 0,1
CI_TIME_DIR ?= /tmp/torvane-ci-time
ci-time:
	@rm -rf $(CI_TIME_DIR) && git clone -q $(CURDIR) $(CI_TIME_DIR)
	@cd $(CI_TIME_DIR) && CCACHE_DISABLE=1 CI=true TIMEFORMAT='ci-time: %R s wall, %U s user, %S s sys' \
	  taskset -c $(CI_CORES) bash -c 'time bash .ci/run'

clean:
	@rm -rf $(BUILD)
