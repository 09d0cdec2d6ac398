# The bash completion of quarvel-cli, as bash-completion loads it: subcommands, each one's
# options, the diced file sizes, and only diced files (any case) where a diced file is asked.
source "$(dirname "$0")/test_lib.sh"

completion=/usr/share/bash-completion/bash_completion
[ -f "$completion" ] || { echo "SKIP: bash-completion is not installed" >&2; exit 77; }

folder="$scratch/files"
mkdir -p "$folder/sub"
touch "$folder/a.mp4" "$folder/a.mp4-01.qvl" "$folder/b-02.QVL" "$folder/c-03.QvL"

# Completes the words (the last one is the word being typed) and prints the candidates, sorted.
complete_words() {
    bash -c '
        source "$1"; source "$2"; cd "$3"; shift 3
        COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        COMP_LINE="${COMP_WORDS[*]}"; COMP_POINT=${#COMP_LINE}
        _comp_quarvel_cli quarvel-cli "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD-1]}"
        printf "%s\n" "${COMPREPLY[@]}" | LC_ALL=C sort | paste -sd" "
    ' _ "$completion" "$QUARVEL_SOURCE/src/cli/completion/quarvel-cli" "$folder" "$@"
}

check() {
    local expected=$1
    shift
    local got
    got=$(complete_words "$@")
    [ "$got" = "$expected" ] || fail "[$*]: expected '$expected', got '$got'"
}

check "crc dice info repair restore verify" quarvel-cli ""
check "--help --version" quarvel-cli --
check "--encrypt --force --help --memory --no-sync --password --password-file --quiet --recovery --size --target" quarvel-cli dice --
check "--force --help --no-sync --password-file --quiet --target" quarvel-cli restore --
check "--help --memory --no-sync --password-file --quiet --recovery-file" quarvel-cli repair --
check "--help --json --password-file --recovery-file" quarvel-cli verify --
check "--help --json" quarvel-cli info --
check "--help --offset" quarvel-cli crc --
check "31m" quarvel-cli dice a.mp4 --size 31
check "928k 960k 96k 992k 9m" quarvel-cli dice a.mp4 --size 9
check "default dvd dvd-dl" quarvel-cli dice --size d
check "a.mp4-01.qvl b-02.QVL c-03.QvL sub" quarvel-cli restore ""
check "a.mp4-01.qvl b-02.QVL c-03.QvL sub" quarvel-cli info --json ""
check "a.mp4-01.qvl b-02.QVL c-03.QvL sub" quarvel-cli repair ""
check "a.mp4 a.mp4-01.qvl b-02.QVL c-03.QvL sub" quarvel-cli dice ""
check "sub" quarvel-cli dice a.mp4 --target ""

# The 63 sizes the window lists and the presets are offered, and the tool takes every size offered.
sizes=$(complete_words quarvel-cli dice --size "")
[ "$(echo "$sizes" | wc -w)" -eq 67 ] || fail "expected 63 sizes and 4 presets, got: $sizes"
head -c 40000 /dev/urandom >"$folder/small.bin"
for size in $sizes; do
    out=$("$QUARVEL_CLI" dice "$folder/small.bin" --size "$size" --target "$folder/none" 2>&1)
    case $out in *"SIZE must be"*) fail "the tool refuses offered size $size" ;; esac
done

finish
