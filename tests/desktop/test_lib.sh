# Shared by the desktop tests: a failure count, a scratch folder removed at exit, and a way to
# skip a check whose tool is missing.
set -uo pipefail
failures=0
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# has TOOL: true when the tool is installed; otherwise says the check is skipped.
has() {
    if command -v "$1" >/dev/null 2>&1; then return 0; fi
    echo "SKIP: $1 is not installed" >&2
    return 1
}

finish() {
    if [ "$failures" -ne 0 ]; then
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed"
}
