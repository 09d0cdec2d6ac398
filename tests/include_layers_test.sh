#!/usr/bin/env bash
# Includes point down only: common <- files <- format <- protect <- recovery <- jobs <- app, cli. The core
# (everything but app) never includes Qt. Fails naming each include that breaks the rule.
set -euo pipefail
src=${1:?the source folder}

# Each folder and the folders it may include from (its own always).
declare -A allowed=(
  [common]=""
  [files]="common"
  [format]="common files"
  [protect]="common files format"
  [recovery]="common files format protect"
  [jobs]="common files format protect recovery"
  [cli]="common files format protect recovery jobs"
  [app]="common files format protect recovery jobs"
)

status=0
for layer in "${!allowed[@]}"; do
  [ -d "$src/$layer" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$hit")
    [ "$target" = "$layer" ] && continue
    case " ${allowed[$layer]} " in
      *" $target "*) ;;
      *) echo "layer $layer may not include $target: $hit"; status=1 ;;
    esac
  done < <(grep -rnE '^\s*#\s*include\s+"[a-z_]+/' "$src/$layer" || true)
  if [ "$layer" != app ]; then
    if grep -rnE '^\s*#\s*include\s+<Q' "$src/$layer"; then
      echo "layer $layer is part of the core and may not include Qt"
      status=1
    fi
  fi
done
# A folder the table does not know has no place in the layers yet.
for dir in "$src"/*/; do
  name=$(basename "$dir")
  [ -n "${allowed[$name]+known}" ] || { echo "folder $name has no layer"; status=1; }
done
exit $status
