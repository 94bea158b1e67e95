#!/usr/bin/env bash
# Two hours of autoplay with every optional subsystem on: the run ends, every minute line is made of
# finite numbers, the tips were produced all along, and the save holds no value that is not a number.
set -euo pipefail
kiln="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$kiln" --headless --autoplay --seconds 7200 --fixed-dt 0.1 --seed 5 --features all --data-dir "$dir/save" \
    --accept-privacy </dev/null >"$dir/out" 2>"$dir/log" || { tail -20 "$dir/log"; fail "the run failed"; }
grep -q "^t=7200 " "$dir/out" || { tail -5 "$dir/out"; fail "the run did not play two hours"; }
grep -q "TipMgr created" "$dir/log" || fail "the tips did not start"
# Guides come every two minutes while fewer than two are out: dozens in two hours.
guides=$(grep -c "RandomGuide list" "$dir/log" || true)
[ "$guides" -ge 20 ] || fail "only $guides guide draws in two hours"
if grep -Ein '(^|[^a-z])(nan|inf)([^a-z]|$)' "$dir/out"; then fail "a minute line is not finite"; fi
"$kiln" --data-dir "$dir/save" --dump-save >"$dir/save.txt"
if grep -Ein '	(-?nan|-?inf)' "$dir/save.txt"; then fail "the save holds a value that is not a number"; fi
echo "autoplay with every subsystem: ok ($guides guide draws)"
