#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages, creaseby-cli and creaseby, twice, each in a copy of the tree: by the README's
# recipe (cpack, with Debian's flags) and from debian/ (dpkg-buildpackage with nocheck: the tests have had
# their run), and checks that the two recipes give packages of the same files and fields and, once stripped,
# the same programs. Then checks what a packager and a user would meet: creaseby-cli's dependencies followed
# all the way down hold no Qt or GL library; both packages install in a scratch package database over the
# single package of 4.2.0 (built from its commit, kept beside WORK_DIR for the next run) and purge clean; the
# installed creaseby-cli plays on the installed data, as an unprivileged user too; the manual pages, the
# desktop entry, the file type and the metainfo validate; lintian reports nothing but the overrides; and
# `reuse lint` finds every file's licence.
# Usage: package_test.sh SOURCE_DIR WORK_DIR. Exits 77 (skipped) when the packaging tools are missing.
set -euo pipefail
src=$1
work=$2

if [ -n "${CREASEBY_PACKAGE_BUILD:-}" ]; then
    echo "skipped: a package build does not build packages"
    exit 77
fi
for tool in cpack dpkg-buildflags dpkg-buildpackage dh dpkg dpkg-deb dpkg-shlibdeps apt-cache objcopy \
    desktop-file-validate xmllint appstreamcli lintian reuse update-mime-database man python3 tar; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The release whose single package held both programs, and the commit it was built from.
old_version=4.2.0
old_commit=3d01329

rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
cache=$work-cache
# The builds run at once, sharing the cores.
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
share=$((jobs / 2))
[ "$share" -lt 1 ] && share=1

# A copy of a tree as a distribution would unpack it: no build folders, no version control.
copy_tree() {
    mkdir -p "$1"
    tar -C "$src" --exclude='./build*' --exclude=./.git --exclude=./Testing --exclude='./obj-*' \
        --exclude=./debian/.debhelper --exclude=./debian/creaseby --exclude=./debian/creaseby-cli \
        --exclude=./debian/tmp -cf - . | tar -C "$1" -xf -
}

# Each build runs in a session of its own, so that a failure elsewhere stops it and every compiler it started.
build_pids=()
stop_builds() {
    local pid
    for pid in "${build_pids[@]}"; do kill -TERM -- "-$pid" 2>/dev/null || true; done
    return 0
}
trap stop_builds EXIT
# dpkg_buildpackage_in TREE JOBS LOG [OPTION...]: the build options besides nocheck and the jobs.
dpkg_buildpackage_in() {
    local tree=$1 jobs=$2 log=$3
    shift 3
    (cd "$tree" && export DEB_BUILD_OPTIONS="nocheck parallel=$jobs $*" && exec setsid dpkg-buildpackage -us -uc -b) \
        >"$log" 2>&1 &
    build_pids+=("$!")
}

# From debian/, as a distribution builds it.
copy_tree "$work/dh/creaseby"
dpkg_buildpackage_in "$work/dh/creaseby" "$share" "$work/dh.log"
dh_pid=${build_pids[-1]}

# The single package of 4.2.0, from debian/ at its commit, when the tree is a checkout that has it. Built
# once (the same commit gives the same package), and without optimisation or debugging information, which
# take two thirds of the time and change nothing of what an upgrade does.
old_deb=""
old_pid=""
if [ -e "$cache/creaseby_${old_version}_amd64.deb" ]; then
    old_deb=$cache/creaseby_${old_version}_amd64.deb
elif git -C "$src" cat-file -e "$old_commit^{commit}" 2>/dev/null; then
    rm -rf "$cache" && mkdir -p "$cache/build/creaseby"
    git -C "$src" archive "$old_commit" | tar -C "$cache/build/creaseby" -xf -
    DEB_CXXFLAGS_APPEND=-g0 dpkg_buildpackage_in "$cache/build/creaseby" "$share" "$cache/build.log" noopt
    old_pid=${build_pids[-1]}
