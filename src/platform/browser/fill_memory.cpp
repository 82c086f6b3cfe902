// The C library's memset fills memory a word at a time in WebAssembly, and
// every new SDL surface is cleared with it: megabytes of pixels at the
// game's start. WebAssembly's own instruction (memory.fill, this file is
// built with bulk memory) does it at the machine's speed.
#include <cstddef>

extern "C" void* memset(void* destination, int value, std::size_t count) {
  return __builtin_memset(destination, value, count);
}
