#!/usr/bin/env bash
# Regenerates the picture of a structure that the viewer's page shows,
# docs/struct-5-9-16.svg, from the default build's viewer and the default
# colour list. The identifiers and the shape follow the list; codes and
# dates are new each time.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/lib.sh
ensure_packages dot graphviz || { echo "the picture needs Graphviz's dot"; exit 1; }
configure_and_build default >/dev/null
root=$PWD
picture=$root/docs/struct-5-9-16.svg
(cd build/default/bin && ./brindle struct 5 9 16 --format dot --colors "$root/data/Colors.txt") | dot -Tsvg >"$picture.new"
mv "$picture.new" "$picture"
echo "wrote $picture"
