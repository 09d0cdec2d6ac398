# `cmake --install` into a scratch prefix puts every file where the desktop looks for it, and
# nothing but programs in bin/; the desktop's own validators accept the files.
source "$(dirname "$0")/test_lib.sh"

prefix="$scratch/usr"
cmake --install "$QUARVEL_BUILD" --prefix "$prefix" >"$scratch/install.log" 2>&1 || {
    cat "$scratch/install.log" >&2
    fail "cmake --install"
}

expected=(
    bin/quarvel
    bin/quarvel-cli
    share/quarvel/Quarvel.hlp
    share/applications/quarvel.desktop
    share/mime/packages/quarvel.xml
    share/metainfo/org.example.Quarvel.metainfo.xml
    share/man/man1/quarvel.1.gz
    share/man/man1/quarvel-cli.1.gz
    share/bash-completion/completions/quarvel-cli
    share/doc/quarvel/copyright
    share/doc/quarvel/changelog.gz
)
for size in 16 24 32 48 64 128 256; do expected+=("share/icons/hicolor/${size}x${size}/apps/quarvel.png"); done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "missing $file"
done

for file in "$prefix"/bin/*; do
    [ -f "$file" ] && [ -x "$file" ] && [ "$(head -c 4 "$file")" = $'\x7fELF' ] || fail "not a program in bin/: $file"
done
[ "$(ls "$prefix/bin" | wc -l)" -eq 2 ] || fail "bin/ holds more than the two programs: $(ls "$prefix/bin")"

# The installed window finds its help file under share/quarvel, seen from bin/.
[ -f "$prefix/bin/../share/quarvel/Quarvel.hlp" ] || fail "help file not beside bin/../share/quarvel"

if has desktop-file-validate; then
    desktop-file-validate "$prefix/share/applications/quarvel.desktop" || fail "desktop-file-validate"
fi
grep -qx 'Exec=quarvel %f' "$prefix/share/applications/quarvel.desktop" || fail "the entry does not take a file"
grep -qx 'MimeType=application/x-quarvel-diced;' "$prefix/share/applications/quarvel.desktop" ||
    fail "the entry does not name the type of diced files"

if has appstreamcli; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.example.Quarvel.metainfo.xml" ||
        fail "appstreamcli validate"
fi

# The MIME database built from our package file alone: the glob in any case and the magic of
# diced file 1 ("QVL" at 0, "f1" at 16).
if has update-mime-database; then
    mime="$scratch/mime"
    mkdir -p "$mime/packages"
    cp "$prefix/share/mime/packages/quarvel.xml" "$mime/packages/"
    if XDG_DATA_DIRS="$scratch:/usr/share" update-mime-database "$mime" 2>"$scratch/mime.log"; then
        [ ! -s "$scratch/mime.log" ] || fail "update-mime-database complained: $(cat "$scratch/mime.log")"
        grep -q '^50:application/x-quarvel-diced:\*\.qvl$' "$mime/globs2" || fail "no case-blind *.qvl glob"
        [ -f "$mime/application/x-quarvel-diced.xml" ] || fail "the type is not in the database"
        grep -q 'application/x-quarvel-diced:quarvel$' "$mime/icons" || fail "the type has not the program's icon"
        grep -aq 'QVL' "$mime/magic" && grep -aq 'f1' "$mime/magic" || fail "no magic for diced file 1"
    else
        fail "update-mime-database: $(cat "$scratch/mime.log")"
    fi
fi

# Where the file manager meets it: a real diced file 1 is of our type by name and by content.
if has gio; then
    work="$scratch/set"
    mkdir -p "$work" && head -c 100000 /dev/urandom >"$work/data.bin"
    "$QUARVEL_CLI" dice -q "$work/data.bin" --size 32k || fail "dicing a sample set"
    cp "$work/data.bin-01.qvl" "$work/renamed"
    export XDG_DATA_DIRS="$scratch:/usr/share" XDG_DATA_HOME="$scratch/none"
    for file in "$work/data.bin-01.qvl" "$work/renamed"; do
        type=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
        [ "$type" = application/x-quarvel-diced ] || fail "$file is seen as $type"
    done
fi

finish
