#!/usr/bin/env bash
# Plays the README's first command as a new player would, from a fresh clone of the committed tree: `./run.sh` has
# to build everything the game reads before it starts. Fails when the game does not reach the town, or on any log
# line of a missing asset: an atlas that cannot be read, a sprite an atlas lacks (drawn as a magenta check), a
# skeleton, a sound clip, a table or a text key that is not there. Leaves the last frame in build/fresh-clone.png.
# The clone lies under build/, and ccache's base folder covers both it and this tree, so its build takes what the
# other builds of the same sources compiled.
set -euo pipefail
cd "$(dirname "$0")/.."

clone=build/fresh-clone
shot="$PWD/build/fresh-clone.png"
rm -rf "$clone" "$shot"
git clone -q . "$clone"
export CCACHE_BASEDIR="$PWD"

data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
# The title, then the story's pages, then a few seconds of the town.
script="$data/first_look.txt"
printf '330 tap 700 380\n540 tap 700 380\n740 tap 700 380\n940 tap 700 380\n' > "$script"
if ! "$clone/run.sh" --headless --seconds 30 --data-dir "$data" --script "$script" --screenshot "$shot" \
  > "$data/run.txt" 2>&1; then
  echo "The fresh clone's ./run.sh failed:"; tail -n 40 "$data/run.txt"; exit 1
fi

log="$data/valorkeep.log"
missing='Atlas [^ ]+ cannot be read|Missing sprite |No skeleton |The sound clip .* (is missing|cannot be played)|Unknown Text Key|Could not load |The game data could not be loaded'
if grep -Eq "$missing" "$log"; then
  echo "The fresh clone's game lacks assets:"; grep -E "$missing" "$log" | sort -u -k3 | head -n 40; exit 1
fi
if ! grep -q "Loaded scene MainScene" "$log" || [ ! -s "$shot" ]; then
  echo "The fresh clone's game did not reach the town:"; tail -n 40 "$log"; exit 1
fi
echo "Fresh clone: ./run.sh built and played with every asset in place; last frame in build/fresh-clone.png."
