#!/usr/bin/env bash
# Installs a build folder into a scratch prefix, checks the installed tree and
# starts the installed programs by bare name from an unrelated working
# directory, as a desktop launcher does.
# usage: install_test.sh BUILD_DIR SOURCE_DIR app|cli
set -euo pipefail
build=$1
source_dir=$2
with_app=$3
id=io.github.fiefdom.Fiefdom

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"${CMAKE_COMMAND:-cmake}" --install "$build" --prefix "$scratch/prefix" >/dev/null
# The programs see their real path, with any symbolic link in TMPDIR resolved.
prefix=$(cd "$scratch/prefix" && pwd -P)
content=$prefix/share/fiefdom

expected=(bin/fiefdom-cli)
for f in "$source_dir"/data/json/*.json; do expected+=("share/fiefdom/data/json/$(basename "$f")"); done
if [[ $with_app == app ]]; then
  expected+=(bin/fiefdom share/fiefdom/assets/style.qss "share/applications/$id.desktop"
    "share/metainfo/$id.metainfo.xml" "share/icons/hicolor/scalable/apps/$id.svg")
  for f in "$source_dir"/assets/sounds/*.wav; do expected+=("share/fiefdom/assets/sounds/$(basename "$f")"); done
  for s in 48 64 128 256 512; do expected+=("share/icons/hicolor/${s}x${s}/apps/$id.png"); done
fi
for f in "${expected[@]}"; do [[ -s $prefix/$f ]] || fail "not installed: $f"; done
[[ -x $prefix/bin/fiefdom-cli ]] || fail "fiefdom-cli is not executable"

if [[ $with_app == app ]]; then
  # Each PNG is the size its folder says (width and height from the IHDR chunk).
  for s in 48 64 128 256 512; do
    size=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8]==b"\x89PNG\r\n\x1a\n" else "not a PNG")' \
      "$prefix/share/icons/hicolor/${s}x${s}/apps/$id.png")
    [[ $size == "${s}x${s}" ]] || fail "the ${s}x${s} icon is $size"
  done
  desktop=$prefix/share/applications/$id.desktop
  grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
  exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
  [[ -x $prefix/bin/$exec_name ]] || fail "the desktop entry starts '$exec_name', which is not installed"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refused the desktop entry"
  else
    echo "desktop-file-validate not installed: desktop entry not validated"
  fi
  if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null ||
      fail "appstreamcli refused the metainfo"
  else
    echo "appstreamcli not installed: metainfo not validated"
  fi
fi

mkdir -p "$scratch/elsewhere" "$scratch/home" "$scratch/run"
chmod 700 "$scratch/run"
cd "$scratch/elsewhere"
export PATH=$prefix/bin:$PATH HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/run
unset XDG_DATA_HOME FIEF_DATA_DIR FIEF_ASSETS_DIR

# The driver reads the installed data: it lists the difficulty levels, and
# stops listing them once the installed copy of their file is broken.
levels=$(printf 'difficulty list\n' | fiefdom-cli --user-dir "$scratch/cli-user")
grep -q '"ok":true.*"difficulties":\[{' <<<"$levels" || fail "fiefdom-cli from the prefix: $levels"
cp "$content/data/json/难度表.json" "$scratch/levels.json"
echo '{' >"$content/data/json/难度表.json"
broken=$(printf 'difficulty list\n' | fiefdom-cli --user-dir "$scratch/cli-user2" 2>/dev/null || true)
[[ $broken != "$levels" ]] || fail "fiefdom-cli did not read the installed data files"
cp "$scratch/levels.json" "$content/data/json/难度表.json"

if [[ $with_app == app ]]; then
  out=$(QT_QPA_PLATFORM=offscreen FIEF_NO_AUDIO=1 timeout 60 fiefdom --smoke 2>"$scratch/app.err") ||
    fail "the installed game did not reach the home screen: $out $(cat "$scratch/app.err")"
  grep -qx "home screen shown" <<<"$out" || fail "no home screen: $out"
  grep -qx "data: $content/data" <<<"$out" || fail "the game did not use the installed data: $out"
  grep -qx "assets: $content/assets" <<<"$out" || fail "the game did not use the installed assets: $out"
  # The saves stay where they have always been.
  grep -qx "user: $HOME/.local/share/fiefdom" <<<"$out" || fail "the per-user folder moved: $out"
  grep -qx "id: $id" <<<"$out" || fail "the window does not carry the desktop entry's id: $out"
  grep -qx "icon: 48 64 128 256 512" <<<"$out" || fail "the window icon is missing sizes: $out"
fi
echo "installed tree in order"
