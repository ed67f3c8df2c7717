# shellcheck shell=bash
# What the scripts share; source it first. $project is the project's folder.
#   source "$(dirname "$0")/lib.sh"
project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Runs a command and shows its output only when it fails.
quietly() {
  local log status=0
  log=$(mktemp)
  "$@" >"$log" 2>&1 || status=$?
  ((status == 0)) || cat "$log" >&2
  rm -f "$log"
  return "$status"
}

# Exits unless the file is there: require_file FILE WHAT HOW, "No WHAT at FILE: HOW."
require_file() {
  if [[ ! -f $1 ]]; then
    echo "No $2 at $1: $3." >&2
    exit 1
  fi
}

# Exits with a hint unless each tool named is on PATH.
require_tools() {
  local tool
  for tool; do
    if ! command -v "$tool" >/dev/null; then
      echo "$tool is missing: run scripts/install-deps.sh --tests as root." >&2
      exit 1
    fi
  done
}

# Runs the script again with its arguments in an X server of its own, 96 pixels per inch, unless
# it runs in one already.
rerun_on_xvfb() {
  [[ -n "${SCREENSHOT_ON_XVFB:-}" ]] && return
  SCREENSHOT_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "$project/scripts/$(basename "$0")" "$@"
}

# Starts a small window manager and then the program on the X server of rerun_on_xvfb, ends both
# when the script ends, and sets $main_window to the calculator's window, activated and painted.
start_on_desktop() {
  desktop_pids=()
  trap 'for pid in "${desktop_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; wait 2>/dev/null || true' EXIT
  openbox --sm-disable >/dev/null 2>&1 &
  desktop_pids+=($!)
  # Started before the program, the window manager frames the window from its first showing.
  if ! timeout 10 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"; do
      sleep 0.1; done'; then
    echo "The window manager did not start within 10 seconds." >&2
    exit 1
  fi
  "$1" &
  desktop_pids+=($!)
  main_window=$(find_window "FUNZIONI SURIETTIVE")
  xdotool windowactivate --sync "$main_window"
  sleep 1  # the first paint and the frame
}

# The visible window of that title, waiting up to 20 seconds for it.
find_window() {
  local window
  if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) ||
    [[ -z "$window" ]]; then
    echo "No window titled \"$1\" appeared within 20 seconds." >&2
    exit 1
  fi
  echo "$window"
}

# The page's build with Debian's emscripten: the options that every web build shares.
web_options=(-DCMAKE_BUILD_TYPE=Release -DSURIETTIVE_WINDOW=ON -DBUILD_TESTING=ON
  -DSURIETTIVE_BENCHMARKS=OFF -DSURIETTIVE_WERROR=ON)
# emcc's own JavaScript steps need Debian's node modules (acorn), which another node on PATH
# does not find by itself.
use_emscripten() {
  export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
}
#   configure_web BUILD_DIR [OPTION...]   quietly, with the shared options and those given
configure_web() {
  use_emscripten
  local -r build=$1
  shift
  quietly emcmake cmake -S . -B "$build" "${web_options[@]}" "$@"
}
