#!/usr/bin/env bash
# Installs the benchmark's peer, puppeteer-core, into the folder given (a
# folder of the build tree) unless it is there already. It drives Debian's
# chromium-headless-shell, so nothing else is downloaded.
set -euo pipefail
folder=$1
if [[ -f $folder/node_modules/puppeteer-core/package.json ]]; then exit 0; fi
mkdir -p "$folder"
npm install --prefix "$folder" --no-audit --no-fund --loglevel=error puppeteer-core@24 >&2
