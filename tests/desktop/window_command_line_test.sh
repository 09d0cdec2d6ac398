# The window's command line: --help and --version print and exit without a display; a wrong
# command line ends with a message and a non-zero status before any window is shown.
source "$(dirname "$0")/test_lib.sh"

# No display at all: text only must not need one.
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

out=$("${nodisplay[@]}" "$QUARVEL" --help 2>"$scratch/err")
status=$?
[ $status -eq 0 ] || fail "--help without a display: status $status, $(cat "$scratch/err")"
case $out in *"Usage: "*"quarvel [options] [FILE]"*) ;; *) fail "--help: $out" ;; esac

out=$("${nodisplay[@]}" "$QUARVEL" --version 2>"$scratch/err")
status=$?
[ $status -eq 0 ] && [ "$out" = "Quarvel 3.0" ] || fail "--version: status $status, '$out'"

# status, then the text expected on standard error, then the arguments.
expect_refusal() {
    local expected_status=$1 expected_text=$2
    shift 2
    QT_QPA_PLATFORM=offscreen timeout 60 "$QUARVEL" "$@" >/dev/null 2>"$scratch/err"
    local status=$?
    [ $status -eq "$expected_status" ] || fail "[$*]: status $status, expected $expected_status"
    grep -q -- "$expected_text" "$scratch/err" || fail "[$*]: no '$expected_text' in: $(cat "$scratch/err")"
}
expect_refusal 2 "Name one file at most." first.bin second.bin
expect_refusal 1 "Unknown option 'no-such-option'" --no-such-option

finish
