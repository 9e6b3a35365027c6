#!/usr/bin/env bash
# temp-check.sh TEST_TEMP COMMAND...: runs COMMAND (the test suite) and fails, naming each
# entry, when it left anything in a temp folder:
# - the system temp folder: COMMAND gets a fresh folder of its own inside it ($TMPDIR, else
#   /tmp) as TMPDIR, so that what other processes make there meanwhile stays aside; every entry
#   in it afterwards is COMMAND's;
# - TEST_TEMP (the temp folder ctest gives the tests, under the build folder): listed before
#   and after, as entries of earlier runs may be there.
set -uo pipefail
test_temp=$1
shift
mkdir -p "$test_temp"
system_temp=$(mktemp -d "${TMPDIR:-/tmp}/torvane-suite.XXXXXX") || exit 1
# Open as the system temp folder is: tests run parts of themselves as the user "nobody".
chmod --reference="${TMPDIR:-/tmp}" "$system_temp"

# The entries directly in the folder, one a line.
names() { find "$1" -mindepth 1 -maxdepth 1 -printf '%P\n' | sort; }
# Each entry of the folder named on standard input, a folder with the number of entries under it.
described() {
    while IFS= read -r name; do
        if [ -d "$1/$name" ] && [ ! -L "$1/$name" ]; then
            echo "  $name/ ($(find "$1/$name" -mindepth 1 | wc -l) entries)"
        else
            echo "  $name"
        fi
    done
}

test_temp_before=$(names "$test_temp")
TMPDIR=$system_temp "$@"
status=$?
left_system=$(names "$system_temp" | described "$system_temp")
left_test=$(comm -13 <(printf '%s\n' "$test_temp_before") <(names "$test_temp") | described "$test_temp")
rm -rf "$system_temp"

if [ -n "$left_system" ]; then
    printf 'temp-check: the suite left in the system temp folder (%s):\n%s\n' "${TMPDIR:-/tmp}" "$left_system"
    status=1
fi
if [ -n "$left_test" ]; then
    printf 'temp-check: the suite left in its test temp folder (%s):\n%s\n' "$test_temp" "$left_test"
    status=1
fi
exit "$status"
