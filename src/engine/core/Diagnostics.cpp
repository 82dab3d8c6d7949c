#include "engine/core/Diagnostics.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

std::size_t heapBytesInUse() {
#ifdef __GLIBC__
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
#else
    return 0;
#endif
}

}  // namespace engine
