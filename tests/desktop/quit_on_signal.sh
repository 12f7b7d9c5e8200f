#!/bin/sh
# SIGTERM and SIGINT end the run as closing the window does: exit status 0, the lock file
# gone, the preferences and the window's place saved. A run that does not quit is ended by
# ctest's timeout.
set -u
game=$1
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$dir"' EXIT
for sig in TERM INT; do
  data="$dir/$sig/data"
  config="$dir/$sig/config"
  # A background job of a script may start with SIGINT ignored, which the game keeps so.
  XDG_CONFIG_HOME="$config" env --default-signal=INT "$game" --data-dir "$data" >"$dir/$sig.out" 2>&1 &
  pid=$!
  for _ in $(seq 100); do
    [ -s "$data/Chartbound.lock" ] && break
    sleep 0.1
  done
  [ -s "$data/Chartbound.lock" ] || { echo "SIG$sig: the program took no lock"; cat "$dir/$sig.out"; exit 1; }
  [ ! -e "$data/preferences.json" ] || { echo "SIG$sig: preferences written before the quit; the check proves nothing"; exit 1; }
  kill -s "$sig" "$pid"
  wait "$pid"
  rc=$?
  pid=
  [ "$rc" -eq 0 ] || { echo "SIG$sig: exited $rc"; cat "$dir/$sig.out"; exit 1; }
  [ ! -e "$data/Chartbound.lock" ] || { echo "SIG$sig: the lock file is still there"; exit 1; }
  [ -s "$data/preferences.json" ] || { echo "SIG$sig: no preferences.json"; exit 1; }
  [ -s "$config/Halfnote/Chartbound.conf" ] || { echo "SIG$sig: the window's place was not saved"; exit 1; }
  grep -q "Quitting on SIG$sig" "$data/Player.log" || { echo "SIG$sig: the log does not say why the run ended"; exit 1; }
done
echo "quit in order on SIGTERM and SIGINT"
