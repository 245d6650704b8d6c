#!/usr/bin/env bash
# Builds the Debian package, checks it with lintian, installs it on this machine and uses it as a
# temporary non-root user: zelta-build builds the sample from a home folder, the program runs, and
# the Editor starts (offscreen) from the read-only installation, writing only under
# $XDG_DATA_HOME. Then `dpkg -r` must leave none of the package's files behind.
# Root only: it installs and removes a package and adds and deletes a user.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "$(id -u)" -ne 0 ]; then
  echo "package-test.sh installs a package and adds a user: run it as root" >&2
  exit 2
fi

readonly package=zelta
readonly user=zelta-package-test
step() { echo "== $*"; }
fail() { echo "package-test: $*" >&2; exit 1; }

bash scripts/setup.sh

step "Building the package"
cmake --preset package
cmake --build --preset package
rm -f build-package/packages/*.deb
cpack --preset package
deb=$(ls build-package/packages/${package}_*.deb)

step "Checking it"
lintian --fail-on error --info "$deb"
unpacked=$(mktemp -d)
editor_pid_file=""
cleanup() {
  if [ -s "$editor_pid_file" ]; then kill -KILL "$(cat "$editor_pid_file")" 2>/dev/null || true; fi
  rm -rf "$unpacked"
  if id "$user" >/dev/null 2>&1; then userdel --remove "$user" 2>/dev/null || true; fi
}
trap cleanup EXIT
dpkg-deb --extract "$deb" "$unpacked"
appstreamcli validate --no-net "$unpacked"/usr/share/metainfo/*.metainfo.xml
desktop-file-validate "$unpacked"/usr/share/applications/zelta-editor.desktop

step "Installing it"
if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -q '^installed$'; then
  dpkg -r "$package"
fi
apt-get install -y -qq "./$deb"
mapfile -t installed < <(dpkg -L "$package")

step "Using it as a user"
useradd --create-home --shell /bin/bash "$user"
home=$(getent passwd "$user" | cut -d: -f6)
as_user() {
  runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 \
    XDG_DATA_HOME="$home/data" "$@"
}

as_user mkdir -p "$home/work"
as_user cp /usr/share/doc/zelta/examples/hello.ztc "$home/work/"
(cd "$home/work" && as_user zelta-build hello.ztc) || fail "zelta-build could not build the sample"
[ -x "$home/work/hello.exe" ] || fail "zelta-build wrote no hello.exe"
output=$(cd "$home/work" && printf 'Ada\n' | as_user env ZELTA_UI=tty ./hello.exe) ||
  fail "the sample program failed: $output"
grep -q "Ada" <<<"$output" || fail "the sample program did not answer: $output"

# The Editor, started from the installation with nothing to open: it must keep its new project
# under $XDG_DATA_HOME and write nothing anywhere else.
marker="$home/.before-editor"
as_user mkdir -p "$home/data"
as_user touch "$marker"
sleep 1
editor_pid_file="$home/data/editor.pid"
as_user env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home/data/runtime" PID_FILE="$editor_pid_file" sh -c \
  'mkdir -p -m 700 "$XDG_RUNTIME_DIR" && echo $$ > "$PID_FILE" && exec zelta-editor' &
editor=$!
scratch="$home/data/zelta/Untitled1.ztc"
for _ in $(seq 600); do
  [ -s "$scratch" ] && [ -s "$editor_pid_file" ] && break
  kill -0 "$editor" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$editor" 2>/dev/null || fail "the Editor ended at start"
[ -s "$scratch" ] || fail "the Editor wrote no scratch document under \$XDG_DATA_HOME"
kill -TERM "$(cat "$editor_pid_file")"
wait "$editor" || true
elsewhere=$(find / -xdev \( -path /proc -o -path "$home/data" \) -prune -o -user "$user" -newer "$marker" -print)
[ -z "$elsewhere" ] || fail "the Editor wrote outside \$XDG_DATA_HOME: $elsewhere"
[ -z "$(find /usr/lib/zelta -newer "$marker")" ] || fail "something was written into /usr/lib/zelta"
for registration in applications/zelta-editor.desktop mime/packages/zelta-editor.xml; do
  [ ! -e "$home/data/$registration" ] || fail "the Editor wrote its own $registration beside the package's"
done

step "Removing it"
dpkg -r "$package"
[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed)" = not-installed ] ||
  fail "the package is still known to dpkg after removal"
left=()
for path in "${installed[@]}"; do
  [ -d "$path" ] && [ ! -L "$path" ] && continue
  if [ -e "$path" ] || [ -L "$path" ]; then left+=("$path"); fi
done
for folder in /usr/lib/zelta /usr/include/zelta /usr/share/doc/zelta; do
  [ ! -e "$folder" ] || left+=("$folder")
done
[ ${#left[@]} -eq 0 ] || fail "left behind after dpkg -r: ${left[*]}"

step "The package installed, worked and went away cleanly"
