#!/usr/bin/env bash
# Tries the program in the given folder from outside, on a 540x960 X display.
set -euo pipefail

folder=$1
program=$folder/aurelith
work=$(mktemp -d)
app=
trap '[[ -z $app ]] || kill "$app" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAILED: $1" >&2
  tail -n 20 "$work/log" >&2 || true
  exit 1
}

# refuses WHAT STATUS COMMAND...: ends with that status and one line of explanation.
refuses() {
  local what=$1 expected=$2 status=0
  shift 2
  timeout 60 "$@" 2>"$work/log" || status=$?
  ((status == expected)) || fail "$what gave the status $status"
  [[ $(grep -c '^aurelith: ' "$work/log") == 1 ]] || fail "$what was not explained in one line"
  echo "ok: $what is refused"
}

# within SECONDS COMMAND...: repeats the command until it succeeds.
within() {
  local limit=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < limit)) || return 1
    sleep 0.3
  done
}

logged() { grep -q "$1" "$work/log"; }
tap() { xdotool mousemove "$1" "$2" click 1; }
tap_starts_intro() { tap 270 850 && logged 'Playing Clip.*Tevix'; }

# Land is what is not blue: nothing else in the middle of the Earth view has as much red or green.
land_is_drawn() {
  local share
  share=$(xwd -root -silent | convert xwd:- -crop 140x140+200+410 \
    -fx 'max(r, g) > 0.2 && max(r, g) > 1.15 * b' -format '%[fx:int(100 * mean)]' info:)
  ((share >= 15))
}

has_ended() { ! kill -0 "$app" 2>/dev/null; }
back_key_quits() { xdotool key Escape && has_ended; }

"$program" --version | grep -q '^Aurelith [0-9]' || fail "--version"
"$program" --help | grep -q StorageBucketUrl || fail "--help"
refuses "an unknown option" 2 "$program" --loud
refuses "a bad window size" 2 "$program" --window 540
refuses "an unknown setting" 2 "$program" --set Colour=red
refuses "an impossible data folder" 1 "$program" --data-dir /dev/null/data
refuses "a missing display" 1 env -u DISPLAY -u WAYLAND_DISPLAY "$program" --data-dir "$work/data"
refuses "a display without OpenGL ES 3" 1 env MESA_GLES_VERSION_OVERRIDE=2.0 "$program" \
  --window 540x960 --data-dir "$work/data"
mkdir "$work/bare"
cp "$program" "$work/bare/"
refuses "a program without assets" 1 "$work/bare/aurelith" --data-dir "$work/data"
cp -rs "$(realpath "$folder/assets")" "$work/bare/"
rm "$work/bare/assets/shaders/globe.frag"
refuses "a program with incomplete assets" 1 "$work/bare/aurelith" --data-dir "$work/data"

"$program" --window 540x960 --data-dir "$work/data" 2>"$work/log" &
app=$!
within 60 logged 'Pro :' || fail "the intro did not start"
! land_is_drawn || fail "the Earth shows before the tap"
within 60 tap_starts_intro || fail "the intro took no tap"
within 90 logged 'Playing Clip.*Tutorial_firstStartUp' || fail "the intro did not hand over"
within 10 land_is_drawn || fail "the Earth is not drawn"
echo "ok: a tap leads through the intro to the Earth"

within 30 back_key_quits || fail "the back key did not lead out"
wait "$app" || fail "the program ended with the status $?"
app=
! logged '^Exception' || fail "an exception was logged"
grep -q LastLoginTime "$work/data/settings.json" || fail "the settings were not saved"
echo "ok: the back key opens the settings and then quits"
