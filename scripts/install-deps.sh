#!/usr/bin/env bash
# Installs the Debian packages Jackloom Viewer needs to build, test and run.
# Does nothing when they are all present; needs root (or sudo) otherwise.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
    libssl-dev libxlsxwriter-dev libgif-dev libpugixml-dev
    fonts-crosextra-carlito fonts-liberation2 fonts-dseg
    fonts-dotgothic16 fonts-misaki fonts-inter
    xvfb xauth poppler-utils python3 python3-openpyxl python3-pil
    openssl libxml2-utils librsvg2-bin
    cups cups-client printer-driver-cups-pdf printer-driver-ptouch printer-driver-dymo
    clang-format
)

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
