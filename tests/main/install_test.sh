#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks that the program lands in one folder with
# everything it opens, appears in the application menu, and works on the user's own copy of the
# database; and that a program run from a build-like folder opens the database beside it. Both
# folders are named in Vietnamese, with a blank, and the programs run without a language set.
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
work=$(mktemp -d)
pid=""
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  chmod -R u+w "$work"
  rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/Phần mềm"
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

folder=$prefix/lib/quavel-orven
for f in QuavelOrven QuavelBookCheck QUAVELIntro.exe KINHDICH.GDB VELMORIAHelp.pdf VELMORIAAbout.pdf quavel-orven.installed; do
  [ -e "$folder/$f" ] || fail "$f is not installed in $folder"
done
[ -x "$folder/QUAVELIntro.exe" ] || fail "the introduction program is not executable"
[ "$(readlink -f "$prefix/bin/quavel-orven")" = "$(readlink -f "$folder/QuavelOrven")" ] || fail "bin/quavel-orven does not start the program"
desktop=$prefix/share/applications/quavel-orven.desktop
grep -qxF "Exec=\"$prefix/bin/quavel-orven\"" "$desktop" || fail "the desktop entry does not start the installed program"
grep -qx "Icon=quavel-orven" "$desktop" || fail "the desktop entry names no icon"
grep -q "^Categories=.*Education" "$desktop" || fail "the desktop entry has no menu category"
[ -s "$prefix/share/icons/hicolor/scalable/apps/quavel-orven.svg" ] || fail "the icon is not installed"
[ ! -w "$folder/KINHDICH.GDB" ] || [ "$(id -u)" = 0 ] || fail "the shipped database is writable"

# Runs a program with its own home until it holds the database file it should open and no other
# (`opened` is what it holds), then ends it as a desktop session does. Every wait is for a condition, with a generous limit: a loaded
# machine is slow, not broken.
wait_until() { # LIMIT_SECONDS COMMAND...: true once COMMAND succeeds, false after the limit
  local limit=$1; shift
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# Whether the program holds FILE open as its only database file, or has ended. On a first start
# the shipped file is open for a moment while the user's copy is made: that is not the state meant.
holds_only() { # FILE
  opened=$(for fd in "/proc/$pid/fd"/*; do readlink "$fd"; done 2>/dev/null | grep 'KINHDICH.GDB$' | sort -u | paste -sd '|' || true)
  [ "$opened" = "$1" ] || ! kill -0 "$pid" 2>/dev/null
}
has_ended() { ! kill -0 "$pid" 2>/dev/null; }
open_database() { # PROGRAM HOME EXPECTED_DATABASE
  local program=$1 home=$2 expected=$3
  mkdir -p "$home"
  env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home" QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
  pid=$!
  opened=""
  wait_until 120 holds_only "$expected" || fail "$program opened '$opened', not '$expected'"
  [ -n "$opened" ] || fail "$program ended before it opened its database"
  [ "$opened" = "$expected" ] || fail "$program opened '$opened', not '$expected', and ended"
  # Asked to stop, as at the end of a desktop session, it ends by itself, at any moment.
  kill -TERM "$pid" 2>/dev/null || true
  if ! wait_until 300 has_ended; then
    kill -KILL "$pid"
    fail "$program did not end on SIGTERM"
  fi
  local status=0
  wait "$pid" 2>/dev/null || status=$?
  pid=""
  [ "$status" = 0 ] || fail "$program ended on SIGTERM with status $status"
}

# Installed: the folder is read-only, the program opens the user's copy, made on first start.
chmod -R a-w "$folder"
shipped_sum=$(sha256sum < "$folder/KINHDICH.GDB")
open_database "$prefix/bin/quavel-orven" "$work/user" "$work/user/data/QUAVEL/ORVEN/KINHDICH.GDB"
[ "$(sha256sum < "$folder/KINHDICH.GDB")" = "$shipped_sum" ] || fail "the shipped database changed"

# A build-like folder (no marker): the program opens the file beside it and copies nothing.
buildlike="$work/Tải về"
mkdir -p "$buildlike"
cp "$build/bin/QuavelOrven" "$build/bin/QuavelBookCheck" "$build/bin/KINHDICH.GDB" "$buildlike/"
open_database "$buildlike/QuavelOrven" "$work/builder" "$buildlike/KINHDICH.GDB"
[ ! -e "$work/builder/data/QUAVEL/ORVEN/KINHDICH.GDB" ] || fail "the build-like program made a copy"
echo "install test passed"
