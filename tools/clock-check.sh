#!/usr/bin/env bash
# clock-check.sh BUILD [CLOCK...]: runs the built suite of BUILD once under each faked clock
# (libfaketime; by default the turn of 2027, a leap day, the last seconds of 2030 and a day past
# the 32-bit time's end) and names each clock whose run failed. The clock starts at CLOCK and
# runs on. A faked clock also shifts the file times the tests read back, so a test that sets a
# file's time compares it with what the system reads back, never with the clock.
set -uo pipefail
build=$1
shift
[ $# -gt 0 ] || set -- '2027-01-01 00:00:30' '2028-02-29 12:00:00' '2030-12-31 23:59:50' '2038-01-19 12:00:00'
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup-deps.sh" faketime || exit 1
cd "$build" || exit 1
# A faked clock shifts the font folders' times, so fontconfig takes its caches for stale and
# writes new ones: it gets a cache folder of its own (open to every user, as tests run parts of
# themselves as "nobody"), made anew and removed afterwards.
font_cache=$(mktemp -d "$PWD/clock-check-cache.XXXXXX") || exit 1
chmod 1777 "$font_cache"
trap 'rm -rf "$font_cache"' EXIT
export XDG_CACHE_HOME=$font_cache
failed=()
for clock in "$@"; do
    echo "clock-check: the suite at $clock"
    if ! faketime "$clock" bash "$here/temp-check.sh" test-temp ctest --output-on-failure -j "${JOBS:-$(nproc)}"; then
        failed+=("$clock")
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    printf 'clock-check: the suite failed at %s\n' "${failed[@]}"
    exit 1
fi
echo "clock-check: the suite passed at every clock"
