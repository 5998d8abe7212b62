#!/usr/bin/env bash
# Builds the Debian package from the build/ folder of ./test.sh (built already, or brought up
# to date here), unpacks it into a temporary root and checks the installed tree there:
#   - lintian reports no errors; the desktop entry and the AppStream metainfo validate;
#   - mirda-cli --version prints the version; mirda-cli report writes a PDF of the packaged
#     sample data with the packaged tables, run from an unrelated folder;
#   - mirda FILE on the offscreen platform opens FILE, and closing it (SIGTERM) writes the
#     settings to ~/.config/mirda/mirda.ini, for an unprivileged user and for root alike,
#     and nothing beside the program;
#   - an unprivileged user opens the installed sample itself, and a file of their own in the
#     installed folder, both with LF line ends: the window says 読み取り専用 (checked on an X
#     server where tools/under-x11.sh has one) and closes without writing; the process ends at
#     once and the files are left as they were.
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

# A file in the installed data folder, which the unprivileged user may not write, opened by that
# user and closed without a change. The window is read-only and says so in its caption (seen on
# the X server of tools/under-x11.sh, where there is one); so nothing is written, though a save
# would write the file otherwise (its lines end in LF, where the program writes CR LF): the
# process ends at once and the file keeps its bytes and its time.
#   check_read_only_file FILE WHAT
check_read_only_file() {
    local file=$1 what=$2 home=$work/home-read-only
    rm -rf "$home"
    mkdir -p "$home"
    chown 65534:65534 "$home"
    local before
    before=$(stat -c '%i %Y %s' "$file")$(sha256sum <"$file")
    setpriv --reuid=65534 --regid=65534 --clear-groups \
        env -i HOME="$home" PATH=/usr/bin:/bin QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" \
        ${DISPLAY:+DISPLAY="$DISPLAY"} LANG=C.UTF-8 \
        "$root/usr/bin/mirda" "$file" >"$work/window.log" 2>&1 &
    local pid=$!
    wait_idle "$pid" || { cat "$work/window.log"; fail "mirda ended early ($what)"; }
    local caption=unseen
    if [[ "${QT_QPA_PLATFORM:-}" == xcb ]]; then
        caption=$(xwininfo -root -tree | grep -F "[$file]") || fail "no window for $what"
        [[ "$caption" == *"(読み取り専用)"* ]] || fail "$what is not read-only: $caption"
        caption=read-only
    fi
    end_window "$pid" "$what" || { cat "$work/window.log"; fail "mirda failed at closing $what"; }
    [[ "$(stat -c '%i %Y %s' "$file")$(sha256sum <"$file")" == "$before" ]] ||
        fail "closing $what changed it"
    grep -q "^Path=$(dirname "$file")/" "$home/.config/mirda/mirda.ini" ||
        fail "$what was not the working file"
    echo "mirda as 65534:65534: opened $what (caption: $caption), closed, left it as it was"
}

# The installed sample as an editor may have saved it (LF line ends), read-only for the user as
# its folder and the file itself are root's; then a file of the user's own beside it, read-only
# only because of the folder.
check_installed_folder() {
    local folder=$root/usr/share/mirda
    sed -i 's/\r$//' "$folder/sample.csv"
    check_read_only_file "$folder/sample.csv" "the installed sample"
    cp "$folder/sample.csv" "$folder/利用者の見本.csv"
    chown 65534:65534 "$folder/利用者の見本.csv"
    check_read_only_file "$folder/利用者の見本.csv" "a file of the user's own in the installed folder"
}

echo "== mirda (the window, offscreen)"
check_window 65534:65534
check_window 0:0
echo "== the installed folder, read-only for an unprivileged user (under X where it can be)"
export -f check_installed_folder check_read_only_file wait_idle end_window fail
export root work
tools/under-x11.sh bash -c 'set -euo pipefail; check_installed_folder'
echo "check-package: all checks passed"
