#!/usr/bin/env bash
# The optional subsystems on the real binary: two hours of autoplay with every switch on keep each
# balance and counter a finite number and the save readable; a run with the switches off (the
# default) saves no key of missions or achievements.
set -euo pipefail
kiln="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

"$kiln" --headless --seconds 60 --autoplay --data-dir "$dir/off" --accept-privacy </dev/null >"$dir/off.log" 2>&1 \
    || { tail -20 "$dir/off.log"; fail "the run with the switches off failed"; }
"$kiln" --data-dir "$dir/off" --dump-save >"$dir/off.dump" || fail "the save is unreadable"
if grep -E "^(Mission|Achievement)" "$dir/off.dump"; then fail "switched-off subsystems left keys in the save"; fi
grep -q "MissionMgr created" "$dir/off.log" && fail "the mission manager runs with its switch off"

"$kiln" --headless --seconds 7200 --fixed-dt 0.25 --autoplay --features all --data-dir "$dir/all" \
    --accept-privacy </dev/null >"$dir/all.log" 2>&1 || { tail -20 "$dir/all.log"; fail "the long run failed"; }
grep -q "Features on: .*mission,achievement" "$dir/all.log" || fail "the switches were not on"
grep -q "OnCompleteMission" "$dir/all.log" || fail "no mission was collected in two hours"
"$kiln" --data-dir "$dir/all" --dump-save >"$dir/all.dump" || fail "the save is unreadable after the long run"
# Balances, diamonds, mission counters, targets and rewards: each a finite, non-negative number.
awk -F'\t' '$1 ~ /(_Coin|_Coin_Total|^Global_Diamond|^MissionMgr_|^Missiont_(Data|Target|Reward)_)/ {
        seen++
        if ($3 !~ /^[0-9]+(\.[0-9]+)?(e[+-]?[0-9]+)?$/) { print "not finite: " $0; bad = 1 }
    } END { exit bad || seen < 10 }' "$dir/all.dump" || fail "a balance or counter is not a finite number"
grep -q "^AchievementState_1	int	3$" "$dir/all.dump" || fail "the first achievement was never collected"
echo "headless features: ok"
