#include "Memory.h"

#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace memory {

void KeepFreedRoom() {
    static std::once_flag once;
    std::call_once(once, [] {
#if defined(__GLIBC__)
        // Blocks up to this size come from the heap, where freed room is used again; larger
        // ones are mapped on their own and handed back when freed. A 20,000-release table's
        // file and its decoded rows take a few megabytes each.
        constexpr int kOwnMappingFrom = 32 * 1024 * 1024;
        // Free room at the heap's top is handed back only beyond this.
        constexpr int kHandBackBeyond = 32 * 1024 * 1024;
        mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom);
        mallopt(M_TRIM_THRESHOLD, kHandBackBeyond);
#endif
    });
}

}  // namespace memory
