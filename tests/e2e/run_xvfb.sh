#!/usr/bin/env bash
# Runs the end-to-end suite in its own Xvfb on a free display, on Qt's X11 platform.
# Usage: run_xvfb.sh E2E_TESTS ARTIFACT_DIR [gtest arguments...]
set -euo pipefail
tests=$1
artifacts=$2
shift 2
mkdir -p "$artifacts"
# shellcheck source=../support/xvfb_session.sh
source "$(dirname "$0")/../support/xvfb_session.sh"
report_failed_commands
cleanup() {
  stop_xvfb
}
trap cleanup EXIT
start_xvfb

QT_QPA_PLATFORM=xcb OHMBOX_E2E_ARTIFACTS=$artifacts "$tests" "$@"
echo "screenshots: $artifacts"
