#!/usr/bin/env bash
# Plays the real binary headless twice on one save folder: the second run must go on with the
# first run's game, and the save must stay readable. Also checks the exit codes of bad starts.
set -euo pipefail
kiln="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Without an answer to the privacy question and without a terminal, the game exits with 4.
set +e
"$kiln" --headless --seconds 2 --data-dir "$dir/none" </dev/null >"$dir/out" 2>&1
status=$?
set -e
[ "$status" -eq 4 ] || fail "expected exit 4 without --accept-privacy, got $status"
grep -q -- "--accept-privacy" "$dir/out" || fail "the refusal does not say how to accept"

"$kiln" --headless --seconds 30 --data-dir "$dir/game" --accept-privacy </dev/null >"$dir/run1" 2>&1 \
    || { cat "$dir/run1"; fail "first run failed"; }
grep -q "RefDataMgr Init Start!!!" "$dir/run1" || fail "no table loading in the log"
grep -q "DataMgr ChangeStatus" "$dir/run1" || fail "the game never reached its ready state"
# The music starts with the main window, and a headless run plays it without a device.
grep -q "Audio: muted, playing silently" "$dir/run1" || fail "the headless run did not keep its sound off"
! grep -q "Audio: no sound device" "$dir/run1" || fail "the headless run tried to open a sound device"

# A run's own language shows and is not stored.
"$kiln" --headless --seconds 2 --data-dir "$dir/lang" --accept-privacy --lang en </dev/null >"$dir/runlang" 2>&1 \
  || fail "a run with --lang en failed"
! "$kiln" --data-dir "$dir/lang" --dump-save | grep -q "^Global_Lauguage	" || fail "--lang en was stored"
"$kiln" --data-dir "$dir/game" --dump-save >"$dir/dump1"
grep -q "^Fac_CurFacID	int	1$" "$dir/dump1" || { cat "$dir/dump1"; fail "no current factory in the save"; }
grep -q "^Fac_1_Unlocked	int	1$" "$dir/dump1" || fail "factory 1 is not unlocked"
grep -q "^agreeUserAgreement	int	1$" "$dir/dump1" || fail "the agreement was not kept"
play1=$(awk -F'\t' '$1=="Global_PlaySeconds"{print $3}' "$dir/dump1")
[ -n "$play1" ] || fail "no play time saved"

"$kiln" --headless --seconds 10 --data-dir "$dir/game" </dev/null >"$dir/run2" 2>&1 \
    || { cat "$dir/run2"; fail "second run failed"; }
"$kiln" --data-dir "$dir/game" --dump-save >"$dir/dump2"
play2=$(awk -F'\t' '$1=="Global_PlaySeconds"{print $3}' "$dir/dump2")
awk -v a="$play1" -v b="$play2" 'BEGIN{exit !(b > a)}' || fail "play time did not go on ($play1 -> $play2)"
summons=$(grep -c "^Fac_1_Summon	" "$dir/dump2" || true)
[ "$summons" -eq 1 ] || fail "the hero summon count is missing"

# Two hours of game time in large frames: every balance stays a finite number and the save
# stays readable.
"$kiln" --headless --seconds 7200 --fixed-dt 0.25 --data-dir "$dir/game" </dev/null >"$dir/run4" 2>&1 \
    || { tail -20 "$dir/run4"; fail "the long run failed"; }
"$kiln" --data-dir "$dir/game" --dump-save >"$dir/dump4" || fail "the save is unreadable after the long run"
awk -F'\t' '$1 ~ /_Coin$/ && ($3 == "NaN" || $3 ~ /Infinity/) {bad=1} END{exit bad}' "$dir/dump4" \
    || fail "a balance is not a finite number after the long run"
grep -q "^Fac_1_Coin	" "$dir/dump4" || fail "factory 1 has no balance"

# Broken content stops the game with 3 instead of hanging on the loading screen.
assets=$(cd "$(dirname "$0")/../../assets" && pwd)
mkdir -p "$dir/assets"
cp -r "$assets/." "$dir/assets/"
printf '# broken\nIndex\tPrefabName\tFactoryType\n1\tFactory_A\tG\n' >"$dir/assets/Refdata/Factory.txt"
set +e
KILN_ASSETS_DIR="$dir/assets" "$kiln" --headless --seconds 5 --data-dir "$dir/broken" --accept-privacy \
    </dev/null >"$dir/run3" 2>&1
status=$?
set -e
[ "$status" -eq 3 ] || { cat "$dir/run3"; fail "expected exit 3 with a broken factory table, got $status"; }
grep -q "Kiln/Refdata/Factory" "$dir/run3" || fail "the broken table is not named"
echo "headless runs: ok"
