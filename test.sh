#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through ctest; then builds the
# engine tests again with AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQO_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel "$jobs"
(cd build && ctest --output-on-failure --parallel "$jobs")

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQO_SANITIZE=ON -DQO_BUILD_TESTS=ON >/dev/null
cmake --build build-asan --parallel "$jobs" --target engine_tests
(cd build-asan && ctest --output-on-failure --parallel "$jobs" -L '^engine_tests$')
