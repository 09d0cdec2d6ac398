#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "support/sparse_file.h"
#include "support/test_files.h"

namespace quarvel::testing {
namespace {

constexpr int64_t kTwoGiB = int64_t{1} << 31;

// A source just over 2 GiB makes a large set; sealed, verified and restored through the
// command line, it comes back with the source's size, CRC-32 and bytes.
TEST(LargeSetTest, DicesVerifiesAndRestoresASealedSourceOverTwoGiB) {
    TempFolder folder(LargeFilesFolder());
    const std::string source = folder.file("big.img");
    const int64_t size = kTwoGiB + 300'000;
    const int64_t diceSize = 100 * 1048576;  // past the 63 sizes as well
    // Source bytes at its start, the end of diced file 1's payload, across the 2 GiB and
    // 4-byte-size edges, and its last byte.
    const std::vector<Island> islands{{0, 70'000}, {diceSize - 271 - 5'000, 10'000}, {kTwoGiB - 4'000, 8'000}, {size - 1, 1}};
    WriteSparseFile(source, size, islands);
    const std::string password = folder.file("pw.txt");
    WriteFileBytes(password, BytesOf("open sesame"));
    std::filesystem::permissions(password, std::filesystem::perms(0600));
    std::filesystem::create_directory(folder.path() / "diced");
    std::filesystem::create_directory(folder.path() / "restored");
    const std::string diced = folder.file("diced");
    const std::string restored = folder.file("restored");

    const CliRun dice = RunCli({"dice", source, "--size", "100m", "--target", diced, "--password-file", password});
    ASSERT_EQ(dice.status, 0) << dice.err;
    // Said first, before the names of the diced files.
    EXPECT_EQ(dice.out.rfind("Large set: Quarvel 2 or later restores it\n" + diced + "/big.img-01.qvl\n", 0), 0u)
        << dice.out;
    const std::string first = diced + "/big.img-01.qvl";
    const Bytes header = ReadRange(first, 0, 271);
    ASSERT_EQ(header.size(), 271u);
    EXPECT_EQ(header[17], 0x32);  // the large set's mark
    EXPECT_EQ(std::filesystem::file_size(diced + "/big.img-21.qvl"), 50'631'919u);
    EXPECT_FALSE(std::filesystem::exists(diced + "/big.img-22.qvl"));

    const CliRun verify = RunCli({"verify", first, "--password-file", password});
    EXPECT_EQ(verify.status, 0) << verify.err;
    EXPECT_NE(verify.out.find(std::to_string(size)), std::string::npos) << verify.out;

    const CliRun restore = RunCli({"restore", first, "--target", restored, "--password-file", password});
    ASSERT_EQ(restore.status, 0) << restore.err;
    std::filesystem::remove(first);  // room in RAM before the restored file is read
    const std::string back = restored + "/big.img";
    ASSERT_EQ(std::filesystem::file_size(back), static_cast<uintmax_t>(size));
    for (const Island& island : islands) {
        SCOPED_TRACE(island.at);
        EXPECT_EQ(ReadRange(back, island.at, island.length), ReadRange(source, island.at, island.length));
    }
    const std::string crcOfSource = RunCli({"crc", source}).out.substr(0, 8);
    EXPECT_EQ(RunCli({"crc", back}).out.substr(0, 8), crcOfSource);
}

}  // namespace
}  // namespace quarvel::testing
