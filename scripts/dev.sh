#!/usr/bin/env bash
# Sets up a Debian 12 machine for Quorvane, builds it, then runs the application or the tests.
#   scripts/dev.sh run [ARGS...]   build in Release and start Quorvane
#   scripts/dev.sh test            build in Release and run the whole test suite
#   scripts/dev.sh build           only set up and build
# QV_JOBS sets the number of build and test jobs (default: nproc).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"

packages=(g++ cmake ninja-build bison qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-tools-dev-tools
          libgl-dev zlib1g-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
          fonts-liberation2 poppler-utils desktop-file-utils
          libxml2-utils)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  local dir=${BUILD_DIR:-build}
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$dir" --parallel "${QV_JOBS:-$(nproc)}"
}

cmd=${1:-run}
shift || true
install_missing
case "$cmd" in
  build) build ;;
  run)
    build
    dir=${BUILD_DIR:-build}
    if [ -x "$dir/src/app/quorvane" ]; then exec "$dir/src/app/quorvane" "$@"; fi
    exec "$dir/src/cli/quorvane-cli" --help ;;
  test)
    build
    cd "${BUILD_DIR:-build}"
    ctest --output-on-failure --parallel "${QV_JOBS:-$(nproc)}" ;;
  *) echo "usage: scripts/dev.sh run|test|build" >&2; exit 2 ;;
esac
