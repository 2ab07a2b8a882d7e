#!/usr/bin/env bash
# Films content/video/trailer.ogv in the real game: three short takes, five seconds in all, cut so that they loop.
# Needs ffmpeg, and a build of playtest (by default the release one).
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/../.."
playtest=${1:-build/release/bin/playtest}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
filmed=0

# take FRAMES SECONDS_APART SIDE:LEFT:TOP COMMAND...
# Plays the commands and then films that square of a 1280x720 screen. Less than 0.05 s apart is slow motion.
take() {
    local frames=$1 apart=$2 square=$3
    shift 3
    {
        printf '%s\n' 'wait 0.3' "$@"
        for frame in $(seq "$frames"); do printf 'wait %s\nshot %s/shot%d.png\n' "$apart" "$work" "$frame"; done
    } >"$work/script"
    "$playtest" --seed 1 "$work/script"
    ffmpeg -loglevel error -i "$work/shot%d.png" -vf "crop=${square%%:*}:$square,scale=120:120:flags=area" \
        -start_number $filmed "$work/frame%d.png"
    rm "$work"/shot*.png
    filmed=$((filmed + frames))
}

# The first visit to the sandbox shows the plain grid, a later one a picture.
sandbox=('press Sandbox' 'wait 0.3' 'press GoHome' 'wait 0.3' 'press Sandbox' 'wait 0.3')

take 30 0.0167 330:475:190 "${sandbox[@]}" 'pick soldier' 'tap -0.9 1' 'pick human' 'tap 0.9 1' \
    'pick dynamite' 'tap 0 0.4' 'wait 2.8'
take 37 0.0333 260:520:260 "${sandbox[@]}" 'pick dummy' 'tap 0.5 1' 'pick brawler' 'tap -0.6 1' 'wait 0.6' \
    'tap -0.6 1.2' 'press ToggleActivate' 'wait 0.1'
take 33 0.0333 340:690:320 'press Slingshot' 'wait 1' 'down 0 -21 5.1' 'move 0 -24.8 3.8 0.3' 'up 0' 'wait 0.6'

ffmpeg -loglevel error -y -framerate 20 -i "$work/frame%d.png" -pix_fmt yuv444p -c:v libtheora -q:v 9 content/video/trailer.ogv
