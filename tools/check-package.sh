#!/usr/bin/env bash
# Builds the Debian package from the build/ folder of ./test.sh (built already, or brought up
# to date here), unpacks it into a temporary root and checks the installed tree there:
#   - lintian reports no errors; the desktop entry and the AppStream metainfo validate;
#   - mirda-cli --version prints the version; mirda-cli report writes a PDF of the packaged
#     sample data with the packaged tables, run from an unrelated folder;
#   - mirda FILE on the offscreen platform opens FILE, and closing it (SIGTERM) writes the
#     settings to ~/.config/mirda/mirda.ini, for an unprivileged user and for root alike,
#     and nothing beside the program;
#   - an unprivileged user opens the installed sample itself (read-only for them) and closes the
#     window without a change: the process ends at once and the sample is left as it was.
# Each step says what it is doing as it starts. The package is left in build/
# (mirda_<version>_<arch>.deb).
set -euo pipefail
cd "$(dirname "$0")/.."

echo "== packages the check needs (tools/install-deps.sh --package)"
./tools/install-deps.sh --package
build=build
echo "== build ($build/)"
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

echo "== unpacking the package into a temporary root"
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

# Waits until the window's process sits idle in its event loop (its main thread blocked in poll
# or ppoll for half a second on end): the start-up is done. False when it ended or took 60 s.
wait_idle() {
    local pid=$1 quiet=0 tries=0 call
    while ((tries < 600)); do
        [[ "$(sed 's/.*) \(.\).*/\1/' "/proc/$pid/stat" 2>/dev/null)" =~ ^[^Z]$ ]] || return 1
        call=$(cut -d' ' -f1 "/proc/$pid/syscall" 2>/dev/null) || return 1
        if [[ $call == 7 || $call == 271 ]]; then
            quiet=$((quiet + 1))
            ((quiet >= 5)) && return 0
        else
            quiet=0
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    return 1
}

# Sends SIGTERM and waits at most 10 s for the process to end; its exit status, or fails.
end_window() {
    local pid=$1 what=$2 tries=0
    kill -TERM "$pid"
    while kill -0 "$pid" 2>/dev/null && ((tries < 100)); do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        cat "$work/window.log"
        fail "mirda did not end at SIGTERM ($what)"
    fi
    wait "$pid"
}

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
    wait_idle "$pid" || { cat "$work/window.log"; fail "mirda ended early ($ids)"; }
    end_window "$pid" "$ids" || { cat "$work/window.log"; fail "mirda failed at closing ($ids)"; }
    local settings="$home/.config/mirda/mirda.ini"
    [[ -f "$settings" ]] || fail "no $settings ($ids)"
    # The folder of the working file: the file given on the command line was opened.
    grep -q "^Path=$home/データ/" "$settings" || fail "FILE was not the working file ($ids)"
    [[ "$(find "$root" | sort)" == "$before" ]] || fail "mirda wrote into the installed tree ($ids)"
    echo "mirda as $ids: opened FILE, settings in $settings, nothing beside the program"
}

# The installed sample itself, opened by an unprivileged user who may only read it, and closed
# without a change: nothing to write, so the window closes and the process ends; the sample
# keeps its bytes and its time.
check_installed_sample() {
    local home=$work/home-sample sample=$root/usr/share/mirda/sample.csv
    mkdir -p "$home"
    chown 65534:65534 "$home"
    local before
    before=$(stat -c '%i %Y %s' "$sample")$(sha256sum <"$sample")
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 \
        "$root/usr/bin/mirda" "$sample" >"$work/window.log" 2>&1 &
    local pid=$!
    wait_idle "$pid" || { cat "$work/window.log"; fail "mirda ended early (installed sample)"; }
    end_window "$pid" "installed sample" ||
        { cat "$work/window.log"; fail "mirda failed at closing the installed sample"; }
    [[ "$(stat -c '%i %Y %s' "$sample")$(sha256sum <"$sample")" == "$before" ]] ||
        fail "closing the installed sample changed it"
    grep -q "^Path=$root/usr/share/mirda/" "$home/.config/mirda/mirda.ini" ||
        fail "the installed sample was not the working file"
    echo "mirda as 65534:65534: opened the installed sample read-only, closed, left it as it was"
}

echo "== mirda (the window, offscreen)"
check_window 65534:65534
check_window 0:0
check_installed_sample
echo "check-package: all checks passed"
