#!/usr/bin/env bash
# The demo executable's command line: help, the summary of a headless run with the project's
# server started in the process, and a clear message with a non-zero status for bad input.
set -u
exe="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
dirs=(--user-dir "$work/home" --cache-dir "$work/cache" --storage-dir "$work/storage")

help=$("$exe" --help) || fail "--help failed"
for flag in --help --headless --frames --script --screenshot --os --device --internal-ui --server --no-intro \
            --app-dir --storage-dir --cache-dir --user-dir; do
  echo "$help" | grep -q -- "^  $flag" || fail "--help does not list $flag"
done

printf '100 tap 10 10\n200 key Return\n' > "$work/good.script"
printf '100 tap 10 10\n\n# a note\n300 tap 10\n' > "$work/bad.script"

# status, what standard error says, then the arguments.
cases=(
  "1|unknown option --bogus|--bogus"
  "1|--frames needs a value|--frames"
  "1|--frames needs a whole number not below 0, not \"many\"|--frames many"
  "1|--os needs windows, android or ios, not \"beos\"|--os beos"
  "1|--device is for headless runs (add --headless)|--device 480x800"
  "1|--server needs an https:// origin such as https://127.0.0.1:8443, not \"http://127.0.0.1:8443\"|--headless --server http://127.0.0.1:8443"
  "1|--server needs an https:// origin such as https://127.0.0.1:8443, not \"https://127.0.0.1:8443/site\"|--headless --server https://127.0.0.1:8443/site"
  "1|script line 4: y must be a number not below 0, not \"\"|--headless --script $work/bad.script"
  "1|cannot read the script $work/none.script|--headless --script $work/none.script"
  "2|the server https://127.0.0.1:1 cannot be reached|--headless --frames 30 --no-intro --server https://127.0.0.1:1"
)
for c in "${cases[@]}"; do
  IFS='|' read -r status message args <<< "$c"
  # shellcheck disable=SC2086
  "$exe" "${dirs[@]}" $args > "$work/out" 2> "$work/err"
  got=$?
  [ "$got" = "$status" ] || fail "$args: status $got, not $status: $(cat "$work/err")"
  grep -qF -- "$message" "$work/err" || fail "$args: standard error was: $(cat "$work/err")"
done
grep -q ' server=unreachable ' "$work/out" || fail "no unreachable server in the summary: $(cat "$work/out")"

# The project's server, started by the demo, answers; the script runs to its end.
out=$("$exe" --headless --frames 30 --no-intro --script "$work/good.script" "${dirs[@]}") || fail "headless run failed"
echo "$out" | grep -Eq '^frames=30 .* server=reached script=done$' || fail "summary was: $out"

# No frame at all: the UI library has not answered yet, and the summary says nothing started.
out=$("$exe" --headless --no-intro --frames 0 "${dirs[@]}") || fail "a run of no frames failed: $out"
echo "$out" | grep -Eq '^frames=0 messages=0 .* gpu=off layer=0 server=' || fail "the summary of no frames was: $out"

# The tour that ./demo plays without a display reaches every service and answers every alert.
tour="$(cd "$(dirname "$0")/../.." && pwd)/apps/kavelin-demo/scripts/tour.script"
fresh=(--user-dir "$work/tour/home" --cache-dir "$work/tour/cache" --storage-dir "$work/tour/storage")
out=$("$exe" --headless --no-intro --frames 720 --script "$tour" "${fresh[@]}") || fail "the tour failed: $out"
expected='^frames=720 messages=1 questions=1 answer=no textBoxes=1 tutorials=1 tutorialsClosed=1 name=Ada checks=1 checked=newer applies=1 applied=done browsers=1 browsersClosed=1 loadings=1 consoles=1 console=on deviceState=on gpu=on layer=11 server=reached script=done$'
echo "$out" | grep -Eq "$expected" || fail "the tour's summary was: $out"

# A touch phone's screen is filled by the stage: the screenshot is 480 by 800 (its PNG header).
"$exe" --headless --no-intro --frames 2 --device 480x800 --screenshot "$work/phone.png" "${dirs[@]}" > /dev/null ||
  fail "the phone run failed"
size=$(od -An -tx1 -j16 -N8 "$work/phone.png" | tr -d ' \n')
[ "$size" = "000001e000000320" ] || fail "the phone's picture is not 480 by 800: $size"
echo "ok"
