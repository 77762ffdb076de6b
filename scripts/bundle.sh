#!/usr/bin/env bash
# Builds the program (installing what is missing) and makes the portable bundle
# dist/vocadrill-<version>-linux-x86_64.tar.gz: the program folder with the Qt libraries, the
# plugins of the Qt modules it links, the translations it needs and the libraries those need in
# turn (ICU's data among them), found from their own dependencies. It runs from wherever it is
# unpacked: every bundled file finds the others through its RPATH, and qt.conf beside the
# program points Qt at the plugins and translations. Left to the machine: the C library, OpenGL,
# the core X client libraries and fontconfig with freetype, which a desktop always has and which
# must match its drivers and fonts.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

install_missing patchelf

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name="vocadrill-$version-linux-x86_64"
qtpaths=/usr/lib/qt6/bin/qtpaths6
qt_plugins=$("$qtpaths" --query QT_INSTALL_PLUGINS)
qt_translations=$("$qtpaths" --query QT_INSTALL_TRANSLATIONS)
qt_cmake="$("$qtpaths" --query QT_INSTALL_LIBS)/cmake"
# The plugins each Qt module loads on an X11 or a Wayland desktop: the window systems, X11 with
# its OpenGL integrations and Wayland with its shell, window decoration and OpenGL client, the
# input methods and picture formats, the sound backend Qt chooses there, the speech engines and
# the SQLite driver.
# (The bridge to the desktop's accessibility bus is part of Qt Gui, over Qt D-Bus.) A module that
# loads none of its kinds of plugins here has an empty entry.
wayland="platforms/libqwayland-generic.so platforms/libqwayland-egl.so wayland-shell-integration
         wayland-decoration-client wayland-graphics-integration-client/libqt-plugin-wayland-egl.so"
declare -A module_plugins=(
    [Gui]="platforms/libqxcb.so xcbglintegrations $wayland imageformats platforminputcontexts"
    [Multimedia]="multimedia/libgstreamermediaplugin.so"
    [TextToSpeech]="texttospeech"
    [Sql]="sqldrivers/libqsqlite.so"  # the decks of other programs that are SQLite files
    [Network]=""  # local sockets only: no TLS or network information
    [Widgets]=""  # the styles built into Qt Widgets
)
system_libraries='^(linux-vdso|ld-linux-x86-64|libc|libm|libdl|libpthread|librt|libresolv|libGL|libGLX|libEGL|libOpenGL|libGLdispatch|libgbm|libdrm|libX11|libX11-xcb|libxcb|libXau|libXdmcp|libfontconfig|libfreetype|libexpat|libz)\.so'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --strip > /dev/null
app="$work/$name"
mv "$work/prefix/lib/vocadrill" "$app"
mkdir -p "$app/lib" "$app/plugins" "$app/translations"

# The plugins of the Qt modules the program links. A module whose kinds of plugins (as Qt's CMake
# package lists them) the table does not know stops the bundle, so that none is left without
# the plugins it needs.
for module in $(ldd "$app/vocadrill" | sed -n 's/^[[:space:]]*libQt6\([A-Za-z]*\)\.so.*/\1/p' | sort -u); do
    if [ ! -v "module_plugins[$module]" ]; then
        kinds=$(sed -n 's/^ *MODULE_PLUGIN_TYPES "\(.*\)"/\1/p' \
                "$qt_cmake/Qt6$module/Qt6${module}Targets.cmake" 2> /dev/null)
        [ -z "$kinds" ] && continue
        echo "Qt $module loads plugins ($kinds): name those the bundle takes in bundle.sh" >&2
        exit 1
    fi
    for p in ${module_plugins[$module]}; do
        mkdir -p "$app/plugins/$(dirname "$p")"
        cp -r "$qt_plugins/$p" "$app/plugins/$(dirname "$p")/"
    done
done
cp "$qt_translations/qtbase_ru.qm" "$app/translations/"

# Every library that the program and its plugins need, but for those the machine provides.
find "$app/vocadrill" "$app/plugins" -type f -name '*' -exec ldd {} + |
    awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }' | sort -u |
    while read -r soname path; do
        [[ $soname =~ $system_libraries ]] || cp -L "$path" "$app/lib/$soname"
    done

patchelf --set-rpath '$ORIGIN/lib' "$app/vocadrill"
for f in "$app"/lib/*; do patchelf --set-rpath '$ORIGIN' "$f"; done
find "$app/plugins" -name '*.so' -exec patchelf --set-rpath '$ORIGIN/../../lib' {} \;
cat > "$app/qt.conf" <<'CONF'
[Paths]
Prefix = .
Libraries = lib
Plugins = plugins
Translations = translations
CONF

mkdir -p "$root/dist"
tar -C "$work" -czf "$root/dist/$name.tar.gz" "$name"
echo "$root/dist/$name.tar.gz"