else
    echo "note: $src holds no commit $old_commit, so the upgrade from $old_version is not tried"
fi

# The README's recipe, as it is printed, but for the install: its "$(nproc)" is this build's share.
copy_tree "$work/cpack/creaseby"
# reuse reads the copy as a distribution would get it, before anything is built in it.
reuse_out=$(cd "$work/cpack/creaseby" && reuse lint 2>&1) || { echo "$reuse_out"; fail "reuse lint failed"; }
if grep ' - ERROR - ' <<<"$reuse_out"; then
    fail "reuse could not read every file's licence"
fi
echo "reuse lint: every file says its licence"
recipe=$(python3 "$src/tests/tools/readme_block.py" "$src/README.md" 'and installs them:')
grep -q 'cpack -G DEB' <<<"$recipe" || fail "the README's package recipe runs no cpack"
grep -q 'dpkg-buildflags' <<<"$recipe" || fail "the README's package recipe takes no flags from dpkg-buildflags"
grep -q -- '-DCMAKE_BUILD_TYPE=None' <<<"$recipe" || fail "the README's package recipe adds a build type's flags"
nproc() { echo "$share"; }
export -f nproc
(cd "$work/cpack/creaseby" && grep -v '^sudo ' <<<"$recipe" | bash -euo pipefail) >"$work/cpack.log" 2>&1 ||
    { tail -40 "$work/cpack.log"; fail "the README's package recipe failed"; }
unset -f nproc
tree=$work/cpack/creaseby/build-deb
wait "$dh_pid" || { tail -40 "$work/dh.log"; fail "dpkg-buildpackage failed"; }
packages="creaseby-cli creaseby"
cli_deb=$(ls "$tree"/creaseby-cli_*.deb)
desktop_deb=$(ls "$tree"/creaseby_*.deb)
dh_cli_deb=$(ls "$work"/dh/creaseby-cli_*.deb)
dh_desktop_deb=$(ls "$work"/dh/creaseby_*.deb)
echo "built $(basename "$cli_deb") and $(basename "$desktop_deb") by both recipes"

# The same packages both ways: their fields, files and programs.
files() { dpkg-deb -c "$1" | awk '{ print $6 }' | sed 's#/$##' | grep -vx '\.' | sort; }
listed() { dpkg-deb -f "$1" "$2" | tr ',' '\n' | sed 's/^ *//' | sort; }
for pair in "$cli_deb:$dh_cli_deb" "$desktop_deb:$dh_desktop_deb"; do
    ours=${pair%%:*}
    theirs=${pair##*:}
    name=$(dpkg-deb -f "$ours" Package)
    for field in Package Version Architecture Section Priority Maintainer; do
        [ "$(dpkg-deb -f "$ours" "$field")" = "$(dpkg-deb -f "$theirs" "$field")" ] ||
            fail "$name: the two recipes differ in $field"
    done
    for field in Depends Breaks Replaces; do
        diff <(listed "$ours" "$field") <(listed "$theirs" "$field") ||
            fail "$name: the two recipes have different $field"
    done
    diff <(files "$ours") <(files "$theirs") || fail "$name: the two recipes' packages hold different files"
    # The programs, once every section a program does not run is stripped: the same bytes.
    for program in $(files "$ours" | sed -n 's#^\./usr/bin/##p'); do
        for side in ours theirs; do
            mkdir -p "$work/programs/$side"
            dpkg-deb --fsys-tarfile "${!side}" | tar -xOf - "./usr/bin/$program" >"$work/programs/$side/$program"
            objcopy --strip-all --remove-section=.comment --remove-section=.note \
                --remove-section=.gnu_debuglink "$work/programs/$side/$program"
        done
        cmp "$work/programs/ours/$program" "$work/programs/theirs/$program" ||
            fail "$program: the two recipes built different programs"
    done
    echo "$name: both recipes give the same $(files "$ours" | wc -l) files and the same programs"
done

root=$work/root
rm -rf "$root"
for deb in $cli_deb $desktop_deb; do dpkg-deb -x "$deb" "$root"; done

# The command line is a package of its own, which a compute node installs without the desktop's libraries:
# its dependencies, followed all the way down, hold no Qt and no GL. The desktop program's hold both, which
# shows that the search finds them.
closure() {
    apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
        --no-enhances $(dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -v '^creaseby') |
        grep -v '^ ' | sort -u
}
desktop_libraries='^(lib)?qt6|^libqt|^libgl|^libegl|^libgles|^libopengl|^libglx|^mesa'
cli_closure=$(closure "$cli_deb")
[ -n "$cli_closure" ] || fail "apt-cache found no dependencies of creaseby-cli"
if grep -E "$desktop_libraries" <<<"$cli_closure"; then
    fail "creaseby-cli's dependencies bring in Qt or GL"
fi
grep -qE '^libqt6widgets6' <<<"$(closure "$desktop_deb")" || fail "the search finds no Qt in creaseby's dependencies"
grep -qE '^libgl' <<<"$(closure "$desktop_deb")" || fail "the search finds no GL in creaseby's dependencies"
echo "creaseby-cli needs $(wc -l <<<"$cli_closure") packages, none of them Qt or GL"

case "$(dpkg-deb -f "$desktop_deb" Depends)" in
*"creaseby-cli (= $(dpkg-deb -f "$cli_deb" Version))"*) ;;
*) fail "creaseby does not depend on creaseby-cli of its own version" ;;
esac
for deb in $cli_deb $desktop_deb; do
    case "$(dpkg-deb -f "$deb" Depends)" in *libc6*libstdc++6* | *libstdc++6*libc6*) ;;
    *) fail "$(basename "$deb"): Depends lacks libc6 and libstdc++6" ;; esac
