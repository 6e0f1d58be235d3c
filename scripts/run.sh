#!/usr/bin/env bash
# Installs what is missing, builds and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build"
if [ -x "$root/build/src/app/plankora" ]; then
  exec "$root/build/src/app/plankora" "$@"
fi
# Until the window exists: solve the shipped example scheme from the command line.
exec "$root/build/src/plankora-cli" solve "$root/resources/examples/balka.txt" --decimal , --E 11200 --I 22500
