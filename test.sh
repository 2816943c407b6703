#!/usr/bin/env bash
# Builds everything and runs every test: the unit and scenario tests in a
# release build, then the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/check_layers.sh
jobs=$(nproc)
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DZX_WERROR=ON
ctest --test-dir build/release --output-on-failure -j "$jobs"
scripts/build.sh build/asan -DCMAKE_BUILD_TYPE=Debug -DZX_WERROR=ON -DZX_SANITIZE=ON -DZX_BENCH=OFF -DZX_DESKTOP=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"
