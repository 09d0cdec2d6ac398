#!/usr/bin/env bash
# The Windows program makes, verifies and restores a large set whose offsets pass 4 GiB: a
# sealed source of 4 GiB + 300,000 bytes, sparse but for a few islands of data, diced at the
# FAT32 preset into a diced file of 4 GiB - 1 bytes and a short one. The Linux program verifies
# the set Windows made and gives the CRC-32 of the source and of the restored file; the islands
# are compared byte for byte.
# Usage: large_set_test.sh LINUX_CLI WINDOWS_CLI WORK_FOLDER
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
mkdir -p "$work/diced" "$work/restored"
trap 'rm -rf "$work"' EXIT
cd "$work"

four_gib=$((1 << 32))
size=$((four_gib + 300000))
dice_size=$((four_gib - 1))
# Where the data sits: the start, across 2 GiB, the end of diced file 1's payload (its header
# takes 271 bytes), across 4 GiB, and the last bytes.
islands=(0:70000 $(((1 << 31) - 4000)):8000 $((dice_size - 271 - 5000)):10000 $((four_gib - 6000)):12000
         $((size - 1000)):1000)

# Linux makes the sparse source: Wine would write every zero of it.
truncate -s "$size" big.img
for island in "${islands[@]}"; do
  head -c "${island#*:}" /dev/urandom | dd of=big.img bs=4096 seek="${island%%:*}" oflag=seek_bytes conv=notrunc status=none
done
printf 'open sesame\n' > password.txt
chmod 600 password.txt

windows() { wine "$windows_cli" "$@"; }
windows dice big.img --size fat32 --target diced --password-file password.txt -q --no-sync ||
  fail "Windows could not dice the large set"
first=diced/big.img-01.qvl
[ "$(od -An -tx1 -j17 -N1 "$first" | tr -d ' ')" = 32 ] || fail "diced file 1 carries no large set's mark"
[ "$(stat -c %s "$first")" -eq "$dice_size" ] || fail "diced file 1 is $(stat -c %s "$first") bytes, not $dice_size"
[ "$(stat -c %s diced/big.img-02.qvl)" -eq $((size - dice_size + 271)) ] ||
  fail "diced file 2 is $(stat -c %s diced/big.img-02.qvl) bytes"
[ ! -e diced/big.img-03.qvl ] || fail "Windows made a third diced file"

windows verify "$first" --password-file password.txt >verify.txt || fail "Windows could not verify its large set"
grep -q "$size" verify.txt || fail "Windows' verify does not give the size $size: $(cat verify.txt)"
"$linux_cli" verify "$first" --password-file password.txt >/dev/null || fail "Linux judges Windows' large set damaged"

windows restore "$first" --target restored --password-file password.txt -q --no-sync ||
  fail "Windows could not restore its large set"
rm -rf diced  # room before the restored file is read
back=restored/big.img
[ "$(stat -c %s "$back" 2>/dev/null)" = "$size" ] || fail "the restored file is not $size bytes long"
for island in "${islands[@]}"; do
  at=${island%%:*} length=${island#*:}
  cmp -s <(tail -c +$((at + 1)) big.img | head -c "$length") <(tail -c +$((at + 1)) "$back" | head -c "$length") ||
    fail "the restored file differs from the source in $length bytes at $at"
done
source_crc=$("$linux_cli" crc big.img | cut -c1-8)
[ "$("$linux_cli" crc "$back" | cut -c1-8)" = "$source_crc" ] || fail "the restored file's CRC-32 is not the source's"

if [ "$failures" -ne 0 ]; then
  echo "large_set_test: $failures failure(s)" >&2
  exit 1
fi
echo "large_set_test: Windows diced, verified and restored a large set with offsets past 4 GiB"
