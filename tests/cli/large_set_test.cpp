#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "cli/cli_run.h"
#include "support/test_files.h"

namespace quarvel::testing {
namespace {

constexpr int64_t kTwoGiB = int64_t{1} << 31;

// Where the few gigabytes of a large set can be written in seconds: RAM, where there is a
// RAM-backed folder.
std::filesystem::path LargeFilesFolder() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

// Source bytes sit at these places of an otherwise sparse file: its start, the end of diced
// file 1's payload, across the 2 GiB and 4-byte-size edges, and its last byte.
struct Island {
    int64_t at;
    size_t length;
};

Bytes ReadRange(const std::string& path, int64_t at, size_t length) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(at);
    Bytes bytes(length);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

// A source just over 2 GiB makes a large set; sealed, verified and restored through the
// command line, it comes back with the source's size, CRC-32 and bytes.
TEST(LargeSetTest, DicesVerifiesAndRestoresASealedSourceOverTwoGiB) {
    TempFolder folder(LargeFilesFolder());
    const std::string source = folder.file("big.img");
    const int64_t size = kTwoGiB + 300'000;
    const int64_t diceSize = 100 * 1048576;  // past the 63 sizes as well
    const Island islands[] = {{0, 70'000}, {diceSize - 271 - 5'000, 10'000}, {kTwoGiB - 4'000, 8'000}, {size - 1, 1}};
    {
        std::ofstream out(source, std::ios::binary);
        ASSERT_TRUE(out.good());
    }
    std::filesystem::resize_file(source, static_cast<uintmax_t>(size));
    {
        std::fstream out(source, std::ios::in | std::ios::out | std::ios::binary);
        uint32_t seed = 1;
        for (const Island& island : islands) {
            const Bytes bytes = RandomBytes(island.length, seed++);
            out.seekp(island.at);
            out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        }
    }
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
