#!/usr/bin/env bash
# Runs the workloads of bench/compare/ in Zelta and in their Tcl twins side by side, checks that
# both give the same output, and prints a Markdown table of median times and their ratios.
#
# It builds nothing itself: it needs the release preset's build
#   cmake --preset release && cmake --build --preset release
# and tclsh (Debian package tcl). Zelta programs run in tty mode under C.UTF-8.
#
#   bench/compare.sh            every workload, 5 interleaved runs each (string building at
#                               10,000 and 100,000 appends, to show how it grows)
#   bench/compare.sh --quick    a smoke pass: 2 runs, string building at 10,000 appends only
#   bench/compare.sh --runs N   N interleaved runs of each workload
#   bench/compare.sh --build-dir DIR   another build tree (default: build-release)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# shellcheck source=bench/calls_project.sh
source "$here/calls_project.sh"
sources="$here/compare"
build_dir="$here/../build-release"
runs=5
quick=0

while [ $# -gt 0 ]; do
  case "$1" in
    --quick) quick=1; runs=2 ;;
    --runs) runs="$2"; shift ;;
    --build-dir) build_dir="$2"; shift ;;
    *) echo "usage: $0 [--quick] [--runs N] [--build-dir DIR]" >&2; exit 2 ;;
  esac
  shift
done

toolchain="$(realpath -m "$build_dir/bin")"
if [ ! -x "$toolchain/build.exe" ] || [ ! -f "$toolchain/Zelta.dat" ]; then
  echo "$0: no release build in $build_dir: run 'cmake --preset release && cmake --build --preset release' first" >&2
  exit 1
fi
command -v tclsh > /dev/null || { echo "$0: tclsh is missing (Debian package tcl)" >&2; exit 1; }

export ZELTA_UI=tty LC_ALL=C.UTF-8
unset ZELTA_TRACE
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

# Builds a Zelta program of bench/compare/ (with @COUNT@ replaced when given) into the scratch folder.
build_program() {
  local name="$1" count="${2:-}" image="$1${2:+_$2}.exe"
  sed "s/@COUNT@/$count/" "$sources/$name.ztc" > "$image.ztc"
  "$toolchain/build.exe" "$image.ztc" -o "$image" > /dev/null
}

zelta_file() { rm -f lines.txt; ./file_write.exe; ./file_read.exe < lines.txt; }
tcl_file() { rm -f lines.txt; tclsh "$sources/file.tcl"; }

# Workloads: label, Zelta command, Tcl command (empty: none), runs.
labels=() zelta_commands=() tcl_commands=() run_counts=()
add_workload() { labels+=("$1"); zelta_commands+=("$2"); tcl_commands+=("$3"); run_counts+=("$4"); }

for program in loop fibonacci publics startup file_write file_read; do build_program "$program"; done
write_calls_project > project.ztc
add_workload '1,000,000 passes of `SET`/arithmetic + `NEXT`' ./loop.exe "tclsh $sources/loop.tcl" "$runs"
build_program appends 10000
add_workload '10,000 appends of a short text + `LEFT`/`MID`/`LEN`' ./appends_10000.exe "tclsh $sources/appends.tcl 10000" "$runs"
if [ "$quick" -eq 0 ]; then
  build_program appends 100000
  add_workload '100,000 appends of a short text + `LEFT`/`MID`/`LEN`' ./appends_100000.exe \
    "tclsh $sources/appends.tcl 100000" "$runs"
fi
add_workload 'recursive Fibonacci of 20' ./fibonacci.exe "tclsh $sources/fibonacci.tcl" "$runs"
add_workload '200 public variables read/written, 10,000 passes' ./publics.exe "tclsh $sources/publics.tcl" "$runs"
add_workload 'write 100,000 lines to a file, read them back' zelta_file tcl_file "$runs"
add_workload 'start-up, print one line' ./startup.exe "tclsh $sources/startup.tcl" "$runs"
add_workload '`build.exe` of a 30,000-character project (process)' \
  "$toolchain/build.exe project.ztc -o project.exe" '' "$runs"

# Same output (and the same lines.txt for the file workload) from both sides, or no table.
for i in "${!labels[@]}"; do
  [ -n "${tcl_commands[$i]}" ] || continue
  eval "${zelta_commands[$i]}" > zelta.out; cp -f lines.txt zelta.lines 2> /dev/null || true
  eval "${tcl_commands[$i]}" > tcl.out; cp -f lines.txt tcl.lines 2> /dev/null || true
  if ! cmp -s zelta.out tcl.out || { [ -f zelta.lines ] && ! cmp -s zelta.lines tcl.lines; }; then
    echo "$0: outputs differ for: ${labels[$i]}" >&2
    exit 1
  fi
  rm -f zelta.lines tcl.lines lines.txt
done

# Microseconds that one run of the command takes.
time_once() {
  local start="$EPOCHREALTIME"
  eval "$1" > /dev/null
  local end="$EPOCHREALTIME"
  echo $((${end/./} - ${start/./}))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A time in microseconds as the table shows it.
shown() { awk -v us="$1" 'BEGIN { if (us >= 100000) printf "%.3f s", us / 1e6; else printf "%.1f ms", us / 1e3 }'; }

medians_zelta=() medians_tcl=()
for i in "${!labels[@]}"; do
  zelta_times=() tcl_times=()
  for _ in $(seq 1 "${run_counts[$i]}"); do
    zelta_times+=("$(time_once "${zelta_commands[$i]}")")
    [ -z "${tcl_commands[$i]}" ] || tcl_times+=("$(time_once "${tcl_commands[$i]}")")
  done
  medians_zelta+=("$(printf '%s\n' "${zelta_times[@]}" | median)")
  medians_tcl+=("$( [ ${#tcl_times[@]} -eq 0 ] || printf '%s\n' "${tcl_times[@]}" | median)")
done

echo "| workload | Zelta | Tcl | Zelta/Tcl | runs |"
echo "|---|---|---|---|---|"
for i in "${!labels[@]}"; do
  zelta="${medians_zelta[$i]}" tcl="${medians_tcl[$i]}"
  if [ -n "$tcl" ]; then
    ratio="$(awk -v z="$zelta" -v t="$tcl" 'BEGIN { r = z / t; printf (r < 10 ? "%.2f" : "%.0f"), r }')"
    echo "| ${labels[$i]} | $(shown "$zelta") | $(shown "$tcl") | $ratio | ${run_counts[$i]} |"
  else
    echo "| ${labels[$i]} | $(shown "$zelta") | | | ${run_counts[$i]} |"
  fi
done
if [ "$quick" -eq 0 ]; then
  awk -v small="${medians_zelta[1]}" -v large="${medians_zelta[2]}" \
    'BEGIN { printf "\nString building: 10x the appends took %.1fx the time in Zelta.\n", large / small }'
fi
