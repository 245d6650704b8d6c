#!/usr/bin/env bash
# Two build.exe side by side (say, before and after a change): both build the same projects of
# about 30,000 characters in every form, their runs interleaved, and the medians of the wall-clock
# times of the whole processes are printed as a Markdown table. Both must write the same image and
# the same checker output, or no table.
#
#   bench/builder/compare_builders.sh OLD_BUILD_EXE NEW_BUILD_EXE [RUNS]
#
# Both first build each project in one folder, where they must give the same image and the same
# checker output; then each is timed in a folder of its own, holding it as build.exe beside a copy
# of the Zelta.dat found next to the new one. RUNS: 41.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 OLD_BUILD_EXE NEW_BUILD_EXE [RUNS]" >&2
  exit 2
fi
old_exe="$(realpath "$1")" new_exe="$(realpath "$2")" runs="${3:-41}"
stub="$(dirname "$new_exe")/Zelta.dat"
for file in "$old_exe" "$new_exe" "$stub"; do
  [ -f "$file" ] || { echo "$0: $file is missing" >&2; exit 1; }
done

export ZELTA_UI=tty LC_ALL=C.UTF-8
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# shellcheck source=bench/calls_project.sh
source "$(dirname "${BASH_SOURCE[0]}")/../calls_project.sh"

# The benchmarks' project (bench_project.cpp): 1,000 functions calling one another, spread over
# the project file and 5 libraries of LIB/.
write_library_project() {
  local folder="$1" functions=1000 libraries=5 per=$((1000 / 6))
  function_text() { printf 'FUNCTION Fn%d\r\n Fn%d\r\nENDFUNC\r\n' "$1" $((($1 + 1) % functions)); }
  for lib in $(seq 0 $((libraries - 1))); do
    for n in $(seq $((lib * per)) $(((lib + 1) * per - 1))); do function_text "$n"; done > "$folder/LIB/lib$lib.zti"
    printf '#INCLUDE lib%d.zti\r\n' "$lib"
  done > "$folder/BUILD_"
  for n in $(seq $((libraries * per)) $((functions - 1))); do function_text "$n"; done >> "$folder/BUILD_"
  printf 'FUNCTION MAIN\r\nFn0 1\r\nHALT\r\nENDFUNC\r\n' >> "$folder/BUILD_"
}

projects=(calls libraries)
sides=(old new)
# Folders: <project>/ holds both programs for the comparison, <project>-<side>/ one for timing.
for project in "${projects[@]}"; do
  for folder in "$scratch/$project" "$scratch/$project-old" "$scratch/$project-new"; do
    mkdir -p "$folder/LIB"
    cp "$stub" "$folder/"
    if [ "$project" = calls ]; then write_calls_project > "$folder/BUILD_"; else write_library_project "$folder"; fi
  done
  cp "$old_exe" "$scratch/$project/old.exe"
  cp "$new_exe" "$scratch/$project/new.exe"
  cp "$old_exe" "$scratch/$project-old/build.exe"
  cp "$new_exe" "$scratch/$project-new/build.exe"
done

# The command of a form.
command_of() {
  case "$1" in
    "command line") echo "./build.exe BUILD_ -o out.exe" ;;
    check) echo "./build.exe --check BUILD_" ;;
    hand-off) echo "./build.exe" ;;
  esac
}
forms=("command line" check hand-off)

# Same images and same findings from both, or no table.
for project in "${projects[@]}"; do
  cd "$scratch/$project"
  for side in "${sides[@]}"; do
    ./$side.exe BUILD_ -o "$side-out.exe" 2> "$side-check.txt"
    ./$side.exe --check BUILD_ 2>> "$side-check.txt" || true
  done
  if ! cmp -s old-out.exe new-out.exe || ! cmp -s old-check.txt new-check.txt; then
    echo "$0: the two Builders differ on the $project project" >&2
    exit 1
  fi
done

# Microseconds that one run of a command takes in a folder.
time_once() {
  cd "$1"
  local start="$EPOCHREALTIME"
  eval "$2" > /dev/null 2>&1
  local end="$EPOCHREALTIME"
  echo $((${end/./} - ${start/./}))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "| project | form | old | new | runs |"
echo "|---|---|---|---|---|"
for project in "${projects[@]}"; do
  for form in "${forms[@]}"; do
    old_times=() new_times=()
    for _ in $(seq 1 "$runs"); do
      old_times+=("$(time_once "$scratch/$project-old" "$(command_of "$form")")")
      new_times+=("$(time_once "$scratch/$project-new" "$(command_of "$form")")")
    done
    old="$(printf '%s\n' "${old_times[@]}" | median)" new="$(printf '%s\n' "${new_times[@]}" | median)"
    awk -v p="$project" -v f="$form" -v o="$old" -v n="$new" -v r="$runs" \
      'BEGIN { printf "| %s | %s | %.2f ms | %.2f ms | %d |\n", p, f, o / 1e3, n / 1e3, r }'
  done
done
