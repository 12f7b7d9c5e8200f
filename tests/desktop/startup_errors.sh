#!/bin/sh
# Start-up problems with the data folder: each says what it is and has its own exit status;
# a half-written lock left by a dead run is taken over, not taken for a running game.
set -u
game=$1
dir=$(mktemp -d)
trap 'chmod -R u+w "$dir" 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME="$dir/config"

# An empty lock file, as a crash while writing it leaves: the game starts and says so.
mkdir -p "$dir/empty"
: >"$dir/empty/Chartbound.lock"
touch -d '1 minute ago' "$dir/empty/Chartbound.lock"
out=$("$game" --data-dir "$dir/empty" --screenshot "$dir/shot.png" 2>&1)
rc=$?
[ "$rc" -eq 0 ] || { echo "with an empty lock file: exited $rc: $out"; exit 1; }
taken="Took over the lock of data folder $dir/empty: its lock file was empty or unreadable"
echo "$out" | grep -qF "$taken" || { echo "with an empty lock file, stderr lacks the warning: $out"; exit 1; }
grep -qF "$taken" "$dir/empty/Player.log" || { echo "with an empty lock file, the log lacks the warning"; exit 1; }
[ ! -e "$dir/empty/Chartbound.lock" ] || { echo "the lock was not released"; exit 1; }

# A data folder that cannot be made: under a file.
: >"$dir/file"
out=$("$game" --data-dir "$dir/file/data" --screenshot "$dir/shot.png" 2>&1)
rc=$?
[ "$rc" -eq 5 ] || { echo "under a file: exited $rc: $out"; exit 1; }
echo "$out" | grep -qF "Chartbound cannot create its data folder $dir/file/data" || { echo "under a file: $out"; exit 1; }

# A read-only data folder (root writes into one anyway; the unit tests cover it through a hook).
if [ "$(id -u)" -ne 0 ]; then
  mkdir -p "$dir/readonly"
  chmod a-w "$dir/readonly"
  out=$("$game" --data-dir "$dir/readonly" --screenshot "$dir/shot.png" 2>&1)
  rc=$?
  [ "$rc" -eq 2 ] || { echo "read-only: exited $rc: $out"; exit 1; }
  echo "$out" | grep -qF "Chartbound cannot write to its data folder $dir/readonly" || { echo "read-only: $out"; exit 1; }
fi
echo "start-up errors told apart"
