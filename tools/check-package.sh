#!/usr/bin/env bash
# Builds the Debian package from the build/ folder of ./test.sh (built already, or brought up
# to date here), unpacks it into a temporary root and checks the installed tree there:
#   - lintian reports no errors; the desktop entry and the AppStream metainfo validate;
#   - mirda-cli --version prints the version; mirda-cli report writes a PDF of the packaged
#     sample data with the packaged tables, run from an unrelated folder;
#   - mirda FILE on the offscreen platform opens FILE, and closing it (SIGTERM) writes the
#     settings to ~/.config/mirda/mirda.ini, for an unprivileged user and for root alike,
#     and nothing beside the program.
# The package is left in build/ (mirda_<version>_<arch>.deb).
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/install-deps.sh --package
build=build
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMIRDA_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$build" -j "$(nproc)" >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

fail() {
    echo "check-package: $*" >&2
    exit 1
}

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB >/dev/null)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb="$build/mirda_${version}_$(dpkg --print-architecture).deb"
[[ -f "$deb" ]] || fail "no package $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'

echo "== lintian"
lintian --fail-on error --info "$deb" | tee "$work/lintian.txt" || fail "lintian found errors"
echo "lintian: $(grep -c '^E:' "$work/lintian.txt" || true) errors," \
     "$(grep -c '^W:' "$work/lintian.txt" || true) warnings"

root="$work/root"
dpkg-deb -x "$deb" "$root"
chmod 755 "$root"

echo "== validators"
desktop-file-validate "$root/usr/share/applications/mirda.desktop"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== mirda-cli"
[[ "$("$root/usr/bin/mirda-cli" --version)" == "mirda-cli $version" ]] || fail "wrong --version"
mkdir "$work/どこか"
(cd "$work/どこか" && "$root/usr/bin/mirda-cli" report "$root/usr/share/mirda/sample.csv" 報告.pdf)
file "$work/どこか/報告.pdf" | grep -q 'PDF document' || fail "report wrote no PDF"
tables=$("$root/usr/bin/mirda-cli" check-table) || fail "check-table: the packaged tables are not clean"
grep -qx "MirdaA.dat: $root/usr/share/mirda/MirdaA.dat" <<<"$tables" ||
    fail "check-table does not find the packaged tables"

# Runs the packaged window as the given user (uid:gid) with a home of its own, opens a copy of
# the sample data there, closes it with SIGTERM and checks what was written where.
check_window() {
    local ids=$1 home=$work/home-${1%%:*}
    mkdir -p "$home/データ"
    cp "$root/usr/share/mirda/sample.csv" "$home/データ/見本.csv"
    chown -R "$ids" "$home"
    local before
    before=$(find "$root" | sort)
    setpriv --reuid="${ids%%:*}" --regid="${ids##*:}" --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        "$root/usr/bin/mirda" "$home/データ/見本.csv" >"$work/window.log" 2>&1 &
    local pid=$!
    sleep 4
    kill -0 "$pid" 2>/dev/null || { cat "$work/window.log"; fail "mirda ended early ($ids)"; }
    kill -TERM "$pid"
    wait "$pid" || { cat "$work/window.log"; fail "mirda failed at closing ($ids)"; }
    local settings="$home/.config/mirda/mirda.ini"
    [[ -f "$settings" ]] || fail "no $settings ($ids)"
    # The folder of the working file: the file given on the command line was opened.
    grep -q "^Path=$home/データ/" "$settings" || fail "FILE was not the working file ($ids)"
    [[ "$(find "$root" | sort)" == "$before" ]] || fail "mirda wrote into the installed tree ($ids)"
    echo "mirda as $ids: opened FILE, settings in $settings, nothing beside the program"
}

echo "== mirda"
check_window 65534:65534
check_window 0:0
echo "check-package: all checks passed"
