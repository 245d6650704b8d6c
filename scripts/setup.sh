#!/usr/bin/env bash
# Installs the Debian packages the project needs when they are missing, and generates the
# locales that the tests use (ru_RU in UTF-8, CP1251 and KOI8-R). Runs as root, or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqscintilla2-qt6-dev libx11-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth x11-utils fonts-liberation fonts-dejavu-core locales libc-l10n shared-mime-info desktop-file-utils xdg-utils
  unrtf tcl clang-16 libclang-rt-16-dev
  qt6-wayland weston
  dpkg-dev file lintian appstream man-db librsvg2-bin
)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

missing=()
for package in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Each as "charmap pattern of locale -a's name": locale -a lower-cases names and drops dashes.
LOCALES=("UTF-8 utf-\?8" "CP1251 cp1251" "KOI8-R koi8-\?r")
for entry in "${LOCALES[@]}"; do
  read -r charmap listed <<<"$entry"
  if ! locale -a 2>/dev/null | grep -qi "^ru_RU\.$listed\$"; then
    echo "Generating the ru_RU.$charmap locale"
    as_root localedef -i ru_RU -f "$charmap" "ru_RU.$charmap"
  fi
done
