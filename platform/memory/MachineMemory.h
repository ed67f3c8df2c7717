// How much memory one count may hold on this machine.
#pragma once

#include <cstdint>

// The bytes a count may hold at once: the machine's physical memory, and no more than the address
// space the program has left (4 GiB in all for WebAssembly).
std::uint64_t CountableMemory();
