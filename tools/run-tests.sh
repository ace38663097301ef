#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs the whole test suite.
# Usage: tools/run-tests.sh [release|sanitize]   (default: release)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}
bash tools/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
