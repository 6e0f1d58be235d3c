#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those that are missing,
# then the browser smoke test's npm packages (tests/platforms/browser) unless they are there.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libzip-dev nlohmann-json3-dev
  fonts-dejavu-core fonts-liberation2
  clang libclang-rt-dev clang-format clang-tidy
  qt6-translations-l10n
  dpkg-dev desktop-file-utils appstream shared-mime-info
  # the package test asks the desktop what type a scheme file has and which program opens it
  xdg-utils libfile-mimeinfo-perl libglib2.0-bin
  libreoffice-writer-nogui poppler-utils
  # TeX fonts that draw glyphs at the code points of control characters (other packages pull
  # them in too): the report tests must run with them present, so that a control character
  # reaching a document shows as a failure here.
  fonts-lyx
  # Every locale of the C library, compiled: the command line takes the user's decimal
  # separator from it, and its tests run it under Russian, English, German, Swiss, Arabic
  # and Persian locales.
  locales-all
  # the core for Windows (run under wine) and for WebAssembly (run in node): the compilers,
  # MinGW's zlib, GoogleTest's sources, and dpkg-dev to unpack Debian's libzip and zlib sources
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev wine wine64 emscripten googletest
  # the browser the WebAssembly core's smoke test runs in (/usr/bin/chromium)
  chromium
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# npm comes with some Node.js packages of other sources; Debian's own only where it is missing.
if ! command -v npm >/dev/null; then
  missing+=(npm)
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo_cmd=(sudo)
  fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# playwright-core at the version of package-lock.json, into the folder's node_modules (ignored
# by git); it drives the system's chromium and downloads no browser of its own.
browser="$root/tests/platforms/browser"
version_of() { node -p "try { require('$1').version } catch { '' }"; }
if [ "$(version_of "$browser/node_modules/playwright-core/package.json")" != \
     "$(node -p "require('$browser/package-lock.json').packages['node_modules/playwright-core'].version")" ]; then
  (cd "$browser" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts)
fi
