#!/usr/bin/env bash
# Sets up, builds and runs every test with the default preset.
#   ZELTA_WARNINGS_AS_ERRORS=ON  a warning in our own code fails the build
#   ZELTA_SANITIZERS=ON          then builds with the address and undefined-behaviour sanitizers
#                                (the asan preset, in build-asan/) and runs every test again there
# Continuous integration (.ci/run) turns both on.
set -euo pipefail
cd "$(dirname "$0")/.."

presets=(default)
if [ "${ZELTA_SANITIZERS:-OFF}" = ON ]; then presets+=(asan); fi

bash scripts/setup.sh
for preset in "${presets[@]}"; do
  cmake --preset "$preset" -DZELTA_WARNINGS_AS_ERRORS="${ZELTA_WARNINGS_AS_ERRORS:-OFF}"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
