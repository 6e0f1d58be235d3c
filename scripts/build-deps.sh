#!/usr/bin/env bash
# Builds the libraries the core needs and Debian has no package of for a cross target:
#   scripts/build-deps.sh mingw|wasm PREFIX
# zlib (WebAssembly only: MinGW's comes from libz-mingw-w64-dev), libzip and GoogleTest, all
# static, installed under PREFIX. libzip and zlib come from Debian's own source packages,
# fetched through a private apt configuration (the system's apt lists stay untouched);
# GoogleTest from /usr/src/googletest. nlohmann-json, header-only, is Debian's own
# (nlohmann-json3-dev), linked into PREFIX so that the cross build finds it there and nothing
# else of /usr/include. A finished prefix is kept: a second run only checks it.
set -euo pipefail
platform="$1"
prefix="$(mkdir -p "$2" && cd "$2" && pwd)"
work="$prefix/.work"
stamp="$prefix/.complete"
# The package files compute the include folder from their own place: PREFIX/include.
mkdir -p "$prefix/include" "$prefix/share/cmake"
ln -sfn /usr/include/nlohmann "$prefix/include/nlohmann"
ln -sfn /usr/share/cmake/nlohmann_json "$prefix/share/cmake/nlohmann_json"
if [ -f "$stamp" ]; then
  exit 0
fi
root="$(cd "$(dirname "$0")/.." && pwd)"
mirror="${PLANKORA_DEBIAN_MIRROR:-http://deb.debian.org/debian}"
mkdir -p "$work"

case "$platform" in
  mingw)
    configure=(cmake -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake")
    zlib_options=(-DZLIB_INCLUDE_DIR=/usr/x86_64-w64-mingw32/include
                  -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a) ;;
  wasm)
    configure=(emcmake cmake)
    zlib_options=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
    # CMake's type size checks misread WebAssembly objects: the sizes of wasm32 given here.
    for size in INT8_T:1 UINT8_T:1 INT16_T:2 UINT16_T:2 INT32_T:4 UINT32_T:4 INT64_T:8 \
                UINT64_T:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
      zlib_options+=(-DHAVE_${size%:*}_LIBZIP=TRUE -D${size%:*}_LIBZIP=${size#*:})
    done
    zlib_options+=(-DHAVE_SIZEOF_OFF_T=TRUE -DSIZEOF_OFF_T=8 -DHAVE_SIZEOF_SIZE_T=TRUE
                   -DSIZEOF_SIZE_T=4) ;;
  *)
    echo "usage: $0 mingw|wasm PREFIX" >&2
    exit 2 ;;
esac
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)

# Unpacks Debian's source package $1 into $work/src-$1 (once) and prints its folder.
debian_source() {
  local package="$1" apt_dir="$work/apt"
  if [ ! -d "$work/src-$package" ]; then
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$work/src-$package"
    cat >"$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror bookworm-updates main
LIST
    local apt_options=(-o Dir::Etc::sourcelist="$apt_dir/sources.list" -o Dir::Etc::sourceparts=-
                       -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
                       -o APT::Sandbox::User="$(id -un)" -qq)
    [ -f "$apt_dir/lists/.updated" ] || { apt-get "${apt_options[@]}" update && touch "$apt_dir/lists/.updated"; }
    (cd "$work/src-$package" && apt-get "${apt_options[@]}" source "$package" >/dev/null)
  fi
  find "$work/src-$package" -mindepth 1 -maxdepth 1 -type d -name "$package*" | head -n 1
}

if [ "$platform" = wasm ] && [ ! -f "$prefix/lib/libz.a" ]; then
  zlib_src="$(debian_source zlib)"
  rm -rf "$work/zlib" && cp -r "$zlib_src" "$work/zlib"
  (cd "$work/zlib" && emconfigure ./configure --static --prefix="$prefix" >/dev/null &&
     emmake make -j2 libz.a >/dev/null && emmake make install >/dev/null)
fi

libzip_src="$(debian_source libzip)"
"${configure[@]}" -S "$libzip_src" -B "$work/libzip" "${common[@]}" "${zlib_options[@]}" \
  -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_COMMONCRYPTO=OFF \
  -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF \
  -DBUILD_DOC=OFF >/dev/null
cmake --build "$work/libzip" --target install >/dev/null

"${configure[@]}" -S /usr/src/googletest -B "$work/googletest" "${common[@]}" \
  -DBUILD_GMOCK=OFF -Dgtest_disable_pthreads=ON >/dev/null
cmake --build "$work/googletest" --target install >/dev/null

rm -rf "$work/libzip" "$work/googletest" "$work/zlib"
touch "$stamp"
