#!/bin/sh
# installed-game.sh BUILD: installs the build into a temporary prefix and plays from there, away from the sources,
# so that a program which still reads the build folder or the working directory fails here.
set -eu
build=$(cd "$1" && pwd)
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
# The build's copy of the assets is a link into the sources; the installed one must be the files themselves.
[ ! -L "$prefix/usr/share/minigolf/assets" ] || { echo "assets are installed as a link" >&2; exit 1; }
icons=share/icons/hicolor
for file in share/applications/minigolf.desktop $icons/scalable/apps/minigolf.svg $icons/256x256/apps/minigolf.png \
    bin/minigolf-server; do
    [ -f "$prefix/usr/$file" ] || { echo "$file is not installed" >&2; exit 1; }
done
grep -qx 'Exec=minigolf' "$prefix/usr/share/applications/minigolf.desktop"
grep -qx 'Icon=minigolf' "$prefix/usr/share/applications/minigolf.desktop"

mkdir "$prefix/elsewhere"
cd "$prefix/elsewhere"
"$prefix/usr/bin/minigolf" --version | grep -q '^minigolf [0-9]'

# A guest's first level: the loading checks every listed file, and the level needs courses, texts and fonts.
"$prefix/usr/bin/minigolf-drive" --data-dir "$prefix/data" >"$prefix/answers" 2>"$prefix/log" <<'END' || true
{"do":"until","control":"PanelLoading.OnClickGuest"}
{"do":"tap","control":"PanelLoading.OnClickGuest"}
{"do":"until","window":"WindowPlayLevel"}
{"do":"screenshot","path":"shot.png"}
END
if grep -q '"ok":false' "$prefix/answers" || [ "$(grep -c '"ok":true' "$prefix/answers")" -ne 4 ] || [ ! -s shot.png ]; then
    cat "$prefix/answers" "$prefix/log" >&2
    exit 1
fi
[ -z "$(ls -A "$prefix/elsewhere" | grep -vx shot.png)" ] || { echo "the game wrote into its working directory" >&2; exit 1; }
