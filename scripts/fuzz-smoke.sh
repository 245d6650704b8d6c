#!/usr/bin/env bash
# Builds the fuzzers (the fuzz preset, in build-fuzz/) and runs each on its corpus for a while:
#   bash scripts/fuzz-smoke.sh        10 seconds each (continuous integration)
#   bash scripts/fuzz-smoke.sh 600    the longer local run: 10 minutes each
# Seeds are the samples, the include libraries, the language test programs and the regression
# inputs (the image loader's: the programs built into images). Each fuzzer keeps what it learns in build-fuzz/corpus/<name>/; an input
# that fails is written to build-fuzz/artifacts/ and fails the run: keep it, reduced, in
# tests/fuzz/regressions/<name>/ with its fix, so that the normal suite runs it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-10}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

bin=build-fuzz/fuzz
# Programs that double a text to millions of characters take seconds each under the sanitizers:
# they stay out of the seeds, so that a short run fuzzes instead of replaying them.
slow=(tests/language/programs/conditions_like_long.ztc tests/fuzz/regressions/whole_programs/*)
sources=()
for file in samples/*.ztc lib/*.zti tests/language/programs/* tests/fuzz/regressions/*/*; do
  [[ " ${slow[*]} " == *" $file "* ]] || sources+=("$file")
done
rm -rf build-fuzz/seeds
mkdir -p build-fuzz/seeds/text build-fuzz/artifacts
cp "${sources[@]}" build-fuzz/seeds/text/
"$bin/zelta_fuzz_seed_images" build-fuzz/seeds/images samples/*.ztc tests/language/programs/*.ztc

# The fuzzers run whole programs, which write files where they stand: they stand in a scratch
# folder of the build tree, never in the source tree.
root=$(pwd)
scratch=build-fuzz/scratch
rm -rf "$scratch"
mkdir -p "$scratch"

failed=()
for fuzzer in "$bin"/*_fuzzer; do
  name=$(basename "$fuzzer" _fuzzer)
  seeds=build-fuzz/seeds/text
  if [ "$name" = image_loader ]; then seeds=build-fuzz/seeds/images; fi
  mkdir -p "build-fuzz/corpus/$name"
  echo "== $name: ${seconds}s"
  if ! (cd "$scratch" && "$root/$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$root/build-fuzz/artifacts/$name-" "$root/build-fuzz/corpus/$name" \
      "$root/$seeds") 2>"build-fuzz/$name.log"; then
    tail -n 40 "build-fuzz/$name.log"
    failed+=("$name")
  fi
  grep -E '^stat::(number_of_executed_units|new_units_added|peak_rss_mb)' "build-fuzz/$name.log" | tr '\n' ' '
  echo
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzers that found a failing input: ${failed[*]} (inputs in build-fuzz/artifacts/)"
  exit 1
fi
echo "Every fuzzer ran ${seconds}s without a failure"