done
[ "$(dpkg-deb -f "$cli_deb" Section)" = games ] || fail "creaseby-cli is not in the section games"

# The caches of the desktop are the package manager's to build, through its triggers.
if grep -E 'mime/mime\.cache|mimeinfo\.cache|icon-theme\.cache' <<<"$(files "$desktop_deb")"; then
    fail "the package carries a desktop cache built at packaging time"
fi
# The whole listing is read first: grep -q closing the pipe early would fail dpkg-deb under pipefail.
cli_files=$(files "$cli_deb")
for path in usr/bin/creaseby-cli usr/share/doc/creaseby-cli/help.html usr/share/doc/creaseby-cli/copyright \
    usr/share/doc-base/creaseby-cli usr/share/man/man1/creaseby-cli.1.gz usr/share/creaseby/data/one_day.txt \
    usr/share/creaseby/data/first_class.txt usr/share/creaseby/data/test.txt \
    usr/share/creaseby/data/capacity.txt; do
    grep -qx "\./$path" <<<"$cli_files" || fail "creaseby-cli lacks /$path"
done
if grep -E 'usr/bin/creaseby$|applications|icons|metainfo' <<<"$cli_files"; then
    fail "creaseby-cli carries the desktop program's files"
fi

for program in "$root"/usr/bin/*; do
    if ldd "$program" | grep 'not found'; then
        fail "$(basename "$program") needs a library this machine lacks"
    fi
done

# The installed program on the installed data: a seeded test match replays to the byte, whichever copy plays it.
cli=$root/usr/bin/creaseby-cli
version=$(dpkg-deb -f "$cli_deb" Version)
[ "$("$cli" --version)" = "creaseby-cli $version" ] || fail "--version does not give the package's version"
# The whole text is read first: grep -q closing the pipe early would fail the writer under pipefail.
help=$("$cli" --help)
grep -q '^  reveal ' <<<"$help" || fail "--help does not list the commands"
# Each plays in a folder of its own, since the records file written beside the data would change the next run.
script=$'play 0 1\nreveal\ncopy\nresults\nshow\n'
for who in installed built; do
    rm -rf "$work/$who" && mkdir -p "$work/$who"
done
cp "$root/usr/share/creaseby/data/test.txt" "$work/installed/"
cp "$src/data/test.txt" "$work/built/"
(cd "$work/installed" && printf '%s' "$script" | "$cli" --seed 7 test.txt >out.txt)
(cd "$work/built" && printf '%s' "$script" | "$tree/creaseby-cli" --seed 7 test.txt >out.txt)
grep -q 'Carradonia' "$work/installed/out.txt" || fail "the match on the installed data names none of its teams"
grep -q 'Man of the match' "$work/installed/out.txt" || fail "the installed creaseby-cli printed no finished match"
sed "s#$work/built#$work/installed#g" "$work/built/out.txt" | cmp -s - "$work/installed/out.txt" ||
    fail "the installed creaseby-cli plays differently from the built one"
[ -e "$work/installed/test3.rec" ] || fail "no records file was written beside the data file"
# The distribution's flags must not change a single draw: the benchmark keeps its signatures.
signatures=$(cd "$src" && echo bench | "$cli" | sed -n 's/.*signature \([0-9a-f]*\).*/\1/p' | tr '\n' ' ')
[ "$signatures" = "40f0a87d7af14e23 6bafa40d3b7a0d9d d7db59f48fe9bdcc " ] ||
    fail "the packaged creaseby-cli plays other matches: signatures $signatures"

