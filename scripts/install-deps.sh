#!/usr/bin/env bash
# Installs the Debian packages Jackloom Viewer needs.
#   install-deps.sh          everything: building, running, testing, packaging
#   install-deps.sh --build  only what building and running the program needs
#   --list                   prints the packages, one a line, and installs nothing
# Does nothing when they are all present; needs root (or sudo) otherwise.
set -euo pipefail

# Building and running the program: the compiler and build tools, the
# libraries it links, the fonts it embeds, the translation tools that build
# its catalogues and Qt's own catalogues for its standard dialogs.
packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libssl-dev libxlsxwriter-dev libgif-dev libpugixml-dev libcups2-dev
    fonts-crosextra-carlito fonts-liberation2 fonts-dseg
    fonts-dotgothic16 fonts-misaki fonts-inter
    qt6-l10n-tools qt6-translations-l10n
)

# Testing and packaging: a display server with a window manager (and tools
# to look at its screen), readers of what the program writes, a print server
# of the tests' own, the code's layout check and the tools that build and
# check the Debian package, and the locale sources a test makes a German
# desktop from.
test_packages=(
    xvfb xauth openbox imagemagick x11-utils poppler-utils python3 python3-openpyxl python3-pil
    openssl libxml2-utils librsvg2-bin
    cups cups-client printer-driver-cups-pdf printer-driver-ptouch printer-driver-dymo
    clang-format
    dpkg-dev file lintian appstream desktop-file-utils bash-completion man-db
    locales
)

everything=1
list=0
for argument in "$@"; do
    case "$argument" in
    --build) everything=0 ;;
    --list) list=1 ;;
    *)
        echo "usage: $0 [--build] [--list]" >&2
        exit 2
        ;;
    esac
done
[ $everything -eq 1 ] && packages+=("${test_packages[@]}")
if [ $list -eq 1 ]; then
    printf '%s\n' "${packages[@]}"
    exit 0
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
elif command -v sudo >/dev/null 2>&1; then
    sudo=(sudo)
else
    echo "Missing packages (${missing[*]}) and no root rights to install them." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# The printing tests run a print server of their own (see
# scripts/cups-test-server.sh) and need none of the system's. In a container
# without an init system, installing cups would start a system cupsd that
# only lingers, so services are kept from starting while packages install
# there, unless the container already has a policy of its own.
if [ ! -e /usr/sbin/policy-rc.d ] && [ "$(cat /proc/1/comm 2>/dev/null)" != systemd ]; then
    printf '#!/bin/sh\nexit 101\n' | "${sudo[@]}" tee /usr/sbin/policy-rc.d >/dev/null
    "${sudo[@]}" chmod +x /usr/sbin/policy-rc.d
    trap '"${sudo[@]}" rm -f /usr/sbin/policy-rc.d' EXIT
fi
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
