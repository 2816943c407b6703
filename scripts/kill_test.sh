#!/usr/bin/env bash
# Kills headless runs at random moments during start and close and checks the
# program folder afterwards. Not part of ./test.sh (it takes minutes).
#
#   scripts/kill_test.sh ZENTARIX [RUNS]      (default 500 runs)
#
# Every run starts from a copy of a folder that holds a finished session (the
# old state), runs a short script that changes every state file and closes,
# and is killed with SIGKILL after a random delay up to a little more than a
# whole run takes. Then every state file must be either the old or the new
# content, byte for byte (the new one is what the same run gives unkilled),
# and the next start on the folder must work, show a memory that belongs to
# one of the two states, and leave no temporary file behind.
set -euo pipefail
exe=$(realpath "$1")
runs=${2:-500}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=(CodeRecord.cod memory.mem groupnr.dat)

script=$work/run.zxs
printf 'wait 3000\nkey 7\nkey *\nkey 6\nkey =\nkey #26\ntap 45 155\nclose\n' > "$script"

mkdir "$work/old"
printf 'wait 3000\nkey 1\nkey +\nkey 2\nkey =\nclose\n' | "$exe" --headless --folder "$work/old" > /dev/null
cp -a "$work/old" "$work/new"
"$exe" --headless --folder "$work/new" "$script" > /dev/null
for f in "${files[@]}"; do
  if cmp -s "$work/old/$f" "$work/new/$f"; then echo "kill test: $f does not change, nothing to tell apart" >&2; exit 2; fi
done

# How long one unkilled run takes, in microseconds (the slowest of five).
span=0
for _ in 1 2 3 4 5; do
  rm -rf "$work/t"; cp -a "$work/old" "$work/t"
  t0=$(date +%s%N); "$exe" --headless --folder "$work/t" "$script" > /dev/null; t1=$(date +%s%N)
  (( (t1 - t0) / 1000 > span )) && span=$(( (t1 - t0) / 1000 ))
done
limit=$(( span * 12 / 10 ))

killed=0; finished=0; bad=0; next_bad=0; leftovers=0; runs_with_leftovers=0
declare -A old_count new_count
for f in "${files[@]}"; do old_count[$f]=0; new_count[$f]=0; done
all_old=0; all_new=0; mixed=0
for (( i = 1; i <= runs; i++ )); do
  dir=$work/run
  rm -rf "$dir"; cp -a "$work/old" "$dir"
  delay=$(( (RANDOM * 32768 + RANDOM) % (limit + 1) ))
  "$exe" --headless --folder "$dir" "$script" > /dev/null 2>&1 &
  pid=$!
  sleep "$(printf '0.%06d' "$delay")"
  kill -9 "$pid" 2> /dev/null || true
  if wait "$pid" 2> /dev/null; then finished=$((finished + 1)); else killed=$((killed + 1)); fi
  n_old=0; n_new=0
  for f in "${files[@]}"; do
    if cmp -s "$dir/$f" "$work/old/$f"; then old_count[$f]=$((old_count[$f] + 1)); n_old=$((n_old + 1))
    elif cmp -s "$dir/$f" "$work/new/$f"; then new_count[$f]=$((new_count[$f] + 1)); n_new=$((n_new + 1))
    else
      bad=$((bad + 1)); echo "run $i (delay ${delay} us): $f is neither the old nor the new file" >&2
      cp -a "$dir" "$work/../kill_test_failure_$i" 2> /dev/null || true
    fi
  done
  (( n_old == ${#files[@]} )) && all_old=$((all_old + 1))
  (( n_new == ${#files[@]} )) && all_new=$((all_new + 1))
  (( n_old > 0 && n_new > 0 )) && mixed=$((mixed + 1))
  left=$(find "$dir" -maxdepth 1 -name '.*.zxtmp.*' | wc -l)
  if (( left > 0 )); then leftovers=$((leftovers + left)); runs_with_leftovers=$((runs_with_leftovers + 1)); fi
  # The next start: it works, its memory belongs to one of the two states,
  # and it sweeps the leftovers.
  out=$(printf 'wait 3000\nprint memory 10\n' | "$exe" --headless --folder "$dir" 2>&1) && st=0 || st=$?
  if (( st != 0 )) || [[ "$out" != "memory 10: 3" && "$out" != "memory 10: 163" ]] ||
     (( $(find "$dir" -maxdepth 1 -name '.*.zxtmp.*' | wc -l) > 0 )); then
    next_bad=$((next_bad + 1)); echo "run $i (delay ${delay} us): next start: status $st, output: $out" >&2
  fi
done

echo "kill test: $runs runs, delays 0..${limit} us (one unkilled run takes up to ${span} us)"
echo "  killed: $killed, finished before the kill: $finished"
for f in "${files[@]}"; do echo "  $f: old ${old_count[$f]}, new ${new_count[$f]}"; done
echo "  folders all old: $all_old, all new: $all_new, some old and some new: $mixed"
echo "  temporary files left by a kill: $leftovers in $runs_with_leftovers runs (all removed by the next start unless reported)"
echo "  files neither old nor new: $bad; next starts that failed: $next_bad"
(( bad == 0 && next_bad == 0 ))
