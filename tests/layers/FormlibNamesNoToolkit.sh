#!/usr/bin/env bash
# The form library is toolkit-free: its archive names no Qt, GTK, GDK, GLib, Pango or Cairo
# symbol, no function of the web widgetset's page library or of emscripten, and no Win32 import;
# and it links nothing but its contract, the libraries allowed below it (and the C++ library's
# threads).
#   FormlibNamesNoToolkit.sh NM ARCHIVE DOM_HEADER LINKED (comma-separated)
set -euo pipefail
nm=$1 archive=$2 dom_header=$3
IFS=, read -ra links <<<"$4"
allowed_links=(formlib-contract core-errors Threads::Threads)

status=0
for linked in "${links[@]}"; do
  if [[ " ${allowed_links[*]} " != *" $linked "* ]]; then
    echo "formlib links $linked; it may link only: ${allowed_links[*]}"
    status=1
  fi
done

# The page library's functions, by their declarations: "name(" at the start of a declaration.
page_functions=$(grep -oE '^[a-z].* \**(formlib_[a-z_]+)\(' "$dom_header" |
                 grep -oE 'formlib_[a-z_]+' | sort -u | paste -sd'|')
# A Win32 function is named in CamelCase (__imp_CreateWindowExW); the C runtime's own imports
# (__imp___acrt_iob_func) are lower case or begin with "_".
toolkit_pattern="\\bQ[A-Z][A-Za-z0-9]*\\b|\\bQt[A-Z:]|\\bqt_|emscripten_|_emval_|__imp_[A-Z]"
# GTK and its stack: gtk_widget_show, GtkWidget, g_signal_connect, GObject, pango_layout_new, ...
toolkit_pattern+="|\\b(gtk|gdk|g|pango|cairo)_[a-z]+|\\b(Gtk|Gdk|Pango)[A-Z][A-Za-z]*\\b"
toolkit_pattern+="|\\bG(Object|Type|Value|Variant|Error|MainLoop|MainContext|Application)\\b"
if [[ -n $page_functions ]]; then
  toolkit_pattern+="|\\b($page_functions)\\b"
fi

symbols=$("$nm" -C "$archive")
if [[ -z $symbols ]]; then
  echo "$nm read no symbols from $archive"
  exit 1
fi
if found=$(grep -E "$toolkit_pattern" <<<"$symbols"); then
  echo "formlib names toolkit symbols:"
  sort -u <<<"$found" | head -20
  status=1
fi
exit $status
