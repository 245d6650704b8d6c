#!/usr/bin/env bash
# Sets up, builds and runs every test with the default preset.
#   ZELTA_WARNINGS_AS_ERRORS=ON  a warning in our own code fails that build
#   ZELTA_SANITIZERS=ON          then builds with the address and undefined-behaviour sanitizers
#                                (the asan preset, in build-asan/) and runs every test again there;
#                                that build's warnings stay warnings, as the sanitizers' code
#                                makes the compiler warn where nothing is wrong
# Continuous integration (.ci/run) turns both on.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake --preset default -DZELTA_WARNINGS_AS_ERRORS="${ZELTA_WARNINGS_AS_ERRORS:-OFF}"
cmake --build --preset default
ctest --preset default

if [ "${ZELTA_SANITIZERS:-OFF}" = ON ]; then
  cmake --preset asan
  cmake --build --preset asan
  ctest --preset asan
fi
