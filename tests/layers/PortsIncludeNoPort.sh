#!/usr/bin/env bash
# Each widgetset stands on the contract alone: no port includes another port or, of the form
# library, more than the contract (Widgetset.h and the Graphics.h it uses); and no file of the
# form library includes a port or a toolkit's header.
#   PortsIncludeNoPort.sh SOURCE_DIR
set -euo pipefail
formlib=$1/formlib

ports=()
for dir in "$formlib"/*/; do
  ports+=("$(basename "$dir")")
done

status=0
report() {
  echo "$1"
  sed 's/^/  /' <<<"$2"
  status=1
}

shopt -s nullglob
for port in "${ports[@]}"; do
  others=$(printf '%s\n' "${ports[@]}" | grep -vx "$port" | paste -sd'|')
  [[ -z $others ]] && continue
  if found=$(grep -HnE "^\\s*#\\s*include\\s+\"formlib/($others)/" \
             "$formlib/$port"/*.h "$formlib/$port"/*.cpp); then
    report "formlib/$port includes another port:" "$found"
  fi
done

contract='Widgetset|Graphics'
for port in "${ports[@]}"; do
  if found=$(grep -HnE "^\\s*#\\s*include\\s+\"formlib/[^/\"]+\"" \
             "$formlib/$port"/*.h "$formlib/$port"/*.cpp | grep -vE "\"formlib/($contract)\\.h\""); then
    report "formlib/$port includes more of the form library than the contract:" "$found"
  fi
done

toolkit_headers='<Q[A-Za-z/]*>|<Qt[A-Za-z]*/|<windows\.h>|<emscripten|<xcb/|<X11/'
if found=$(grep -HnE "^\\s*#\\s*include\\s+(\"formlib/[^\"]+/|$toolkit_headers)" \
           "$formlib"/*.h "$formlib"/*.cpp); then
  report "the form library includes a port or a toolkit:" "$found"
fi
exit $status
