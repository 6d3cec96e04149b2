#!/usr/bin/env bash
# Builds the Debian package in a Release tree of its own, unpacks it into a scratch root and checks what a
# user would meet: the installed creaseby-cli on the installed sample data, the manual pages, the desktop
# entry, the file type, the metainfo, and lintian's verdict on the package.
# Usage: package_test.sh SOURCE_DIR WORK_DIR. Exits 77 (skipped) when the packaging tools are missing.
set -euo pipefail
src=$1
work=$2

for tool in cpack dpkg-buildflags dpkg-deb dpkg-shlibdeps desktop-file-validate xmllint appstreamcli lintian \
    update-mime-database man; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed"
        exit 77
    fi
done

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

mkdir -p "$work"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
tree=$work/tree
# Built as a Debian package is: the distribution's hardening flags, the install prefix /usr.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$src" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DCREASEBY_TESTS=OFF \
    -DCREASEBY_SANITIZE=OFF -DCREASEBY_WERROR=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" >"$work/build.log" 2>&1 ||
    { tail -40 "$work/build.log"; fail "the Release tree would not configure"; }
cmake --build "$tree" -j "$jobs" >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; fail "the Release build failed"; }
rm -f "$tree"/creaseby_*.deb
(cd "$tree" && cpack -G DEB >"$work/cpack.log" 2>&1) || { tail -40 "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$tree"/creaseby_*.deb)
echo "built $(basename "$deb")"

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
    mimeicon=${mimetype//\//-}
    [ -e "$root/usr/share/icons/hicolor/48x48/mimetypes/$mimeicon.png" ] || fail "no icon for $mimetype"

    appstreamcli validate --no-net --explain "$root"/usr/share/metainfo/*.metainfo.xml ||
        fail "the metainfo does not validate"
fi

# lintian reports errors (E:) and warnings (W:); an error fails the package.
lintian_out=$(lintian --allow-root --fail-on none "$deb" 2>&1)
echo "$lintian_out"
if grep -q '^E:' <<<"$lintian_out"; then
    fail "lintian reports errors"
fi
echo "package ok"
