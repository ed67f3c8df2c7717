// The program's own path in the browser: the page's, whose file name gives ApplicationTitle.
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include "shell/ApplicationTitle.h"

namespace {

// location.pathname decoded, as UTF-8 in memory the caller frees. A page served as a folder's
// index has no file name of its own there: it is the program's page, suriettive.html.
// clang-format off
EM_JS(char*, PagePath, (), {
  let path = location.pathname;
  try {
    path = decodeURIComponent(path);
  } catch (error) {
  }
  if (path === "" || path.endsWith("/")) path += "suriettive.html";
  const size = lengthBytesUTF8(path) + 1;
  const memory = _malloc(size);
  stringToUTF8(path, memory, size);
  return memory;
});
// clang-format on

}  // namespace

std::string ExecutablePath() {
  const std::unique_ptr<char, decltype(&std::free)> path(PagePath(), &std::free);
  return path.get();
}
