#!/usr/bin/env bash
# Tries the built add-in through the command-line host.
set -euo pipefail
host=${1:-build/bin/torvane-host}
examples="$(dirname "$0")/../examples"
for v in 2799 2800 2850 2899 2900; do
  printf 'torvane-host version %s -> ' "$v"
  "$host" version "$v"
done
echo "torvane-host ribbon:"
"$host" ribbon
echo "torvane-host document examples/heidenhain_rotation.json:"
"$host" document "$examples/heidenhain_rotation.json"
echo "torvane-host post examples/heidenhain_rotation.json (Heidenhain TNC640, cycles 400 and 421):"
"$host" post "$examples/heidenhain_rotation.json"
echo "torvane-host post examples/probing_mill.json (Fanuc with the Renishaw macros, a datum point and a bore inspection):"
"$host" post "$examples/probing_mill.json"
