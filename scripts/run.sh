#!/usr/bin/env bash
# Installs what is missing, builds, prepares the reference folder and the demo
# company, and starts the program on the demo company.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Aucun écran n'est disponible (DISPLAY vide) : le programme est construit dans build/bin mais ne peut pas s'afficher ici." >&2
  exit 1
fi
exec build/bin/talvero
