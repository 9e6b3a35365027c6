#!/usr/bin/env bash
# clock-check.sh BUILD [CLOCK...]: runs the built suite of BUILD once under each faked clock
# (libfaketime; by default the turn of 2027, a leap day, the last seconds of 2030 and a day past
# the 32-bit time's end) and names each clock whose run failed. The clock starts at CLOCK and
# runs on, one clock for ctest and every process it starts (a test and the hosts it runs read
# the same time, as on the real clock; the last seconds of 2030 pass midnight during the run).
set -uo pipefail
build=$1
shift
[ $# -gt 0 ] || set -- '2027-01-01 00:00:30' '2028-02-29 12:00:00' '2030-12-31 23:59:50' '2038-01-19 12:00:00'
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup-deps.sh" faketime || exit 1
cd "$build" || exit 1
# Only the clock is faked, not the file times the system reads back (NO_FAKE_STAT): shifted
# file times make fontconfig take its caches for stale and, run as root, write the system's
# caches anew with shifted times, which every later run on the real clock then takes for stale.
export NO_FAKE_STAT=1
# A child process goes on with its parent's clock, not from CLOCK anew.
export FAKETIME_DONT_RESET=1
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
