#!/bin/sh
# Runs every headless script of this folder and compares what it prints
# with the script's .expected file. A script NAME.txt may come with
# NAME.groupnr, the settings file (plain text) the program folder starts with.
# Usage: run_scenarios.sh ZENTARIX_BINARY SCENARIO_DIR
bin="$1"
dir="$2"
status=0
for script in "$dir"/*.txt; do
    name=$(basename "$script" .txt)
    work=$(mktemp -d)
    if [ -f "$dir/$name.groupnr" ]; then
        tr -d '\n' < "$dir/$name.groupnr" | iconv -f ASCII -t UTF-16LE > "$work/groupnr.dat"
    fi
    # Missing pictures of an unseeded folder are reported by boxes that say
    # nothing about the keys.
    timeout 60 "$bin" --headless --folder "$work" "$script" 2>&1 | grep -v '^box: Error Open PNG' \
        > "$work/actual"
    if ! diff -u "$dir/$name.expected" "$work/actual"; then
        echo "FAILED: $name"
        status=1
    fi
    rm -rf "$work"
done
exit $status
