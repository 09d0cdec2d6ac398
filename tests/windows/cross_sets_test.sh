#!/usr/bin/env bash
# Sets diced on Linux and on Windows (under Wine) are the same bytes, and each program restores
# the other's sets: with and without a password (one with letters beyond ASCII), on a file whose
# last diced file is short.
# Usage: cross_sets_test.sh LINUX_CLI WINDOWS_CLI WORK_FOLDER
set -euo pipefail
linux_cli="$1"
windows_cli="$2"
work="$3"

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work"
cd "$work"
head -c 3500123 /dev/urandom > data.bin
printf 'Gr\xc3\xbc\xc3\x9fe aus K\xc3\xb6ln\n' > password.txt
chmod 600 password.txt

windows() { wine "$windows_cli" "$@"; }
linux() { "$linux_cli" "$@"; }

for variant in plain sealed; do
  options=(--size 1m -q --no-sync)
  [ "$variant" = sealed ] && options+=(--password-file ../password.txt)
  for side in linux windows; do
    mkdir -p "$variant-$side"
    cp data.bin "$variant-$side/data.bin"
    (cd "$variant-$side" && "$side" dice data.bin "${options[@]}") || fail "$side could not dice the $variant set"
  done
  members=$(cd "$variant-linux" && ls data.bin-*.qvl 2>/dev/null | wc -l)
  [ "$members" -eq 4 ] || fail "$variant: Linux made $members diced files, not 4"
  for member in "$variant-linux"/data.bin-*.qvl; do
    name=$(basename "$member")
    cmp -s "$member" "$variant-windows/$name" || fail "$variant: $name differs between Linux and Windows"
  done

  # Each side restores the set the other one made.
  restore_options=(-q --no-sync)
  [ "$variant" = sealed ] && restore_options+=(--password-file ../password.txt)
  for side in linux windows; do
    other=$([ "$side" = linux ] && echo windows || echo linux)
    folder="$variant-$side-restores-$other"
    mkdir -p "$folder"
    cp "$variant-$other"/data.bin-*.qvl "$folder/"
    (cd "$folder" && "$side" restore data.bin-01.qvl "${restore_options[@]}") ||
      fail "$side could not restore the $variant set made by $other"
    cmp -s data.bin "$folder/data.bin" || fail "$variant: $side restored the set made by $other wrongly"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "cross_sets_test: $failures failure(s)" >&2
  exit 1
fi
echo "cross_sets_test: the same sets on Linux and Windows, each restored by the other"
