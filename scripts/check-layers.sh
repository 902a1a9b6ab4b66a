#!/usr/bin/env bash
# Fails, naming file and line, on an include that breaks the direction of calls:
#  - a header of a layer above the file's own (the order is VK_LAYERS in the top CMakeLists.txt), or of a folder
#    beside the layers (app/, tests/, tools/, ...) included from a layer;
#  - from tests/<layer>/, anything above that layer, or tests other than tests/support, its own folder and the
#    folders of the layers below (whose fixtures a higher layer's tests may stand on);
#  - a third-party header (SDL, OpenSSL, libcurl, SQLite, cpp-httplib, nlohmann-json) outside platform/, tools/
#    and devserver/. The platform's and the devserver's tests and tests/support (a loopback HTTP server, the
#    pixels of a screenshot) stand in for or look behind the backends, so they may use the libraries too; any
#    test may use cpp-httplib and nlohmann-json to play a server and read what the game sent.
# The tests of a layer may start the local game services (devserver/) in-process.
# app/, bench/, fuzz/ and the other tests may include any layer.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=$(sed -n 's/^set(VK_LAYERS \(.*\))$/\1/p' CMakeLists.txt)
if [ -z "$layers" ]; then
  echo "check-layers: no set(VK_LAYERS ...) line in CMakeLists.txt" >&2
  exit 2
fi

find . \( -path ./.git -o -path './build*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \) -print0 \
  | xargs -0 awk -v layers="$layers" '
    BEGIN {
      n = split(layers, list, " ")
      for (i = 1; i <= n; ++i) rank[list[i]] = i
      split("app assets bench config devserver fuzz tests tools", besides, " ")
      for (i in besides) beside[besides[i]] = 1
      thirdParty = "^(SDL2?/|SDL[A-Za-z0-9_]*\\.h$|openssl/|curl/|sqlite3|httplib\\.h$|nlohmann/)"
      testPeers = "^(httplib\\.h$|nlohmann/)"
      bad = 0
    }
    FNR == 1 {
      file = FILENAME
      sub(/^\.\//, "", file)
      split(file, part, "/")
      top = part[1]
      level = 0        # 0: may include any layer
      testFolder = ""  # tests/<layer>/: its own folder
      if (top in rank) {
        level = rank[top]
      } else if (top == "tests" && (part[2] in rank)) {
        level = rank[part[2]]
        testFolder = "tests/" part[2] "/"
      }
      mayUseLibraries = top == "platform" || top == "tools" || top == "devserver" \
        || file ~ /^tests\/(platform|devserver|support)\//
    }
    /^[ \t]*#[ \t]*include[ \t]*[<"]/ {
      header = $0
      sub(/^[ \t]*#[ \t]*include[ \t]*[<"]/, "", header)
      sub(/[>"].*$/, "", header)
      split(header, hpart, "/")
      folder = hpart[1]
      why = ""
      if (header ~ thirdParty) {
        if (!mayUseLibraries && !(top == "tests" && header ~ testPeers)) why = "third-party header outside platform/"
      } else if (level > 0 && (folder in rank) && rank[folder] > level) {
        why = "layer " folder " is above " list[level]
      } else if (level > 0 && top != "tests" && (folder in beside) && index(header, "/") > 0) {
        why = list[level] " is a layer and may not include " folder "/"
      } else if (testFolder != "" && folder == "tests" && header !~ /^tests\/support\// \
                 && !((hpart[2] in rank) && rank[hpart[2]] <= level)) {
        why = "the tests of " list[level] " may include only their own folder, those of lower layers and tests/support"
      } else if (testFolder != "" && (folder in beside) && folder != "tests" && folder != "devserver" \
                 && index(header, "/") > 0) {
        why = "the tests of " list[level] " may not include " folder "/"
      }
      if (why != "") {
        line = $0
        sub(/^[ \t]+/, "", line)
        printf "%s:%d: %s: %s\n", file, FNR, line, why
        ++bad
      }
    }
    END {
      if (bad > 0) {
        printf "check-layers: %d include(s) break the layering\n", bad
        exit 1
      }
    }' || exit 1
