#!/usr/bin/env bash
# Builds the Debian package of Quorvane (build/quorvane_VERSION_ARCH.deb) from the Release build,
# its library dependencies found by dpkg-shlibdeps, and checks that apt could install it here.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo=sudo
for p in dpkg-dev file; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq dpkg-dev file
    break
  fi
done
BUILD_DIR=build scripts/dev.sh build
rm -f build/quorvane_*.deb
(cd build && cpack -G DEB >/dev/null)
deb=$(ls build/quorvane_*.deb)
dpkg-deb --field "$deb" Package Version Depends
# Every dependency must be one apt can satisfy on this system; nothing is installed.
$sudo apt-get install --simulate -qq "./$deb" >/dev/null
echo "package: $deb"
