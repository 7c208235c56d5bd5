#!/usr/bin/env bash
# Prepares a working folder for Vexmora: the five folders it expects and the
# pictures it shows, rendered from the Graphviz sources in assets/.
# Usage: prepare_workspace.sh <folder>
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
work=${1:?usage: prepare_workspace.sh <folder>}

mkdir -p "$work"/{Database,Files,Reports,Images,Ontologies}
for kind in Images Ontologies; do
  for source in "$root"/assets/"$kind"/*.dot; do
    [ -e "$source" ] || continue
    target="$work/$kind/$(basename "${source%.dot}").png"
    if [ ! -e "$target" ] || [ "$source" -nt "$target" ]; then
      dot -Tpng -Gdpi=96 "$source" -o "$target"
    fi
  done
done
echo "workspace: $work is ready (Database, Files, Reports, Images, Ontologies)"
