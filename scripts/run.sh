#!/usr/bin/env bash
# Sets up, builds and runs the toolchain's main job: the Editor when a display is available;
# otherwise a sample program built through build.exe and run on the terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default
cmake --build --preset default
toolchain="$PWD/build/bin"

if [ -x "$toolchain/zte.exe" ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec "$toolchain/zte.exe" "$@"
fi

# No display (or no Editor yet): hand the sample to the Builder as the Editor does.
sample="samples/hello.ztc"
cp "$sample" "$toolchain/BUILD_"
ZELTA_UI=tty "$toolchain/build.exe"
rm -f "$toolchain/BUILD_"
program="$toolchain/hello.exe"
mv "$toolchain/BUILD_.EXE" "$program"
echo "Built $program"
if [ -x "$toolchain/Zelta.dat" ]; then
  ZELTA_UI=tty "$program"
fi
