#!/usr/bin/env bash
# Starts the real binary the way a careless or hostile user might: a link loop in the content, frame
# times and folders it cannot use, and save folders and files it may not read or write. Each must
# end with its documented exit status, never an abort, and a readable save is never lost.
set -euo pipefail
kiln="$1"
dir=$(mktemp -d)
trap 'chmod -R u+rwx "$dir" 2>/dev/null; rm -rf "$dir"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
run() {  # run EXPECTED NAME ARGS...: the exit status must be EXPECTED; output in $dir/NAME
    local expected="$1" name="$2"
    shift 2
    set +e
    timeout 60 "$@" </dev/null >"$dir/$name" 2>&1
    local status=$?
    set -e
    [ "$status" -eq "$expected" ] || { tail -20 "$dir/$name"; fail "$name: expected exit $expected, got $status"; }
}

assets=$(cd "$(dirname "$0")/../../assets" && pwd)
cp -r "$assets" "$dir/assets"
cp -r "$assets" "$dir/loop-assets"
ln -s loop "$dir/loop-assets/Refdata/loop"
KILN_ASSETS_DIR="$dir/loop-assets" run 0 loop "$kiln" --headless --seconds 1 --accept-privacy --data-dir "$dir/d-loop"
grep -q "skipped $dir/loop-assets/Refdata/loop" "$dir/loop" || fail "the link loop was not reported"

# Content that loads but cannot be played stops with 3 and names the cell.
cp -r "$assets" "$dir/slow-assets"
sed -i 's/\t3.3$/\tfast/' "$dir/slow-assets/Refdata/Layout.txt"
KILN_ASSETS_DIR="$dir/slow-assets" run 3 lap-time "$kiln" --headless --seconds 5 --accept-privacy --data-dir "$dir/d-lap"
grep -q "Kiln/Refdata/Layout, line 3, column LapTime: 'fast'" "$dir/lap-time" || fail "the bad lap time is not named"

for dt in 1e-50 1e-30 0 2; do
    run 2 "dt-$dt" "$kiln" --headless --accept-privacy --seconds 1 --fixed-dt "$dt" --data-dir "$dir/d-dt"
done
run 2 empty-dir "$kiln" --headless --accept-privacy --seconds 1 --data-dir ''
touch "$dir/a-file"
run 1 dump-file "$kiln" --dump-save --data-dir "$dir/a-file"
grep -q "there is no save" "$dir/dump-file" || fail "the dump of a file does not say there is no save"

# Permissions mean nothing to root: the rest runs as nobody (the binary and content copied where
# nobody may read them), or as the user running the tests.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: root without setpriv cannot drop privileges"; exit 77; }
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
    cp "$kiln" "$dir/kiln"
    kiln="$dir/kiln"
    chmod -R a+rX "$dir"
    chown 65534:65534 "$dir"
fi
export KILN_ASSETS_DIR="$dir/assets"
user() { "${as_user[@]}" "$@"; }

user "$kiln" --headless --seconds 5 --accept-privacy --data-dir "$dir/saved" </dev/null >/dev/null 2>&1 \
    || fail "could not make a save as the test user"
user "$kiln" --dump-save --data-dir "$dir/saved" >"$dir/saved.dump" || fail "the fresh save does not dump"
grep -q "^agreeUserAgreement	int	1$" "$dir/saved.dump" || fail "the fresh save holds no agreement"

# A folder that may not be searched: the game plays in memory, the dump says why it cannot.
user mkdir -m 000 "$dir/closed"
run 0 closed-run "${as_user[@]}" "$kiln" --headless --seconds 1 --accept-privacy --data-dir "$dir/closed"
grep -q "progress will not be kept" "$dir/closed-run" || fail "no warning that progress is lost"
run 1 closed-dump "${as_user[@]}" "$kiln" --dump-save --data-dir "$dir/closed"
grep -q "Permission denied" "$dir/closed-dump" || fail "the dump does not say why"

# A save that may not be read is a permission problem, not corruption: it stays where it is.
user cp -r "$dir/saved" "$dir/locked"
user chmod 000 "$dir/locked/save.db"
run 0 locked-run "${as_user[@]}" "$kiln" --headless --seconds 1 --accept-privacy --data-dir "$dir/locked"
grep -q "cannot be read (Permission denied)" "$dir/locked-run" || fail "the unreadable save was not reported"
grep -q "progress will not be kept" "$dir/locked-run" || fail "no warning that progress is lost"
[ -z "$(ls "$dir/locked" | grep corrupt || true)" ] || fail "the unreadable save was moved aside"
user chmod 600 "$dir/locked/save.db"
user "$kiln" --dump-save --data-dir "$dir/locked" | cmp -s - "$dir/saved.dump" || fail "the locked save changed"

# A folder that may be read but not written: the save is played (its agreement is honoured, so no
# privacy question) and dumped, and nothing in the folder changes.
user cp -r "$dir/saved" "$dir/readonly"
user chmod 555 "$dir/readonly"
# SQLite's shared-memory index (-shm) may be refreshed; the data it indexes may not change.
saved_files() { (cd "$dir/readonly" && ls save.db* && md5sum save.db save.db-wal 2>/dev/null || true); }
before=$(saved_files)
run 0 readonly-run "${as_user[@]}" "$kiln" --headless --seconds 2 --data-dir "$dir/readonly"
grep -q "progress will not be kept" "$dir/readonly-run" || fail "no warning that progress is lost"
run 0 readonly-dump "${as_user[@]}" "$kiln" --dump-save --data-dir "$dir/readonly"
diff "$dir/readonly-dump" "$dir/saved.dump" || fail "the read-only save dumps differently"
after=$(saved_files)
[ "$before" = "$after" ] || { diff <(echo "$before") <(echo "$after"); fail "the read-only folder changed"; }
echo "hostile starts: ok"
