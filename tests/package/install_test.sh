#!/usr/bin/env bash
# Installs the build into a temporary prefix and packs it as a .deb: both must hold exactly
# the programs (the command line's report program in a folder of its own), the menu entry,
# the icons, the AppStream data and the file type; the menu entry and the AppStream data must
# pass the freedesktop validators; the desktop must take scheme files for the program's type
# and open them with the program.
# usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
id=example.plankora.Plankora

expected=(
  bin/plankora
  bin/plankora-cli
  libexec/plankora/plankora-cli-report
  "share/applications/$id.desktop"
  "share/metainfo/$id.metainfo.xml"
  "share/mime/packages/$id.xml"
  "share/icons/hicolor/scalable/apps/$id.svg"
)
for size in 16 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
printf '%s\n' "${expected[@]}" | sort >"$work/expected"

fail() { echo "FAIL: $*" >&2; exit 1; }

# cmake --install into a temporary prefix
cmake --install "$build" --prefix "$work/prefix" >/dev/null
(cd "$work/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "installed files differ"

# the installed plankora-cli finds the installed report program
example="$(cd "$(dirname "$0")/../../resources/examples" && pwd)/balka.txt"
QT_QPA_PLATFORM=offscreen "$work/prefix/bin/plankora-cli" report "$example" --decimal , \
  --width 100 --height 300 --out "$work/report.docx" >/dev/null || fail "report of the installed tree"
[ -s "$work/report.docx" ] || fail "no report from the installed tree"

# every PNG has the size its folder names (width and height from the PNG header)
for size in 16 24 32 48 64 128 256; do
  png="$work/prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
done

desktop-file-validate "$work/prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo"

# the file type claims the names the program proposes, never every text file
mime="$work/prefix/share/mime"
update-mime-database "$mime"
if grep "application/x-plankora-scheme" "$mime/globs2" | grep -q ':\*\.txt$'; then
  fail "the scheme type claims every .txt file"
fi

# what the desktop answers for a file name, with only this tree and the system's types
# known: the scheme type beats text/plain for the proposed names and their usual spellings,
# ordinary text stays text, and the program is the default for the type
update-desktop-database "$work/prefix/share/applications"
mkdir "$work/config" "$work/names"
desktop_env=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION HOME="$work"
  XDG_DATA_HOME="$work/prefix/share" XDG_DATA_DIRS="$work/prefix/share:/usr/share"
  XDG_CONFIG_HOME="$work/config" XDG_CONFIG_DIRS="$work/config")
scheme_names=("Балка.txt" "Балка упрощенная.txt" "Балка1.txt" "Балка9.txt" "балка.txt"
  "БАЛКА.TXT" "Балка.TXT" "балка упрощенная.txt" "БАЛКА УПРОЩЕННАЯ.txt" "БАЛКА3.txt")
text_names=("notes.txt" "Балкон.txt" "Моя балка.txt" "Балка10.txt")
check_type() { # NAME EXPECTED: xdg-mime and gio agree on the type of a scheme-shaped file
  local file="$work/names/$1" got
  printf '1\r\n0\r\nF\r\n500\r\n1,2\r\n\r\n' >"$file"
  got=$("${desktop_env[@]}" xdg-mime query filetype "$file")
  [ "$got" = "$2" ] || fail "xdg-mime: $1 is $got, not $2"
  got=$("${desktop_env[@]}" gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
  [ "$got" = "$2" ] || fail "gio: $1 is $got, not $2"
}
for name in "${scheme_names[@]}"; do check_type "$name" application/x-plankora-scheme; done
for name in "${text_names[@]}"; do check_type "$name" text/plain; done
default_app=$("${desktop_env[@]}" xdg-mime query default application/x-plankora-scheme)
[ "$default_app" = "$id.desktop" ] || fail "default for the scheme type: '$default_app'"

# the Debian package: same files under /usr, Qt 6 runtime packages and Qt's translations as
# dependencies
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -c "$deb" | tee "$work/listing"
awk '$1 !~ /^d/ {print $6}' "$work/listing" | sed 's|^\./usr/||' | sort >"$work/packed"
diff -u "$work/expected" "$work/packed" || fail "packed files differ"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
needed=(libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n)
if readelf -d "$work/prefix/bin/plankora" | grep -q 'libzip\.so'; then
  needed+=(libzip4)
fi
for package in "${needed[@]}"; do
  grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
echo "install and package: ok"
