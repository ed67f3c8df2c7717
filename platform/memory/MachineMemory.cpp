// CountableMemory, from each platform's own account of its memory.
#include "platform/memory/MachineMemory.h"

#include <limits>

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#elif defined(__EMSCRIPTEN__)
#include <emscripten/heap.h>
#include <unistd.h>
#else
#include <unistd.h>
#endif

#ifndef __EMSCRIPTEN__
namespace {

// A machine that does not say how much memory it has refuses no count for its size: the count then
// ends with an error if the memory runs out.
constexpr std::uint64_t kUnknown = std::numeric_limits<std::uint64_t>::max();

}  // namespace
#endif

std::uint64_t CountableMemory() {
#ifdef _WIN32
  MEMORYSTATUSEX status{};
  status.dwLength = sizeof status;
  if (GlobalMemoryStatusEx(&status) == FALSE) {
    return kUnknown;
  }
  return std::min<std::uint64_t>(status.ullTotalPhys, status.ullAvailVirtual);
#elif defined(__EMSCRIPTEN__)
  // The heap grows up to its maximum; what lies below its current end is taken.
  const auto heapEnd = reinterpret_cast<std::uintptr_t>(sbrk(0));
  return emscripten_get_heap_max() - heapEnd;
#else
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long pageSize = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) {
    return kUnknown;
  }
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
#endif
}
