#include "engine/core/Diagnostics.h"

#include <cstdlib>
#include <memory>

#ifdef __GLIBC__
#include <execinfo.h>
#include <malloc.h>
#endif
#ifdef __SANITIZE_ADDRESS__
// Of the sanitizer's runtime, whose headers not every compiler installs.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace engine {

std::size_t heapBytesInUse() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer's allocator serves every allocation, and the C library's arenas stay empty.
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

std::string withCallTrace(std::string message) {
#ifdef __GLIBC__
    constexpr int kDeepest = 16;
    void* addresses[kDeepest];
    const int count = backtrace(addresses, kDeepest);
    const std::unique_ptr<char*[], void (*)(void*)> calls(backtrace_symbols(addresses, count), std::free);
    // The first is this function.
    for (int i = 1; calls && i < count; ++i) message.append("\n\t").append(calls[i]);
#endif
    return message;
}

}  // namespace engine
