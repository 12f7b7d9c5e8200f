#!/bin/sh
# A second start on the same data folder says so and exits 1; the first keeps running.
set -u
game=$1
dir=$(mktemp -d)
trap 'kill "$first" 2>/dev/null; wait "$first" 2>/dev/null; rm -rf "$dir"' EXIT
export XDG_CONFIG_HOME="$dir/config"
"$game" --data-dir "$dir/data" >/dev/null 2>&1 &
first=$!
for _ in $(seq 100); do
  [ -e "$dir/data/Chartbound.lock" ] && break
  sleep 0.1
done
[ -e "$dir/data/Chartbound.lock" ] || { echo "the first program took no lock"; exit 1; }
out=$("$game" --data-dir "$dir/data" 2>&1)
rc=$?
[ "$rc" -eq 1 ] || { echo "second start exited $rc"; exit 1; }
echo "$out" | grep -qxF "Chartbound is already running with data folder $dir/data" || { echo "unexpected output: $out"; exit 1; }
kill -0 "$first" || { echo "the first program stopped"; exit 1; }
echo "refused as expected"
