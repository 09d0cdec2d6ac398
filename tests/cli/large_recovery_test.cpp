#include <filesystem>

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "support/sparse_file.h"
#include "support/test_files.h"

namespace quarvel::testing {
namespace {

constexpr int64_t kMiB = 1048576;

// A diced file of 250 MiB, past what eight slices of 31 MiB hold, gets recovery data; lost, it
// is rebuilt under a memory cap of two of its slices, so its slices come back over several
// passes, and the set restores to the source's bytes. Neither command takes much more memory
// than the cap: the program itself beside it.
TEST(LargeRecoveryTest, RebuildsALostDicedFileOf250MiBWithinTheMemoryCap) {
    TempFolder folder(LargeFilesFolder());
    const std::string source = folder.file("disk.img");
    const int64_t diceSize = 250 * kMiB;
    const int64_t size = diceSize + 200'000;
    // Bytes at the start, across the edge of diced file 1's first and second slices, across the
    // edge of diced files 1 and 2, and at the end.
    const std::vector<Island> islands{
        {0, 50'000}, {diceSize / 8 - 271 - 3'000, 6'000}, {diceSize - 271 - 4'000, 8'000}, {size - 10, 10}};
    WriteSparseFile(source, size, islands);
    std::filesystem::create_directory(folder.path() / "diced");
    std::filesystem::create_directory(folder.path() / "restored");
    const std::string diced = folder.file("diced");
    const std::string first = diced + "/disk.img-01.qvl";

    const CliRun dice = RunCli({"dice", source, "--size", "250m", "--target", diced, "--recovery", "1", "--memory",
                                "80m", "--no-sync"});
    ASSERT_EQ(dice.status, 0) << dice.err;
    ASSERT_TRUE(std::filesystem::exists(diced + "/disk.img.vol0+8.par2"));
    std::filesystem::remove(first);

    const CliRun repair = RunCli({"repair", diced + "/disk.img-02.qvl", "--memory", "80m", "--no-sync"});
    ASSERT_EQ(repair.status, 0) << repair.err;
    ASSERT_EQ(std::filesystem::file_size(first), static_cast<uintmax_t>(diceSize));
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(PeakOfCommands(), (80 + 16) * 1024);
#endif

    std::filesystem::remove(diced + "/disk.img.vol0+8.par2");  // room in RAM for the restored file
    const CliRun restore = RunCli({"restore", first, "--target", folder.file("restored"), "--no-sync"});
    ASSERT_EQ(restore.status, 0) << restore.err;
    std::filesystem::remove(first);
    const std::string back = folder.file("restored") + "/disk.img";
    ASSERT_EQ(std::filesystem::file_size(back), static_cast<uintmax_t>(size));
    for (const Island& island : islands) {
        SCOPED_TRACE(island.at);
        EXPECT_EQ(ReadRange(back, island.at, island.length), ReadRange(source, island.at, island.length));
    }
    EXPECT_EQ(RunCli({"crc", back}).out.substr(0, 8), RunCli({"crc", source}).out.substr(0, 8));
}

}  // namespace
}  // namespace quarvel::testing
