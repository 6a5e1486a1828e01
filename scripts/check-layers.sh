#!/usr/bin/env bash
# Fails when a lower SDK layer includes a higher one. The link graph misses cycles that live only in headers.
set -euo pipefail
cd "$(dirname "$0")/../SDK"

layers=(PAL Root Library)
status=0
for ((i = 0; i < ${#layers[@]}; i++)); do
  layer="${layers[i]}"
  [ -d "$layer" ] || continue
  higher=("${layers[@]:i+1}")
  [ ${#higher[@]} -eq 0 ] && continue
  pattern="#include \"($(IFS='|'; echo "${higher[*]}"))/"
  if grep -rnE "$pattern" "$layer"; then
    echo "error: $layer must not include ${higher[*]}" >&2
    status=1
  fi
done
exit $status