for page in "$root"/usr/share/man/man1/*.1.gz; do
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done

# The desktop integration comes with the desktop program.
desktop=$(ls "$root"/usr/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
grep -qx 'Exec=creaseby %f' "$desktop" || fail "the desktop entry does not start creaseby with the file"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 24 32 48 64 128 256; do
    [ -e "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon $icon"
done
[ -e "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
[ -e "$root/usr/share/man/man1/creaseby.1.gz" ] || fail "no manual page for creaseby"
case "$(dpkg-deb -f "$desktop_deb" Depends)" in *libqt6widgets6*fonts-liberation2* | *fonts-liberation2*libqt6widgets6*) ;;
*) fail "creaseby's Depends lacks Qt's widgets or the Liberation fonts the pages are measured in" ;; esac

mimefile=$(ls "$root"/usr/share/mime/packages/*.xml)
xmllint --noout "$mimefile" || fail "the MIME file is not well-formed"
mimetype=$(sed -n 's/^MimeType=\(.*\);$/\1/p' "$desktop")
# Build the MIME database from our file alone: *.ckt must map to the type the desktop entry opens.
mimedb=$work/mime
rm -rf "$mimedb" && mkdir -p "$mimedb/packages"
cp "$mimefile" "$mimedb/packages/"
XDG_DATA_DIRS=$work update-mime-database "$mimedb" 2>&1 | { ! grep .; } || fail "update-mime-database complained"
grep -qx "50:$mimetype:\*.ckt" "$mimedb/globs2" || fail "*.ckt does not map to $mimetype"
mimeicon=$(sed -n 's/.*<icon name="\([^"]*\)".*/\1/p' "$mimefile")
[ -e "$root/usr/share/icons/hicolor/48x48/mimetypes/$mimeicon.png" ] || fail "no icon $mimeicon for $mimetype"

# The metainfo, the desktop entry, the icons and the file type's package file are named by one id, and every
# file the package gives the desktop is named after it.
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
app_id=$(basename "$metainfo" .metainfo.xml)
id_in_file=$(python3 -c 'import sys, xml.etree.ElementTree as t; print(t.parse(sys.argv[1]).findtext("id"))' \
    "$metainfo")
