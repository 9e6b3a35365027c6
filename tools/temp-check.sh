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
# - the system's other temp folder, /var/tmp (kept across reboots): a fresh folder of its own
#   bound over it in the same view, every entry in it afterwards COMMAND's (a build folder
#   inside it stays in sight as one inside /tmp does); without the view it is not seen either;
# - the user's home: COMMAND gets a fresh, empty folder as HOME (beside TEST_TEMP); every
#   entry in it afterwards is COMMAND's;
# - TEST_TEMP (the temp folder ctest gives the tests, under the build folder): listed before
#   and after, as entries of earlier runs may be there;
# - the working folder (the build folder, where ctest runs the tests): listed before and after,
#   what ctest itself writes there left aside (its Testing folder and the test lists
#   "<binary>[N]_tests.cmake" GoogleTest's discovery writes).
set -uo pipefail
test_temp=$1
shift
mkdir -p "$test_temp"
system=${TMPDIR:-/tmp}
system_temp=$(mktemp -d "$system/torvane-suite.XXXXXX") || exit 1
other_temp=$(mktemp -d "$system/torvane-suite-var.XXXXXX") || exit 1
# Beside TEST_TEMP (the build folder), which the private view of /tmp leaves in sight.
home=$(mktemp -d "$(cd "$test_temp/.." && pwd)/suite-home.XXXXXX") || exit 1
# Open as the system temp folder is: tests run parts of themselves as the user "nobody".
chmod --reference="$system" "$system_temp"
[ -d /var/tmp ] && chmod --reference=/var/tmp "$other_temp"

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
working=$(pwd)
# What ctest writes into the folder it runs in.
own_names() { grep -v -e '^Testing$' -e '_tests\.cmake$'; }
working_before=$(names "$working" | own_names)
# The first folder of the build folder's path inside the temp folder $1, if it is inside: it
# stays in sight, bound into that folder's view at its place (its mount point, left empty
# there, is no entry of the suite's).
inside() {
    case "$(cd "$test_temp" && pwd -P)/" in
    "$1"/*)
        local path
        path=$(cd "$test_temp" && pwd -P)
        path=${path#"$1"/}
        echo "${path%%/*}"
        ;;
    esac
}
inside_tmp=$(inside /tmp)
inside_var=$(inside /var/tmp)
# The view is tried first in a namespace that ends at once: a system may let a namespace be
# made and still refuse a mount in it.
if [ "$(id -u)" = 0 ] && [ -d /var/tmp ] &&
    unshare --mount --propagation private -- mount --rbind "$system_temp" /tmp 2>/dev/null; then
    seen_as=/tmp
    chmod --reference=/tmp "$system_temp"
    HOME=$home TMPDIR=/tmp unshare --mount --propagation private -- bash -c '
        view=$1 inside=$2 other_view=$3 other_inside=$4
        shift 4
        if [ -n "$other_inside" ]; then
            mkdir "$other_view/$other_inside" && mount --bind "/var/tmp/$other_inside" "$other_view/$other_inside" || exit 125
        fi
        mount --rbind "$other_view" /var/tmp || exit 125
        if [ -n "$inside" ]; then
            mkdir "$view/$inside" && mount --bind "/tmp/$inside" "$view/$inside" || exit 125
        fi
        mount --rbind "$view" /tmp || exit 125
        exec "$@"' temp-check "$system_temp" "$inside_tmp" "$other_temp" "$inside_var" "$@"
    status=$?
    [ -n "$inside_tmp" ] && rmdir "$system_temp/$inside_tmp" 2>/dev/null
    [ -n "$inside_var" ] && rmdir "$other_temp/$inside_var" 2>/dev/null
else
    seen_as=$system
    echo "temp-check: no private view of /tmp and /var/tmp (it needs root): what the suite writes into them by name is not seen"
    HOME=$home TMPDIR=$system_temp "$@"
    status=$?
fi
left_system=$(names "$system_temp" | described "$system_temp")
left_other=$(names "$other_temp" | described "$other_temp")
left_home=$(names "$home" | described "$home")
left_test=$(comm -13 <(printf '%s\n' "$test_temp_before") <(names "$test_temp") | described "$test_temp")
rm -rf "$system_temp" "$other_temp" "$home"
left_working=$(comm -13 <(printf '%s\n' "$working_before") <(names "$working" | own_names) | described "$working")

if [ -n "$left_system" ]; then
    printf 'temp-check: the suite left in the system temp folder (%s):\n%s\n' "$seen_as" "$left_system"
    status=1
fi
if [ -n "$left_other" ]; then
    printf 'temp-check: the suite left in the other system temp folder (/var/tmp):\n%s\n' "$left_other"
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
if [ -n "$left_working" ]; then
    printf 'temp-check: the suite left in its working folder (%s):\n%s\n' "$working" "$left_working"
    status=1
fi
exit "$status"
