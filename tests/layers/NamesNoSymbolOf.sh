#!/usr/bin/env bash
# One archive names no symbol that the others define: nothing that it leaves undefined is defined
# by them. The form library names no widgetset's symbol, so that the program chooses its widgetset
# in one place and the linker reads the two libraries once each; and a widgetset names none of the
# form library's, standing on the contract's headers alone.
#   NamesNoSymbolOf.sh NM ARCHIVE OTHER_ARCHIVE...
set -euo pipefail
nm=$1 archive=$2
shift 2

# What the archive's objects take from elsewhere than each other.
own=$("$nm" -C --defined-only "$archive" | sed -n 's/^[0-9a-f]* [A-Za-z] //p' | sort -u)
needed=$(comm -23 <("$nm" -C --undefined-only "$archive" | sed -n 's/^ *U //p' | sort -u) \
                  <(echo "$own"))
status=0
for other in "$@"; do
  # The other's own functions and data; not what every user of a header defines alike (weak).
  defined=$("$nm" -C --defined-only "$other" | sed -n 's/^[0-9a-f]* [TDBR] //p' | sort -u)
  if found=$(comm -12 <(echo "$needed") <(echo "$defined")) && [[ -n $found ]]; then
    echo "$(basename "$archive") names symbols of $(basename "$other"):"
    head -20 <<<"$found"
    status=1
  fi
done
exit $status