[ "$app_id" = "$id_in_file" ] || fail "the metainfo's id $id_in_file is not its file's name"
[ "$app_id" = "$(tr 'A-Z' 'a-z' <<<"$app_id")" ] || fail "the id $app_id has capitals"
[ "$(basename "$desktop")" = "$app_id.desktop" ] || fail "the desktop entry is not named $app_id.desktop"
[ "$icon" = "$app_id" ] || fail "the icon is not named $app_id"
[ "$(basename "$mimefile")" = "$app_id.xml" ] || fail "the file type's package file is not named $app_id.xml"
strays=$(find "$root/usr/share/applications" "$root/usr/share/icons" "$root/usr/share/metainfo" \
    "$root/usr/share/mime/packages" -type f ! -name "$app_id.*")
[ -z "$strays" ] || fail "files given to the desktop that are not named after $app_id: $strays"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $app_id.desktop"
program_strings=$(strings "$root/usr/bin/creaseby")
grep -qx "$app_id" <<<"$program_strings" || fail "the desktop program does not name its windows $app_id"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo names another licence"

# Each screenshot is a picture of docs/, with its size as the metainfo gives it.
python3 - "$metainfo" "$src/docs" <<'PY' || fail "the metainfo's screenshots are not the pictures of docs/"
import os, struct, sys, xml.etree.ElementTree as tree
images = tree.parse(sys.argv[1]).findall("screenshots/screenshot/image")
if not images:
    sys.exit("no screenshots")
for image in images:
    picture = os.path.join(sys.argv[2], image.text.rsplit("/", 1)[-1])
    if not os.path.exists(picture):
        sys.exit(f"{image.text} is not in docs/")
    with open(picture, "rb") as f:
        width, height = struct.unpack(">II", f.read(24)[16:24])
    if (str(width), str(height)) != (image.get("width"), image.get("height")):
        sys.exit(f"{picture} is {width} x {height}, not {image.get('width')} x {image.get('height')}")
PY

# appstreamcli with every check, and appstream-util where Debian has it: nothing reported. The one
# exception is the <developer> tag to an appstreamcli older than 1.0, which came before the tag.
appstream_out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) ||
    { echo "$appstream_out"; fail "the metainfo does not validate"; }
reported=$(grep -E '^[EWIP]: ' <<<"$appstream_out" || true)
case "$(appstreamcli --version)" in
*"version: 0."*) reported=$(grep -v ': unknown-tag developer$' <<<"$reported" || true) ;;
esac
[ -z "$reported" ] || { echo "$appstream_out"; fail "appstreamcli reports on the metainfo"; }
if command -v appstream-util >/dev/null; then
    appstream-util validate --nonet "$metainfo" || fail "appstream-util does not validate the metainfo"
fi

# The version is one: the packages', debian/changelog's newest, and a release of the metainfo for each entry.
changelog_versions=$(sed -n 's/^creaseby (\([^)]*\)).*/\1/p' "$src/debian/changelog")
[ "$(sed -n 1p <<<"$changelog_versions")" = "$version" ] ||
    fail "debian/changelog's newest entry is not version $version"
for v in $changelog_versions; do
    grep -q "<release version=\"$v\"" "$metainfo" || fail "the metainfo has no release $v of debian/changelog"
done

# lintian, with every check it has, on the four packages at once: nothing may be reported that a package
# does not override with a reason.
lintian_out=$(lintian --allow-root -I -E --pedantic --fail-on none "$cli_deb" "$desktop_deb" "$dh_cli_deb" \
    "$dh_desktop_deb" 2>&1)
[ -z "$lintian_out" ] || { echo "$lintian_out"; fail "lintian reports on the packages"; }
for package in $packages; do
    overrides=$root/usr/share/lintian/overrides/$package
    [ -e "$overrides" ] || fail "$package carries no lintian overrides"
    # Every override says why, in a comment above it.
    python3 - "$overrides" <<'PY' || fail "a lintian override of $package has no reason"
import sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
for i, line in enumerate(lines):
    if line and not line.startswith("#") and (i == 0 or not lines[i - 1].startswith("#")):
        sys.exit(f"no reason above: {line}")
PY
done
echo "lintian: nothing reported on the four packages but the overrides"

