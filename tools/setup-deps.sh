#!/usr/bin/env bash
# Installs the Debian packages the build needs, only when one is missing; with the argument
# "clang" also clang 14 and its runtime libraries (sanitizers, libFuzzer) for make clang and
# make fuzz; with "faketime" also libfaketime for make test-clocks.
set -euo pipefail

required=(cmake ninja-build g++ libjsoncpp-dev libpugixml-dev zlib1g-dev libminizip-dev
          libgtest-dev libgmock-dev libbenchmark-dev
          pkg-config libcairo2-dev fonts-dejavu-core fonts-liberation poppler-utils)
optional=(ccache)
if [ "${1:-}" = clang ]; then
  required+=(clang libclang-rt-14-dev)
elif [ "${1:-}" = faketime ]; then
  required+=(faketime)
fi

missing=()
for p in "${required[@]}" "${optional[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1; then
  run=(sudo)
else
  echo "setup-deps: missing packages: ${missing[*]} (run as root to install them)" >&2
  exit 1
fi

echo "setup-deps: installing ${missing[*]}" >&2
export DEBIAN_FRONTEND=noninteractive
"${run[@]}" apt-get update -qq
if ! "${run[@]}" apt-get install -y -qq "${missing[@]}"; then
  # ccache is only a speed-up: retry without it before giving up.
  still=()
  for p in "${missing[@]}"; do [[ " ${optional[*]} " == *" $p "* ]] || still+=("$p"); done
  [ ${#still[@]} -eq 0 ] || "${run[@]}" apt-get install -y -qq "${still[@]}"
fi
