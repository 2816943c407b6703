#!/usr/bin/env bash
# Runs one headless scenario and compares its output with the expected text.
# Every whole-program scenario is one NAME.zxs in this folder (each one is a
# test of its own); this is their one runner.
#   run_scenario.sh ZENTARIX SCENARIO_DIR NAME
# NAME.zxs is the script; NAME.2.zxs, NAME.3.zxs ... (when present) run
# afterwards on the same program folder, as later starts of the calculator.
# NAME.groupnr (when present) holds the numbers of "groupnr.dat" as plain
# text and is written into the fresh folder first, in the file's UTF-16LE
# form. The output of all runs, with the folder's path written as $FOLDER,
# must equal NAME.out; a run that exits with a status other than 0 adds a
# line "exit N" after its output.
set -euo pipefail
exe="$1"; dir="$(cd "$2" && pwd)"; name="$3"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
if [[ -f "$dir/$name.groupnr" ]]; then
  tr -d '\n' < "$dir/$name.groupnr" | iconv -f UTF-8 -t UTF-16LE > "$folder/groupnr.dat"
fi
actual="$folder/actual.txt"
: > "$actual"
for script in "$dir/$name.zxs" $(ls "$dir/$name".[0-9].zxs 2>/dev/null | sort); do
  # A script that hangs fails instead of stopping the test run.
  status=0
  (cd "$folder" && timeout 60 "$exe" --headless --folder "$folder" "$script") >> "$actual" || status=$?
  if [[ $status -ne 0 ]]; then echo "exit $status" >> "$actual"; fi
done
sed -i "s|$folder|\$FOLDER|g" "$actual"
if ! diff -u "$dir/$name.out" "$actual"; then
  echo "scenario $name: output differs from $name.out" >&2
  exit 1
fi
