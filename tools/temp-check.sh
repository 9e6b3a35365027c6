#!/usr/bin/env bash
# temp-check.sh TEST_TEMP COMMAND...: runs COMMAND (the test suite) and fails, naming each
# entry, when it left anything in a temp folder or in the user's home:
# - the system temp folder: COMMAND sees a fresh folder of its own as /tmp (a private view,
#   bound over /tmp in a mount namespace of its own) and as TMPDIR, so that what other
#   processes make there meanwhile stays aside; every entry in it afterwards is COMMAND's,
#   whether written through TMPDIR or into /tmp by name (a build folder inside /tmp stays in
#   sight, at its place). Where no private view can be made (unshare needs root), COMMAND gets
#   a fresh folder inside the system temp folder as TMPDIR alone, and what it writes into /tmp
#   by name is not seen: a line says so;
# - the user's home: COMMAND gets a fresh, empty folder as HOME (beside TEST_TEMP); every
#   entry in it afterwards is COMMAND's;
# - TEST_TEMP (the temp folder ctest gives the tests, under the build folder): listed before
#   and after, as entries of earlier runs may be there.
set -uo pipefail
test_temp=$1
shift
mkdir -p "$test_temp"
system=${TMPDIR:-/tmp}
system_temp=$(mktemp -d "$system/torvane-suite.XXXXXX") || exit 1
# Beside TEST_TEMP (the build folder), which the private view of /tmp leaves in sight.
home=$(mktemp -d "$(cd "$test_temp/.." && pwd)/suite-home.XXXXXX") || exit 1
# Open as the system temp folder is: tests run parts of themselves as the user "nobody".
chmod --reference="$system" "$system_temp"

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
# A build folder inside /tmp stays in sight: the first folder of its path there is bound into
# the view at its place (its mount point, left empty there, is no entry of the suite's).
inside=
case "$(cd "$test_temp" && pwd -P)/" in
/tmp/*)
    inside=$(cd "$test_temp" && pwd -P)
    inside=${inside#/tmp/}
    inside=${inside%%/*}
    ;;
esac
# The view is tried first in a namespace that ends at once: a system may let a namespace be
# made and still refuse a mount in it.
if [ "$(id -u)" = 0 ] && unshare --mount --propagation private -- mount --rbind "$system_temp" /tmp 2>/dev/null; then
    seen_as=/tmp
    chmod --reference=/tmp "$system_temp"
    HOME=$home TMPDIR=/tmp unshare --mount --propagation private -- bash -c '
        view=$1 inside=$2
        shift 2
        if [ -n "$inside" ]; then
            mkdir "$view/$inside" && mount --bind "/tmp/$inside" "$view/$inside" || exit 125
        fi
        mount --rbind "$view" /tmp || exit 125
        exec "$@"' temp-check "$system_temp" "$inside" "$@"
    status=$?
    [ -n "$inside" ] && rmdir "$system_temp/$inside" 2>/dev/null
else
    seen_as=$system
    echo "temp-check: no private view of /tmp (it needs root): what the suite writes into /tmp by name is not seen"
    HOME=$home TMPDIR=$system_temp "$@"
    status=$?
fi
left_system=$(names "$system_temp" | described "$system_temp")
left_home=$(names "$home" | described "$home")
left_test=$(comm -13 <(printf '%s\n' "$test_temp_before") <(names "$test_temp") | described "$test_temp")
rm -rf "$system_temp" "$home"

if [ -n "$left_system" ]; then
    printf 'temp-check: the suite left in the system temp folder (%s):\n%s\n' "$seen_as" "$left_system"
    status=1
fi
if [ -n "$left_home" ]; then
    printf 'temp-check: the suite left in the home folder (HOME):\n%s\n' "$left_home"
    status=1
fi
if [ -n "$left_test" ]; then
    printf 'temp-check: the suite left in its test temp folder (%s):\n%s\n' "$test_temp" "$left_test"
    status=1
fi
exit "$status"
