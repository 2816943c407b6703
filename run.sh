#!/usr/bin/env bash
# Builds Zentarix and starts it. Arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
scripts/build.sh build/release -DCMAKE_BUILD_TYPE=Release -DZX_BENCH=OFF
exec build/release/app/zentarix "$@"
