#!/usr/bin/env bash
# Debug commands run by label on the real headless binary, checked on the save it leaves.
set -euo pipefail
kiln="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$kiln" --headless --seconds 2 --accept-privacy --data-dir "$dir" \
    --debug-command "下一世界-F" --debug-command "满级全部-V" </dev/null >"$dir/run" 2>&1 \
    || { cat "$dir/run"; fail "the run failed"; }
grep -q "Debug command: 下一世界-F" "$dir/run" || fail "the first command did not run"
"$kiln" --data-dir "$dir" --dump-save >"$dir/dump"
grep -q "^Fac_CurFacID	int	2$" "$dir/dump" || fail "the next world was not entered"
grep -q "^Fac_2_Unlocked	int	1$" "$dir/dump" || fail "the next world was not unlocked"
heroes=$(awk -F'\t' '$1=="Fac_2_HeroIDs"{print $3}' "$dir/dump" | tr ',' '\n' | grep -c .)
[ "$heroes" -gt 1 ] || fail "the full board has no heroes ($heroes)"

set +e
"$kiln" --headless --seconds 1 --accept-privacy --data-dir "$dir" --debug-command </dev/null >"$dir/bad" 2>&1
status=$?
set -e
[ "$status" -eq 2 ] || fail "a command without a label should be a usage error, got $status"
echo "debug commands: ok"
