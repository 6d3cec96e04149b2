#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, each in a copy of the tree: by the README's recipe (cpack, with Debian's
# flags) and from debian/ (dpkg-buildpackage), and checks that the two hold the same files. Then unpacks the
# README's package into a scratch root and checks what a user would meet: the installed creaseby-cli on the
# installed sample data, the manual pages, the desktop entry, the file type, the metainfo, the Flatpak
# manifest's names, and lintian's verdict on both packages.
# Usage: package_test.sh SOURCE_DIR WORK_DIR. Exits 77 (skipped) when the packaging tools are missing.
set -euo pipefail
src=$1
work=$2

for tool in cpack dpkg-buildflags dpkg-buildpackage dh dpkg-deb dpkg-shlibdeps desktop-file-validate xmllint \
    appstreamcli lintian update-mime-database man python3 tar; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$work" && mkdir -p "$work"
work=$(cd "$work" && pwd)
# The two builds run at once, sharing the cores.
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 8 ] && jobs=8
half=$((jobs / 2))
[ "$half" -lt 1 ] && half=1

# A copy of the tree as a distribution would unpack it: no build folders, no version control.
copy_tree() {
    mkdir -p "$1"
    tar -C "$src" --exclude='./build*' --exclude=./.git --exclude=./Testing --exclude='./obj-*' \
        --exclude=./debian/.debhelper --exclude=./debian/creaseby -cf - . | tar -C "$1" -xf -
}

# From debian/, as a distribution builds it: the tests have had their own run.
# It runs in a session of its own, so that a failure elsewhere stops it and every compiler it started.
copy_tree "$work/dh/creaseby"
(cd "$work/dh/creaseby" && export DEB_BUILD_OPTIONS="nocheck parallel=$half" &&
    exec setsid dpkg-buildpackage -us -uc -b) >"$work/dh.log" 2>&1 &
dh_pid=$!
trap 'kill -TERM -- "-$dh_pid" 2>/dev/null || true' EXIT

# The README's recipe, as it is printed, but for the install: its "$(nproc)" is this test's share of the cores.
copy_tree "$work/cpack/creaseby"
recipe=$(python3 "$src/tests/tools/readme_block.py" "$src/README.md" 'and installs it:')
grep -q 'cpack -G DEB' <<<"$recipe" || fail "the README's package recipe runs no cpack"
grep -q 'dpkg-buildflags' <<<"$recipe" || fail "the README's package recipe takes no flags from dpkg-buildflags"
nproc() { echo "$half"; }
export -f nproc
(cd "$work/cpack/creaseby" && grep -v '^sudo ' <<<"$recipe" | bash -euo pipefail) >"$work/cpack.log" 2>&1 ||
    { tail -40 "$work/cpack.log"; fail "the README's package recipe failed"; }
unset -f nproc
tree=$work/cpack/creaseby/build-deb
deb=$(ls "$tree"/creaseby_*.deb)
echo "built $(basename "$deb") by the README's recipe"
wait "$dh_pid" || { tail -40 "$work/dh.log"; fail "dpkg-buildpackage failed"; }
dh_deb=$(ls "$work"/dh/creaseby_*.deb)
echo "built $(basename "$dh_deb") from debian/"

# The same package both ways: name, version, files and dependencies.
for field in Package Version Architecture; do
    [ "$(dpkg-deb -f "$deb" "$field")" = "$(dpkg-deb -f "$dh_deb" "$field")" ] ||
        fail "the two packages differ in $field"
done
files() { dpkg-deb -c "$1" | awk '{ print $6 }' | sed 's#/$##' | grep -vx '\.' | sort; }
diff <(files "$deb") <(files "$dh_deb") ||
    fail "the package of the README's recipe and the one of debian/ hold different files"
depends() { dpkg-deb -f "$1" Depends | tr ',' '\n' | sed 's/^ *//' | sort; }
diff <(depends "$deb") <(depends "$dh_deb") || fail "the two packages have different dependencies"
echo "the two packages hold the same $(files "$deb" | wc -l) files"

root=$work/root
rm -rf "$root"
dpkg-deb -x "$deb" "$root"

# The control fields: one package, its dependencies worked out from the libraries it links.
[ "$(dpkg-deb -f "$deb" Package)" = creaseby ] || fail "the package is not named creaseby"
depends=$(dpkg-deb -f "$deb" Depends)
case "$depends" in *libc6*libstdc++6* | *libstdc++6*libc6*) ;; *) fail "Depends lacks libc6 and libstdc++6: $depends" ;; esac

# The caches of the desktop are the package manager's to build, through its triggers.
if dpkg-deb -c "$deb" | grep -E 'mime/mime\.cache|mimeinfo\.cache|icon-theme\.cache'; then
    fail "the package carries a desktop cache built at packaging time"
fi

for path in usr/bin/creaseby-cli usr/share/doc/creaseby/help.html usr/share/doc/creaseby/copyright \
    usr/share/man/man1/creaseby-cli.1.gz usr/share/creaseby/data/one_day.txt \
    usr/share/creaseby/data/first_class.txt usr/share/creaseby/data/test.txt \
    usr/share/creaseby/data/capacity.txt; do
    [ -e "$root/$path" ] || fail "the package lacks /$path"
done

