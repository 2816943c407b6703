#!/usr/bin/env bash
# Fails when a file includes a header of a folder that its folder may not use
# (scripts/layers.txt), when a folder with sources has no line there, or when
# the allowed lists form a cycle.
set -euo pipefail
set -f  # "*" in the lists is a word, not a file pattern
cd "$(dirname "$0")/.."
list=scripts/layers.txt
declare -A allowed
while IFS= read -r line; do
  line=${line%%#*}
  [[ $line =~ ^[[:space:]]*$ ]] && continue
  folder=${line%%:*}
  allowed[$folder]=" ${line#*:} "
done < "$list"

status=0
folders=$(find . -mindepth 2 -maxdepth 4 \( -name '*.h' -o -name '*.cpp' \) \
            -not -path './build*' -not -path './.git/*' | cut -d/ -f2 | sort -u)
for folder in $folders; do
  if [[ -z ${allowed[$folder]+set} ]]; then
    echo "layers: folder $folder/ has no line in $list"
    status=1
    continue
  fi
  may=${allowed[$folder]}
  [[ $may == *" * "* ]] && continue
  # file:line:#include "dir/..." for every quoted include naming a folder.
  while IFS= read -r hit; do
    dir=${hit#*#include \"}
    dir=${dir%%/*}
    [[ $dir == "$folder" || -z ${allowed[$dir]+set} ]] && continue
    if [[ $may != *" $dir "* ]]; then
      echo "layers: ${hit%%:#include*} includes $dir/, which $folder/ may not use"
      status=1
    fi
  done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[A-Za-z0-9_]+/' "$folder" \
             --include='*.h' --include='*.cpp' | sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*"/:#include "/' || true)
done

# Each allowed folder is below the folder that names it: tsort finds loops.
pairs=$(for folder in "${!allowed[@]}"; do
  for dir in ${allowed[$folder]}; do
    [[ $dir == '*' ]] || echo "$dir $folder"
  done
done)
if ! loops=$(tsort <<< "$pairs" 2>&1 > /dev/null); then
  echo "layers: the allowed lists in $list form a cycle:"
  echo "$loops"
  status=1
fi
exit $status
