#!/usr/bin/env bash
# Plays the real window with a real pointer; run it under an X server. Each step is repeated until the game shows
# that it has happened, so a slow machine only makes it take longer.
# usage: real_window.sh GAME DATA_DIR WIDTH HEIGHT "X Y" (of the sandbox card) "X Y" (a tab) "X Y" (an item on it)
set -eu
game=$1 data=$2 width=$3 height=$4 card=$5 tab=$6 item=$7
log=$data/game.log

# The desktop bus and the graphics driver keep memory until the end, which the leak check would count.
export ASAN_OPTIONS=detect_leaks=0
env -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --verbose --data-dir "$data" >"$log" 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

repeat_until() {
    local text=$1 file=$2
    shift 2
    for _ in $(seq 150); do
        "$@"
        sleep 0.4
        grep -qs "$text" "$file" && return
        kill -0 $pid || break
    done
    echo "The game never showed \"$text\"." && cat "$log" && exit 1
}

point() { xdotool mousemove --window "$window" $1; }
click() { point "$1" && xdotool click 1; }
choose_item() { click "$tab" && sleep 0.2 && click "$item"; }
second_finger() { point "$card" && xdotool mousedown 1 sleep 0.3 mousedown 3 mouseup 3 mouseup 1; }
# A repeated click may have deselected the item again.
spawn() { click "$card" && sleep 1 && { grep -qs object_spawned "$data/analytics-first.jsonl" || click "$item"; }; }

# A resize that arrives while the window is still being set up can be lost, so the first frames are awaited.
repeat_until "Fetching data" "$log" true
window=$(timeout 60 xdotool search --sync --onlyvisible --name Tumbleyard)
xdotool windowmove "$window" 0 0 windowsize --sync "$window" "$width" "$height"

repeat_until "No inventory is opened" "$log" click "$card"
repeat_until "Touch 2 started" "$log" second_finger
repeat_until "inventory item crate" "$log" choose_item
repeat_until object_spawned "$data/analytics-first.jsonl" spawn

kill -TERM $pid
wait $pid || { cat "$log" && exit 1; }
