# Entry points: `make demo`, `make test` and `make bench`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: demo test bench build configure deps clean

deps:
	@bash tools/setup-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

demo: build
	@bash tools/demo.sh $(BUILD)/bin/torvane-host

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# BENCH_ARGS go to the benchmark binary, for example --benchmark_filter=PostProgram.
bench: build
	@$(BUILD)/bin/bench_probing $(BENCH_ARGS)

clean:
	@rm -rf $(BUILD)
