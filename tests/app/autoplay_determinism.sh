#!/usr/bin/env bash
# Ten minutes of autoplay, twice, with the same seed and frame time: both saves must hold the same
# entries. Only the two wall-clock stamps may differ (they record when the run happened). The two
# runs go side by side to keep the test short under the debug and sanitizer builds.
set -euo pipefail
kiln="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

play() {
    "$kiln" --headless --autoplay --seconds 600 --fixed-dt 0.05 --seed 11 --data-dir "$dir/$1" \
        --accept-privacy </dev/null >"$dir/$1.out" 2>"$dir/$1.log"
}
play a & first=$!
play b & second=$!
wait "$first" || { tail -20 "$dir/a.log"; fail "first run failed"; }
wait "$second" || { tail -20 "$dir/b.log"; fail "second run failed"; }

wallClock='^(Global_LastTime|Global_PlayStartTime)\t'
for run in a b; do
    "$kiln" --data-dir "$dir/$run" --dump-save | grep -Pv "$wallClock" >"$dir/$run.save" || true
    grep -q "^t=600 " "$dir/$run.out" || fail "run $run did not play ten minutes"
done
grep -Pq '^Fac_1_Coin\t' "$dir/a.save" || { cat "$dir/a.save"; fail "no balance in the save"; }
grep -Pq '^Fac_1_Summon\t' "$dir/a.save" || fail "the player bought nothing"
diff "$dir/a.save" "$dir/b.save" >"$dir/save.diff" || { cat "$dir/save.diff"; fail "the saves differ"; }
grep '^t=' "$dir/a.out" >"$dir/a.lines"
grep '^t=' "$dir/b.out" >"$dir/b.lines"
diff "$dir/a.lines" "$dir/b.lines" >"$dir/lines.diff" || { cat "$dir/lines.diff"; fail "the minute lines differ"; }
echo "autoplay determinism: ok ($(wc -l <"$dir/a.save") entries)"