for program in "$root"/usr/bin/*; do
    if ldd "$program" | grep 'not found'; then
        fail "$(basename "$program") needs a library this machine lacks"
    fi
done

# The installed program on the installed data: a seeded test match replays to the byte, whichever copy plays it.
cli=$root/usr/bin/creaseby-cli
[ "$("$cli" --version)" = "creaseby-cli $(dpkg-deb -f "$deb" Version)" ] || fail "--version does not give the package's version"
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
if [ -e "$root/usr/bin/creaseby" ]; then
    desktop=$(ls "$root"/usr/share/applications/*.desktop)
    desktop-file-validate "$desktop" || fail "the desktop entry does not validate"
    grep -qx 'Exec=creaseby %f' "$desktop" || fail "the desktop entry does not start creaseby with the file"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    for size in 16 24 32 48 64 128 256; do
        [ -e "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no ${size}x${size} icon $icon"
    done
    [ -e "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
    [ -e "$root/usr/share/man/man1/creaseby.1.gz" ] || fail "no manual page for creaseby"
    case "$depends" in *libqt6widgets6*fonts-liberation2* | *fonts-liberation2*libqt6widgets6*) ;;
    *) fail "Depends lacks Qt's widgets or the Liberation fonts the pages are measured in: $depends" ;; esac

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

    # The metainfo, the desktop entry, the icons and the file type's package file are named by one id.
    metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml)
    app_id=$(basename "$metainfo" .metainfo.xml)
    id_in_file=$(python3 -c 'import sys, xml.etree.ElementTree as t; print(t.parse(sys.argv[1]).findtext("id"))' \
        "$metainfo")
    [ "$app_id" = "$id_in_file" ] || fail "the metainfo's id $id_in_file is not its file's name"
    [ "$app_id" = "$(tr 'A-Z' 'a-z' <<<"$app_id")" ] || fail "the id $app_id has capitals"
    [ "$(basename "$desktop")" = "$app_id.desktop" ] || fail "the desktop entry is not named $app_id.desktop"
    [ "$icon" = "$app_id" ] || fail "the icon is not named $app_id"
    [ "$(basename "$mimefile")" = "$app_id.xml" ] || fail "the file type's package file is not named $app_id.xml"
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

    # The Flatpak manifest parses and names the same id and command, and every file the package gives the
    # desktop is one a Flatpak of that id may export: named after the id.
    python3 - "$src" "$root" "$app_id" "$desktop" <<'PY' || fail "the Flatpak manifest does not match the package"
import os, sys
import yaml
src, root, app_id, desktop = sys.argv[1:]
path = os.path.join(src, "packaging", "flatpak", app_id + ".yml")
manifest = yaml.safe_load(open(path, encoding="utf-8"))
problems = []
if manifest.get("app-id") != app_id:
    problems.append(f"app-id {manifest.get('app-id')} is not {app_id}")
command = manifest.get("command")
exec_line = next(l for l in open(desktop, encoding="utf-8") if l.startswith("Exec="))
if command != exec_line[5:].split()[0] or not os.path.exists(os.path.join(root, "usr/bin", str(command))):
    problems.append(f"command {command} is not what the desktop entry starts and the package holds")
if not str(manifest.get("runtime", "")).startswith(("org.kde.Platform", "org.freedesktop.Platform")):
    problems.append(f"runtime {manifest.get('runtime')} is neither KDE's nor freedesktop's")
ours = [m for m in manifest["modules"] if isinstance(m, dict) and m.get("name") == "creaseby"]
if not ours or not any(s.get("type") == "dir" and os.path.exists(
        os.path.join(os.path.dirname(path), s["path"], "CMakeLists.txt")) for s in ours[0]["sources"]):
    problems.append("no module builds this tree")
for folder in ("usr/share/applications", "usr/share/icons", "usr/share/metainfo", "usr/share/mime/packages"):
    for dirpath, _, names in os.walk(os.path.join(root, folder)):
        for name in names:
            if not (name.startswith(app_id + ".") or name == app_id):
                problems.append(f"{os.path.join(dirpath, name)[len(root):]} is not named after {app_id}")
for problem in problems:
    print("flatpak:", problem)
sys.exit(1 if problems else 0)
PY
fi

# The version is one: the package's, debian/changelog's newest, and a release of the metainfo for each entry.
version=$(dpkg-deb -f "$deb" Version)
changelog_versions=$(sed -n 's/^creaseby (\([^)]*\)).*/\1/p' "$src/debian/changelog")
[ "$(sed -n 1p <<<"$changelog_versions")" = "$version" ] ||
    fail "debian/changelog's newest entry is not version $version"
if [ -e "$root/usr/bin/creaseby" ]; then
    for v in $changelog_versions; do
        grep -q "<release version=\"$v\"" "$root"/usr/share/metainfo/*.metainfo.xml ||
            fail "the metainfo has no release $v of debian/changelog"
    done
fi

# lintian, with every check it has: nothing may be reported that the package does not override with a reason.
for package in "$deb" "$dh_deb"; do
    lintian_out=$(lintian --allow-root -I -E --pedantic --fail-on none "$package" 2>&1)
    if [ -n "$lintian_out" ]; then
        echo "$lintian_out"
        fail "lintian reports on $(basename "$(dirname "$package")")/$(basename "$package")"
    fi
done
overrides=$root/usr/share/lintian/overrides/creaseby
[ -e "$overrides" ] || fail "the package carries no lintian overrides"
# Every override says why, in a comment above it.
python3 - "$overrides" <<'PY' || fail "a lintian override has no reason"
import sys
lines = open(sys.argv[1], encoding="utf-8").read().splitlines()
for i, line in enumerate(lines):
    if line and not line.startswith("#") and (i == 0 or not lines[i - 1].startswith("#")):
        sys.exit(f"no reason above: {line}")
PY
echo "package ok"
