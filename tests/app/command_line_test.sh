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

# The automatic player without online services: several rounds, and a best score that the next
# run on the same directories reads back.
out=$("$exe" --headless --autoplay --services off --seed 1 --frames 10000 "${dirs[@]}") ||
  fail "autoplay run failed"
echo "$out" | grep -Eq '^frames=10000 rounds=[0-9]+ score=[0-9]+ best=[0-9]+ screen=(mainScreen|gameScreen|overScreen)$' ||
  fail "summary was: $out"
rounds=$(echo "$out" | sed -E 's/.*rounds=([0-9]+).*/\1/')
best=$(echo "$out" | sed -E 's/.*best=([0-9]+).*/\1/')
[ "$rounds" -ge 2 ] || fail "the automatic player played $rounds round(s): $out"
[ "$best" -gt 0 ] || fail "no best score after autoplay: $out"
[ "$(cat "$work/cache/bestScore.dat")" = "$best" ] || fail "bestScore.dat does not hold $best"
out=$("$exe" --headless --services off --frames 5 "${dirs[@]}") || fail "second run failed"
echo "$out" | grep -Eq " best=$best " || fail "the next run did not read the best score $best: $out"
echo "$out" | grep -Eq " rounds=0 score=0 .* screen=mainScreen$" || fail "without autoplay: $out"
out=$("$exe" --headless --autoplay --services local --seed 1 --frames 600 "${dirs[@]}") ||
  fail "local services run failed"
echo "$out" | grep -Eq 'rounds=[1-9]' || fail "with local services: $out"
if err=$("$exe" --headless --services bogus 2>&1); then fail "an unknown services backend was accepted"; fi
echo "$err" | grep -q -- '--services needs local or off, not "bogus"' || fail "message was: $err"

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
