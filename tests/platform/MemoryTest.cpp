// The room a day frees stays with the process for the next day, rather than going back to the
// system to be taken again page by page.
#include "platform/Memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <memory>

namespace {

std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * ::sysconf(_SC_PAGESIZE);
}

}  // namespace

TEST(Memory, ABigBlockFreedStaysWithTheProcess) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocator in use keeps its own rules";
#else
    memory::KeepFreedRoom();
    constexpr std::size_t kBlock = 8 * 1024 * 1024;
    const std::int64_t before = ResidentBytes();
    {
        auto block = std::make_unique<std::uint8_t[]>(kBlock);
        for (std::size_t i = 0; i < kBlock; i += 4096) block[i] = static_cast<std::uint8_t>(i >> 12);
        volatile std::uint8_t seen = block[kBlock - 4096];
        (void)seen;
        ASSERT_GE(ResidentBytes() - before, static_cast<std::int64_t>(kBlock) * 9 / 10);
    }
    // Freed, it is still resident: the next block of its size takes it without faulting pages in.
    EXPECT_GE(ResidentBytes() - before, static_cast<std::int64_t>(kBlock) * 9 / 10);
#endif
}
