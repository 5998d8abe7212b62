#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need, when missing.
#   tools/install-deps.sh            for building and testing
#   tools/install-deps.sh --package  also for building and checking the Debian package
#   tools/install-deps.sh --ci       also what CI alone runs: LibreOffice reading the exports
#                                    back (its test is skipped where it is missing)
set -euo pipefail

packages=(
    cmake g++ clang make pkg-config python3
    libgtest-dev
    qt6-base-dev qt6-translations-l10n
    libxxhash-dev libxlsxwriter-dev libacl1-dev
    fonts-ipafont-gothic fonts-ipafont-mincho
    libharfbuzz-dev libfontconfig-dev libdeflate-dev
    poppler-utils qpdf
    libxcb1-dev
    # the start under X11 with a window manager (tools/under-x11.sh; its test skips without),
    # and xdotool, with which a program test types at the built program on an X server of its
    # own (skipped without them, failed where MIRDA_REQUIRE_X11=1, as in CI)
    xvfb openbox x11-utils xdotool
)
# --package: also what tools/check-package.sh needs to build and check the Debian package.
if [[ "${1:-}" == "--package" ]]; then
    packages+=(dpkg-dev fakeroot file lintian desktop-file-utils appstream util-linux)
fi
if [[ "${1:-}" == "--ci" ]]; then
    packages+=(libreoffice-calc-nogui)
fi

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if ((${#missing[@]} > 0)); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo_cmd=(sudo)
    fi
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
fi
