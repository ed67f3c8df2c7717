#!/usr/bin/env bash
# The form library names no widgetset's symbol: nothing that its archive leaves undefined is
# defined by a widgetset's archive, so that the program chooses its widgetset in one place and the
# linker reads the two libraries once each.
#   FormlibNamesNoPort.sh NM FORMLIB_ARCHIVE PORT_ARCHIVE...
set -euo pipefail
nm=$1 archive=$2
shift 2

# What the archive's objects take from elsewhere than each other.
own=$("$nm" -C --defined-only "$archive" | sed -n 's/^[0-9a-f]* [A-Za-z] //p' | sort -u)
needed=$(comm -23 <("$nm" -C --undefined-only "$archive" | sed -n 's/^ *U //p' | sort -u) \
                  <(echo "$own"))
status=0
for port in "$@"; do
  # A port's own functions and data; not what every user of a header defines alike (weak).
  defined=$("$nm" -C --defined-only "$port" | sed -n 's/^[0-9a-f]* [TDBR] //p' | sort -u)
  if found=$(comm -12 <(echo "$needed") <(echo "$defined")) && [[ -n $found ]]; then
    echo "formlib names symbols of $(basename "$port"):"
    head -20 <<<"$found"
    status=1
  fi
done
exit $status
