#!/usr/bin/env bash
# Runs the layer checker on a small tree that breaks the order on purpose and checks that it fails
# with exactly the expected report.
# usage: check_layers_fixture.sh CHECKER FIXTURE_DIR (holding src/ and expected.txt)
set -u
checker=$1 fixture=$2
out=$("$checker" "$fixture/src")
status=$?
[ "$status" -eq 1 ] || { echo "expected exit status 1, got $status"; echo "$out"; exit 1; }
diff -u "$fixture/expected.txt" <(printf '%s\n' "$out") || exit 1
