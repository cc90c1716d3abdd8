#!/bin/sh
# The browser Puppeteer starts: Debian's headless shell in a network
# namespace of its own, so it sends no packet anywhere, without background
# networking or component updates. The pipes Puppeteer gives it pass through.
exec /usr/bin/unshare --net -- /usr/lib/chromium/chromium-headless-shell \
  --disable-background-networking --disable-component-update --no-first-run "$@"
