#!/usr/bin/env bash
# Installs everything the tests need (Debian packages, npm packages from the lockfile), builds, and runs
# every test tier through CTest. Safe to run again: it installs only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
[ "$(id -u)" = 0 ] || SUDO=sudo

need=()
have_pkg() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "ok installed"; }
for p in cmake g++ make esbuild libgtest-dev mount chromium mingw-w64 wine64 wine desktop-file-utils poppler-utils libxml2-utils unzip; do
  have_pkg "$p" || need+=("$p")
done
# Firefox and WebKit tiers: the browsers, WebKit's driver, and a virtual display for MiniBrowser.
for p in firefox-esr webkit2gtk-driver xvfb xauth; do
  have_pkg "$p" || need+=("$p")
done
# Packaging: quentor.msi (wixl), the Debian package (dpkg-shlibdeps, lintian) and its dependency.
for p in wixl dpkg-dev lintian xdg-utils; do
  have_pkg "$p" || need+=("$p")
done
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  echo "Installing: ${need[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${need[@]}"
fi

# puppeteer-core drives the system's Firefox: nothing may be downloaded.
export PUPPETEER_SKIP_DOWNLOAD=1
npm ci --no-audit --no-fund --loglevel=error

BUILD=${BUILD_DIR:-build}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUENTOR_TESTS=ON
cmake --build "$BUILD" -j"$(nproc)"
cd "$BUILD"
ctest --output-on-failure -j"${CTEST_JOBS:-2}" --timeout 900
