#!/usr/bin/env bash
# The game executable's command line: help, a headless run's summary, and clear failures.
set -u
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
dirs=(--user-dir "$work/home" --cache-dir "$work/cache" --storage-dir "$work/storage")

"$exe" --help | grep -q -- "--headless" || fail "--help does not list --headless"

out=$("$exe" --headless --frames 5 --seed 3 --screenshot "$work/shot.png" "${dirs[@]}") || fail "headless run failed"
echo "$out" | grep -Eq '(^| )frames=5( |$)' || fail "summary was: $out"
[ "$(head -c 4 "$work/shot.png" | tail -c 3)" = "PNG" ] || fail "no PNG screenshot"

if err=$("$exe" --frames 2>&1); then fail "a flag without its value was accepted"; fi
echo "$err" | grep -q -- "--frames needs a value" || fail "message was: $err"
if err=$("$exe" --bogus 2>&1); then fail "an unknown flag was accepted"; fi
echo "$err" | grep -q "unknown option --bogus" || fail "message was: $err"

mkdir -p "$work/app"
if err=$("$exe" --headless --app-dir "$work/app" "${dirs[@]}" 2>&1); then fail "ran without application.xml"; fi
echo "$err" | grep -q "application.xml: cannot be read" || fail "message was: $err"
echo "<application><id>x</id>" > "$work/app/application.xml"
if err=$("$exe" --headless --app-dir "$work/app" "${dirs[@]}" 2>&1); then fail "ran with a broken application.xml"; fi
echo "$err" | grep -q "application.xml: is not well-formed XML" || fail "message was: $err"
echo "PASS"
