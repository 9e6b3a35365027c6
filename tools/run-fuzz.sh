#!/usr/bin/env bash
# Runs the fuzz targets of the build folder $1 for $2 seconds each on a working copy of its seed
# corpus (the corpus in fuzz/ is left as it is) and prints, per target, its executions, the
# edges it covered and its findings. Findings (inputs that crashed, leaked, hung or broke a
# round trip) are kept under $1/findings/<target>/; copy each into fuzz/regressions/<target>/
# once it is mended.
set -uo pipefail
build=$1
seconds=$2
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$source_dir/tools/lsan.supp:print_suppressions=0
status=0
shift 2
# Further arguments name the targets to run; without them every target runs.
[ $# -gt 0 ] || set -- $(cd "$build/bin" && ls fuzz_* | sed 's/^fuzz_//')
for target in "$@"; do
  binary="$build/bin/fuzz_$target"
  work="$build/corpus/$target"
  findings="$build/findings/$target"
  mkdir -p "$work" "$findings"
  options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
           -artifact_prefix="$findings/")
  [ -f "$source_dir/fuzz/dictionaries/$target.dict" ] && options+=(-dict="$source_dir/fuzz/dictionaries/$target.dict")
  log="$build/fuzz-$target.log"
  "$binary" "${options[@]}" "$work" "$source_dir/fuzz/corpus/$target" >"$log" 2>&1
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  coverage=$(grep -o 'cov: [0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  found=$(find "$findings" -type f | wc -l)
  printf '%-20s %12s executions %8s edges %4d findings\n' "$target" "${executions:-?}" "${coverage:-?}" "$found"
  [ "$found" -eq 0 ] || status=1
done
exit $status
