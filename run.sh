#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game, with the local game services beside it:
# they run on a free loopback port with their database in the game's data folder, the game's service addresses
# (the raid's among them), its chat-webhook report address and its first time server point at them for this run,
# and they stop when the game ends. The reports they kept: curl http://127.0.0.1:<port>/webhook/MacroUsers
#   ./run.sh [game options]   e.g. ./run.sh --headless --seconds 5
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
vk_install_deps

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVK_TESTS=OFF -DVK_BENCH=OFF > /dev/null
cmake --build "$build" --parallel "$(vk_jobs)" --target valorkeep valorkeep-services

args=("$@")
if [ ${#args[@]} -eq 0 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running headless for 60 seconds."
  args=(--headless --seconds 60)
fi

# The data folder the game will use: its --data-dir, else its default.
data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/valorkeep"
for ((i = 0; i < ${#args[@]}; i++)); do
  if [ "${args[$i]}" = "--data-dir" ] && [ $((i + 1)) -lt ${#args[@]} ]; then
    data_dir="${args[$((i + 1))]}"
  fi
done
mkdir -p "$data_dir"

# The services print their HTTP and SNTP ports on their first two lines.
out="$(mktemp -u)"
mkfifo "$out"
"$build/valorkeep-services" --port 0 --db "$data_dir/services.db" --coupons devserver/coupons.json \
  --raid devserver/raid.json > "$out" &
services=$!
trap 'kill "$services" 2> /dev/null; wait "$services" 2> /dev/null; rm -f "$out"' EXIT
exec 3< "$out"
read -r http_line <&3
read -r sntp_line <&3
exec 3<&-
http_port="${http_line##*:}"
sntp_port="${sntp_line##*:}"
case "$http_line$sntp_line" in
  "listening on 127.0.0.1:"*"sntp on 127.0.0.1:"*) ;;
  *) echo "The local game services did not start" >&2; exit 1 ;;
esac

# The local time server first, then the public ones of the settings.
public_servers="$(sed -n '/"servers": \[/,/\]/p' config/settings.json | grep -o '"[^"]*"' | grep -v '"servers"' | paste -sd, -)"
time_servers="[\"127.0.0.1:$sntp_port\"${public_servers:+,$public_servers}]"

"$build/valorkeep" \
  --set "services.game=http://127.0.0.1:$http_port" \
  --set "services.cloud=http://127.0.0.1:$http_port" \
  --set "services.feedback=http://127.0.0.1:$http_port" \
  --set "services.ranking=http://127.0.0.1:$http_port" \
  --set "services.raid=http://127.0.0.1:$http_port" \
  --set "services.raidDevelop=http://127.0.0.1:$http_port" \
  --set "webhook.voc=http://127.0.0.1:$http_port/webhook/VOC" \
  --set "webhook.log=http://127.0.0.1:$http_port/webhook/Log" \
  --set "webhook.macroUsers=http://127.0.0.1:$http_port/webhook/MacroUsers" \
  --set "time.servers=$time_servers" \
  "${args[@]}"
