// Transfer memory is at least as large as asked, every byte of it may be written and read back,
// and it moves without being copied or freed twice.
#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "common/memory.h"

#ifdef __linux__
#include <sys/prctl.h>
#include <sys/resource.h>
#endif

namespace quarvel {
namespace {

TEST(TransferMemoryTest, HoldsEveryByteAskedForAcrossMoves) {
    const size_t large = size_t{2} << 20;
    for (size_t size : {size_t{1}, size_t{4096}, large - 1, large, large + 1, size_t{4096000}}) {
        SCOPED_TRACE(size);
        TransferMemory memory(size);
        ASSERT_NE(memory.data(), nullptr);
        ASSERT_GE(memory.size(), size);
        std::memset(memory.data(), 0xA5, memory.size());
        uint8_t* const data = memory.data();
        TransferMemory moved(std::move(memory));
        EXPECT_EQ(memory.data(), nullptr);
        EXPECT_EQ(moved.data(), data);
        TransferMemory assigned(4096);
        assigned = std::move(moved);
        EXPECT_EQ(assigned.data(), data);
        EXPECT_EQ(assigned.data()[0], 0xA5);
        EXPECT_EQ(assigned.data()[assigned.size() - 1], 0xA5);
    }
    EXPECT_EQ(TransferMemory(0).data(), nullptr);
}

#ifdef __linux__
// After it, no core file of any size, and the process cannot be made to dump nor be read by others.
TEST(KeepMemoryPrivateTest, NoCoreAndNotDumpable) {
    KeepMemoryPrivate();
    EXPECT_EQ(prctl(PR_GET_DUMPABLE, 0, 0, 0, 0), 0);
    rlimit core{};
    ASSERT_EQ(getrlimit(RLIMIT_CORE, &core), 0);
    EXPECT_EQ(core.rlim_cur, 0u);
    EXPECT_EQ(core.rlim_max, 0u);
}
#endif

}  // namespace
}  // namespace quarvel
