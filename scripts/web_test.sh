#!/usr/bin/env bash
# The browser test: builds the web version, installs the pinned playwright-core from
# tests/web/package-lock.json and plays the page by touch in Debian's Chromium, emulating a
# phone. Screenshots go to docs/screenshots/phone_*.png; the figures measured are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web.sh --build-only >/dev/null
scripts/install_deps.sh chromium nodejs npm
(cd tests/web && npm ci --no-audit --no-fund --silent)
node build/web-cmake/taveru_web_checks.js
node tests/web/storage_text_check.mjs
node tests/web/picture_budget_check.mjs
python3 tests/web/page_protocol_check.py
python3 tests/web/picture_sheets_check.py
python3 tests/web/page_bundle_check.py
node tests/web/phone_test.mjs build/web
