#!/usr/bin/env bash
# Films content/video/trailer.ogv in the real game. Needs ffmpeg, and a build of playtest (by default the release one).
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

{
    printf '%s\n' 'wait 0.5' 'press demolition' 'wait 0.5' 'press PlayEvent' 'wait 1' \
        'pick dynamite' 'tap -2.9 0.4' 'wait 0.5' 'tap -2.9 0.3' 'press ToggleActivate' 'wait 0.6'
    for frame in $(seq -w 1 100); do printf 'wait 0.05\nshot %s/%s.png\n' "$frames" "$frame"; done
} >"$frames/script"
"${1:-build/release/bin/playtest}" "$frames/script"
ffmpeg -loglevel error -y -framerate 20 -i "$frames/%03d.png" -vf 'crop=420:420:400:100,scale=120:120:flags=area' \
    -pix_fmt yuv444p -c:v libtheora -q:v 9 content/video/trailer.ogv
