#!/usr/bin/env bash
# The game executable's command line: help, a headless run's summary, and clear failures.
set -u
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
dirs=(--user-dir "$work/home" --cache-dir "$work/cache" --storage-dir "$work/storage")

"$exe" --help | grep -q -- "--headless" || fail "--help does not list --headless"
"$exe" --help | grep -q -- "--verbose" || fail "--help does not list --verbose"

# The developers' debug lines (the world's usage notice) only when asked for.
notice="Todos os elementos"
err=$(env -u RT_VERBOSE "$exe" --headless --frames 5 "${dirs[@]}" 2>&1 >/dev/null) || fail "quiet run failed"
case "$err" in *"$notice"*) fail "a debug line without --verbose: $err" ;; esac
err=$("$exe" --headless --verbose --frames 5 "${dirs[@]}" 2>&1 >/dev/null) || fail "verbose run failed"
case "$err" in *"$notice"*) ;; *) fail "no debug line with --verbose: $err" ;; esac
err=$(RT_VERBOSE=1 "$exe" --headless --frames 5 "${dirs[@]}" 2>&1 >/dev/null) || fail "RT_VERBOSE run failed"
case "$err" in *"$notice"*) ;; *) fail "no debug line with RT_VERBOSE=1: $err" ;; esac
err=$(RT_VERBOSE=0 "$exe" --headless --frames 5 "${dirs[@]}" 2>&1 >/dev/null) || fail "RT_VERBOSE=0 run failed"
case "$err" in *"$notice"*) fail "a debug line with RT_VERBOSE=0: $err" ;; esac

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

"$exe" --headless --device "480x800,touch,os=Linux 3.4.0" --frames 5 "${dirs[@]}" >/dev/null ||
  fail "a headless run on a touch phone failed"
if err=$("$exe" --headless --device 480 2>&1); then fail "a device without a screen size was accepted"; fi
echo "$err" | grep -q -- 'a device needs a screen of WIDTHxHEIGHT' || fail "message was: $err"
if err=$("$exe" --device 480x800 "${dirs[@]}" 2>&1); then fail "a device profile was accepted for a window"; fi
echo "$err" | grep -q -- 'a device profile is for headless runs only' || fail "message was: $err"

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
# A headless run stops at once on SIGINT and SIGTERM: its summary printed, nothing saved half-way,
# and the shell's status for the signal.
caught() { # whether process $1 runs the game and has its own handler for signal number $2
  local mask
  # Before its exec the process is still the shell, with handlers of its own.
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" = "$(readlink -f "$exe")" ] || return 1
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && [ $(((0x$mask >> ($2 - 1)) & 1)) -eq 1 ]
}
for sig in INT:2:130 TERM:15:143; do
  IFS=: read -r name number status <<<"$sig"
  "$exe" --headless --autoplay --seed 4 --frames 100000000 "${dirs[@]}" >"$work/out" 2>/dev/null &
  pid=$!
  until caught "$pid" "$number"; do kill -0 "$pid" 2>/dev/null || fail "the run ended before SIG$name"; done
  kill -s "$name" "$pid"
  # Promptly: a run that ignored the signal would take hours.
  if ! timeout 20 tail --pid="$pid" -f /dev/null; then kill -9 "$pid"; fail "SIG$name did not stop a headless run"; fi
  wait "$pid"
  got=$?
  [ "$got" -eq "$status" ] || fail "SIG$name: status $got, not $status"
  grep -Eq '^frames=[0-9]+ rounds=[0-9]+ score=[0-9]+ best=[0-9]+ screen=' "$work/out" || fail "SIG$name: no summary: $(cat "$work/out")"
  if [ -e "$work/cache/bestScore.dat" ]; then
    grep -Eqx '[0-9]+' "$work/cache/bestScore.dat" || fail "SIG$name: bestScore.dat holds \"$(cat "$work/cache/bestScore.dat")\""
  fi
  ! ls "$work/cache" | grep -q '\.tmp$' || fail "SIG$name left a temporary file: $(ls "$work/cache")"
done

# Without a display a window cannot be opened: the game says so at once, names the way out, and
# ends with status 3 (./play then plays headless).
for display in unset :4242; do
  if [ "$display" = unset ]; then
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 "$exe" "${dirs[@]}" 2>&1)
  else
    err=$(env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="$display" timeout 20 "$exe" "${dirs[@]}" 2>&1)
  fi
  status=$?
  [ "$status" -eq 3 ] || fail "DISPLAY $display: status $status: $err"
  echo "$err" | grep -q "no display to open a window on.*--headless" || fail "DISPLAY $display: message was: $err"
done

# Without the runner's or the gauge's atlas the game cannot be played: it names the file and
# ends with a failure instead of showing a main screen that never starts.
for atlas in character.xml fatigue.xml; do
  rm -rf "$work/app" && mkdir -p "$work/app"
  cp "$(dirname "$exe")"/*.xml "$(dirname "$exe")"/*.png "$work/app/"
  rm "$work/app/$atlas"
  if err=$(timeout 20 "$exe" --headless --app-dir "$work/app" "${dirs[@]}" 2>&1); then fail "ran without $atlas: $err"; fi
  echo "$err" | grep -q "quillmarsh: $atlas not loaded" || fail "without $atlas: $err"
  echo "not an atlas" >"$work/app/$atlas"
  if err=$(timeout 20 "$exe" --headless --app-dir "$work/app" "${dirs[@]}" 2>&1); then fail "ran with a broken $atlas"; fi
  echo "$err" | grep -q "quillmarsh: $atlas is not well-formed XML" || fail "with a broken $atlas: $err"
done
# Values that are no numbers or out of range are refused, "nan" among them.
for bad in "--scale nan" "--scale inf" "--scale -1" "--scale 0.1" "--frames -3" "--seed x"; do
  # shellcheck disable=SC2086
  if err=$("$exe" --headless $bad "${dirs[@]}" 2>&1); then fail "$bad was accepted"; fi
  echo "$err" | grep -q -- "${bad%% *} needs a number from" || fail "$bad: message was: $err"
done

# A screenshot that cannot be written fails the run: at once when its folder is missing, at the
# end when the disk is full.
if err=$(timeout 20 "$exe" --headless --frames 100000000 --screenshot "$work/missing/shot.png" "${dirs[@]}" 2>&1); then
  fail "a screenshot into a missing folder was accepted"
fi
echo "$err" | grep -q "cannot write the screenshot $work/missing/shot.png" || fail "message was: $err"
if err=$("$exe" --headless --frames 2 --screenshot /dev/full "${dirs[@]}" 2>&1); then
  fail "a screenshot to a full disk reported success"
fi
echo "$err" | grep -q "cannot write /dev/full" || fail "message was: $err"
echo "PASS"
