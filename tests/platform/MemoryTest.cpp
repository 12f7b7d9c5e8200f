// The room a day frees stays with the process for the next day, rather than going back to the
// system to be taken again page by page.
#include "platform/Memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdint>
#include <memory>

namespace {

// Pages the system has faulted in for this process so far.
long Faults() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt + u.ru_majflt;
}

// A block of `bytes`, each of its pages written once.
void UseBlock(std::size_t bytes) {
    auto block = std::make_unique<std::uint8_t[]>(bytes);
    for (std::size_t i = 0; i < bytes; i += 4096) block[i] = static_cast<std::uint8_t>(i >> 12);
    volatile std::uint8_t seen = block[bytes - 1];
    (void)seen;
}

}  // namespace

TEST(Memory, ABigBlockFreedIsTakenAgainWithoutFaultingItsPagesIn) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the allocator in use keeps its own rules";
#else
    memory::KeepFreedRoom();
    constexpr std::size_t kBlock = 8 * 1024 * 1024;
    UseBlock(kBlock);
    const long before = Faults();
    UseBlock(kBlock);
    // Handed back to the system, the second block would fault in each of its 2,048 pages.
    EXPECT_LT(Faults() - before, 100);
#endif
}
