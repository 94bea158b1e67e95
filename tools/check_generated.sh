#!/usr/bin/env bash
# Runs a content generator into a scratch folder and checks that every file it writes is committed
# unchanged under the assets folder. Other generators and hand-authored files may share the folders.
# usage: check_generated.sh GENERATOR COMMITTED_DIR
set -u
gen=$1 committed=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$gen" "$out" >/dev/null || { echo "generator failed: $gen"; exit 1; }
status=0 count=0
while IFS= read -r -d '' file; do
    rel=${file#"$out"/}
    count=$((count + 1))
    if ! cmp -s "$file" "$committed/$rel"; then
        echo "differs from the generator's output: $committed/$rel"
        status=1
    fi
done < <(find "$out" -type f -print0)
[ "$count" -gt 0 ] || { echo "generator wrote nothing"; exit 1; }
exit $status