# The upgrade from the single package, in a package database of its own: the old package installed, then the
# two new ones in one step, as apt takes them; creaseby-cli takes over the files the old package held.
if [ -n "$old_pid" ]; then
    wait "$old_pid" || { tail -40 "$cache/build.log"; fail "the $old_version package would not build"; }
    mv "$cache/build/creaseby_${old_version}_amd64.deb" "$cache/"
    rm -rf "$cache/build"
    old_deb=$cache/creaseby_${old_version}_amd64.deb
fi
if [ -n "$old_deb" ]; then
    system=$work/system
    mkdir -p "$system/var/lib/dpkg/info" "$system/var/lib/dpkg/updates" "$system/var/lib/dpkg/triggers"
    touch "$system/var/lib/dpkg/status" "$system/var/lib/dpkg/available"
    # The libraries are this machine's, outside the scratch database: their dependencies are not its to check.
    in_system() { dpkg --root="$system" --force-depends --force-script-chrootless --log=/dev/null "$@"; }
    in_system -i "$old_deb" >"$work/upgrade.log" 2>&1 || { cat "$work/upgrade.log"; fail "$old_version would not install"; }
    [ "$(in_system -S /usr/bin/creaseby-cli | cut -d: -f1)" = creaseby ] ||
        fail "the $old_version package does not hold /usr/bin/creaseby-cli"
    # creaseby-cli first, as apt orders it, deconfiguring the old package that it breaks (apt's own option):
    # its files move to creaseby-cli by its Replaces before the old package is upgraded.
    in_system -i --auto-deconfigure "$cli_deb" "$desktop_deb" >>"$work/upgrade.log" 2>&1 ||
        { cat "$work/upgrade.log"; fail "the new packages would not install over $old_version"; }
    for package in $packages; do
        [ "$(dpkg-query --admindir="$system/var/lib/dpkg" -W -f '${Status} ${Version}' "$package")" = \
            "install ok installed $version" ] || fail "$package $version is not installed after the upgrade"
    done
    [ "$(dpkg-query --admindir="$system/var/lib/dpkg" -S /usr/bin/creaseby-cli | cut -d: -f1)" = creaseby-cli ] ||
        fail "creaseby-cli did not take over /usr/bin/creaseby-cli"
    # Every file of the new packages is there, and nothing else: what the old package held and the new ones do
    # not was removed with it.
    diff <(cd "$system" && find usr -type f -o -type l | sort) <(cd "$root" && find usr -type f -o -type l | sort) ||
        fail "after the upgrade the files are not those of the two new packages"
    # The installed program, as an unprivileged user, on the installed data in a folder the user cannot write:
    # the book goes to the user's own data folder, which standard error names.
    if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
        user_home=$work/user-home
        mkdir -p "$user_home" && chown 65534:65534 "$user_home"
        chmod 755 "$work" "$system"
        user_out=$(cd "$user_home" && printf 'play 0 1\nreveal\n' |
            setpriv --reuid=65534 --regid=65534 --clear-groups env -u XDG_DATA_HOME HOME="$user_home" \
                "$system/usr/bin/creaseby-cli" --seed 7 "$system/usr/share/creaseby/data/test.txt" 2>&1 >/dev/null)
        grep -q "$user_home/.local/share/creaseby/records/" <<<"$user_out" ||
            fail "the unprivileged user was not told where the records book went: $user_out"
        [ -n "$(find "$user_home/.local/share/creaseby/records" -name test3.rec)" ] ||
            fail "the unprivileged user's records book was not written in their data folder"
    fi
    in_system --purge creaseby creaseby-cli >>"$work/upgrade.log" 2>&1 ||
        { cat "$work/upgrade.log"; fail "the packages would not purge"; }
    left=$(cd "$system" && find . -path ./var/lib/dpkg -prune -o ! -type d -print)
    [ -z "$left" ] || fail "purging left files behind: $left"
    echo "the two packages install over $old_version's single package and purge clean"
fi
echo "package ok"
