#!/usr/bin/env bash
# Each layer includes only what lies beneath it, as the build links them: each numbered folder of
# core/ those numbered below it and no toolkit; platform/ the core; the shell no widgetset and no
# toolkit of windows; the form library no port and no toolkit; and each widgetset, of the form
# library, only the contract (Widgetset.h and the Graphics.h it uses), no other port, and neither
# the core nor the shell.
#   IncludesFollowTheLayers.sh SOURCE_DIR
set -euo pipefail
source=$1
formlib=$source/formlib

# The toolkits that draw windows, by their headers: Qt, GTK with GDK, GLib and its GIO and
# GObject, Pango and Cairo, X11 and xcb.
toolkits='<Q[A-Za-z/]*>|<Qt[A-Za-z]*/|<(gtk|gdk|gdk-pixbuf|gio|gobject|pango|cairo)[-/.a-z0-9]*|'
toolkits+='<glib[-/.a-z0-9]*>|<(X11|xcb)/'
# The systems' own windows: Win32 and the browser's page through emscripten.
system_windows='<(windows|windowsx|commctrl|oleacc|ole2|objbase)\.h>|<emscripten'

ports=()
for dir in "$formlib"/*/; do
  ports+=("$(basename "$dir")")
done
port_pattern=$(printf '%s\n' "${ports[@]}" | paste -sd'|')

status=0
report() {
  echo "$1"
  sed 's/^/  /' <<<"$2"
  status=1
}

# The include lines of the C++ files under a folder (its subfolders too, or not: -maxdepth 1).
includes() {
  find "$@" \( -name '*.h' -o -name '*.cpp' \) -exec grep -HnE '^\s*#\s*include\s' {} + || true
}
# The include lines that name one of the project's own files (by their path from the project).
project_includes() {
  includes "$@" | grep -E '#\s*include\s+"' || true
}

# core: each numbered folder includes its own files and those of folders numbered below it.
for dir in "$source"/core/*/; do
  name=$(basename "$dir")
  level=${name%%-*}
  below=$(for other in "$source"/core/*/; do
            other=$(basename "$other")
            if ((${other%%-*} < level)); then echo "$other"; fi
          done | paste -sd'|')
  allowed="core/($name${below:+|$below})/"
  if found=$(project_includes "$dir" | grep -vE "\"$allowed"); then
    report "core/$name includes more than core/($name${below:+|$below}):" "$found"
  fi
done
if found=$(includes "$source/core" | grep -E "$toolkits"); then
  report "the core includes a toolkit of windows:" "$found"
fi

# platform: the system beneath the program, over the core.
if found=$(project_includes "$source/platform" | grep -vE '"(core|platform)/'); then
  report "platform includes more than the core and itself:" "$found"
fi
if found=$(includes "$source/platform" | grep -E "$toolkits"); then
  report "platform includes a toolkit of windows:" "$found"
fi

# shell: toolkit-free like the main window; the program picks its widgetset where it links it.
if found=$(project_includes "$source/shell" | grep -E "\"formlib/($port_pattern)/"); then
  report "the shell includes a widgetset:" "$found"
fi
if found=$(includes "$source/shell" | grep -E "$toolkits"); then
  report "the shell includes a toolkit of windows:" "$found"
fi

# The form library: the model over core/0-errors, no port, no toolkit.
if found=$(project_includes "$formlib" -maxdepth 1 | grep -vE '"(formlib/[^/"]+|core/0-errors/[^"]+)"'); then
  report "the form library includes more than itself and core/0-errors:" "$found"
fi
if found=$(includes "$formlib" -maxdepth 1 | grep -E "$toolkits|$system_windows"); then
  report "the form library includes a toolkit:" "$found"
fi

# The ports: the contract, their own files, platform/; the null one no toolkit at all.
for port in "${ports[@]}"; do
  allowed="\"(formlib/(Widgetset|Graphics)\\.h|formlib/$port/[^\"]+|platform/[^\"]+)\""
  if found=$(project_includes "$formlib/$port" | grep -vE "$allowed"); then
    report "formlib/$port includes more than the contract, its own files and platform/:" "$found"
  fi
done
if found=$(includes "$formlib/null" | grep -E "$toolkits|$system_windows"); then
  report "the null widgetset includes a toolkit:" "$found"
fi
exit $status
