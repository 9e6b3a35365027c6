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
saved=$(mktemp -d)
trap 'rm -rf "$saved"' EXIT
echo "torvane-host run examples/heidenhain_hole_command.json m_main (a hole measurement made through the operation panel), then post:"
"$host" run "$examples/heidenhain_hole_command.json" m_main --save "$saved/hole_measurement.json"
"$host" post "$saved/hole_measurement.json"
echo "torvane-host post examples/probing_mill.json (Fanuc with the Renishaw macros, a datum point and a bore inspection):"
"$host" post "$examples/probing_mill.json"
