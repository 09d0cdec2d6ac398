/*
 * Checks the CRC-32 code from the bottom up. The byte-at-a-time table is first tied to known
 * values and then serves as the reference for the accumulator, the faster paths, the joining of
 * separately computed pieces and the checksum of whole files. The low-level functions take and
 * return a running value, which starts as all ones and is inverted only at the end, while
 * Crc32::value() and FileCrc give the finished value. The file tests also cover offsets, failed
 * opens and failed reads.
 */
#include "files/file_io.h"
#include "format/crc32.h"
#include "format/crc32_file.h"
#include "format/crc32_paths.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <ostream>
#include <string>
#include <system_error>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "support/platform_files.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::BytesOf;
using testing::RandomBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

constexpr uint32_t kCheckValue = 0xCBF43926u;  // CRC-32 of "123456789"

// The finished CRC-32 of bytes[from..], by the byte-at-a-time reference.
uint32_t ReferenceCrc(const Bytes& bytes, size_t from = 0) {
    // The running value starts as all ones and is inverted at the end, as the standard asks;
    // ByTable does neither by itself.
    return ~crc_paths::ByTable(0xFFFFFFFFu, bytes.data() + from, bytes.size() - from);
}

// ---------------------------------------------------------------------------------------------
// The table and the reference

TEST(CrcReference, TableHoldsTheStandardEntries) {
    EXPECT_EQ(CrcTable[0], 0x00000000u);
    EXPECT_EQ(CrcTable[1], 0x77073096u);
    // Entry 128 is the reflected polynomial itself: seven shifts bring the single bit of 0x80 down
    // to 1, and the eighth shifts it out and applies the polynomial once.
    EXPECT_EQ(CrcTable[128], 0xEDB88320u);
    EXPECT_EQ(CrcTable[255], 0x2D02EF8Du);
}

// The other tests measure against this reference, so it is tied to the published check value
// first.
TEST(CrcReference, ByteTableGivesTheCheckValue) {
    EXPECT_EQ(ReferenceCrc(BytesOf("123456789")), kCheckValue);
}

// ---------------------------------------------------------------------------------------------
// The accumulator: the standard CRC-32 of everything fed, however it is cut into pieces

TEST(Crc32Accumulator, GivesTheStandardValueOfTheBytesFedInAnyPieces) {
    // With no bytes fed, the all-ones start is simply inverted, which gives 0.
    EXPECT_EQ(Crc32().value(), 0u);  // nothing fed
    const Bytes digits = BytesOf("123456789");
    const Bytes data = RandomBytes(3000, 7);
    // Each list holds the lengths of successive updates, including none at all and an empty one
    // between others. A list need not use up the data: {9, 0, 200} feeds only 209 of the 3000
    // bytes.
    const std::vector<std::vector<size_t>> cuts = {{}, {0}, {1}, {9, 0, 200}, {2999}, {1500, 1500}};
    for (const std::vector<size_t>& pieces : cuts) {
        Crc32 crc;
        size_t fed = 0;
        for (size_t length : pieces) {
            crc.update(data.data() + fed, length);
            fed += length;
        }
        // The reference covers just the bytes fed so far, not the whole buffer.
        EXPECT_EQ(crc.value(), ReferenceCrc(Bytes(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(fed))))
            << pieces.size() << " pieces, " << fed << " bytes";
    }
    Crc32 check;
    check.update(digits.data(), digits.size());
    EXPECT_EQ(check.value(), kCheckValue);
}

// ---------------------------------------------------------------------------------------------
// Every fast path against the reference

using CrcFunction = uint32_t (*)(uint32_t, const uint8_t*, size_t);

// One implementation under test. needsFolding marks those that can run only where the processor
// has carry-less multiplication.
struct CrcPath {
    const char* name;
    CrcFunction function;
    bool needsFolding;
};

// GoogleTest finds this overload by the argument's type and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const CrcPath& path, std::ostream* out) { *out << path.name; }

class CrcPathTest : public ::testing::TestWithParam<CrcPath> {
protected:
    // A skip in SetUp keeps the test body from running, so a folding path is not called on a
    // processor that lacks its instructions.
    void SetUp() override {
        if (GetParam().needsFolding && !crc_paths::FoldingAvailable())
            GTEST_SKIP() << "no carry-less multiply on this processor";
    }
    // Passes the running value in and out as it is, so callers supply the all-ones start and do
    // the final inversion themselves.
    uint32_t Run(uint32_t crc, const uint8_t* data, size_t length) const {
        return GetParam().function(crc, data, length);
    }
};

// Covers every length up to 300, then lengths on and around larger block sizes. The largest must
// stay last, because the caller sizes its buffers by lengths.back().
std::vector<size_t> LengthsToCheck() {
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 300; ++n) lengths.push_back(n);
    for (size_t n : {319, 320, 321, 383, 384, 385, 511, 512, 513, 1023, 1024, 1025, 4095, 4096, 4097, 4111,
                     65535, 65536, 65537, 1 << 20, (3 << 20) + 13})
        lengths.push_back(n);
    return lengths;
}

TEST_P(CrcPathTest, GivesTheCheckValue) {
    const Bytes digits = BytesOf("123456789");
    EXPECT_EQ(~Run(0xFFFFFFFFu, digits.data(), digits.size()), kCheckValue);
}

TEST_P(CrcPathTest, MatchesTheByteTableForEveryLengthAndAlignment) {
    const std::vector<size_t> lengths = LengthsToCheck();
    const Bytes source = RandomBytes(lengths.back(), 11);
    // The 32 spare bytes leave room for up to 15 to reach a 16-byte boundary and up to 15 more for
    // the alignment under test.
    Bytes buffer(lengths.back() + 32);
    // Moves up to the next multiple of 16. An address with remainder 5 gains 11; with remainder 0
    // the outer modulo turns 16 into 0.
    uint8_t* const aligned = buffer.data() + (16 - reinterpret_cast<uintptr_t>(buffer.data()) % 16) % 16;
    for (size_t length : lengths) {
        // Vary the incoming running value too, so that a path that ignores it shows.
        const uint32_t start = 0xFFFFFFFFu ^ static_cast<uint32_t>(length * 0x9E3779B9u);
        const uint32_t expected = crc_paths::ByTable(start, source.data(), length);
        // The same bytes are copied to each offset from the boundary, so the expected value stays
        // the same and only the alignment changes.
        for (size_t alignment = 0; alignment < 16; ++alignment) {
            std::copy_n(source.begin(), length, aligned + alignment);
            // ASSERT ends the test at the first mismatch; a broken path would otherwise report
            // thousands of them.
            ASSERT_EQ(Run(start, aligned + alignment, length), expected)
                << "length " << length << ", alignment " << alignment;
        }
    }
}

TEST_P(CrcPathTest, ChainedPiecesGiveTheCrcOfTheWhole) {
    const Bytes data = RandomBytes(5000, 5);
    const uint32_t expected = crc_paths::ByTable(0xFFFFFFFFu, data.data(), data.size());
    // The splits lie on and beside 4, 16, 64 and 128 bytes, and 4936 leaves exactly 64 for the
    // second piece. 0 and 5000 make one piece empty.
    for (size_t split : {0, 1, 3, 4, 15, 16, 17, 63, 64, 65, 127, 128, 129, 200, 1000, 2501, 4936, 4999, 5000}) {
        // The result is used uninverted as the start of the second piece, which is what makes the
        // two calls equal to one.
        const uint32_t first = Run(0xFFFFFFFFu, data.data(), split);
        EXPECT_EQ(Run(first, data.data() + split, data.size() - split), expected) << "split at " << split;
    }
}

uint32_t DispatchedUpdateCrc(uint32_t crc, const uint8_t* data, size_t length) { return UpdateCrc(crc, data, length); }

// GoogleTest builds the test names from the strings returned here, so each must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Paths, CrcPathTest,
                         ::testing::Values(CrcPath{"Slicing16", crc_paths::Slicing16, false},
                                           CrcPath{"Folding", crc_paths::Folding, true},
                                           CrcPath{"WideFolding", crc_paths::WideFolding, true},
                                           CrcPath{"UpdateCrc", DispatchedUpdateCrc, false}),
                         [](const ::testing::TestParamInfo<CrcPath>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Joining pieces checksummed apart

TEST(CrcCombine, JoinsTwoPiecesAtEverySplitIntoTheCrcOfTheWhole) {
    const Bytes data = RandomBytes(70001, 21);
    const uint32_t whole = crc_paths::ByTable(0xFFFFFFFFu, data.data(), data.size());
    const std::vector<size_t> splits = {0, 1, 2, 3, 4, 7, 8, 9, 255, 256, 4096, 35000, 65536, 69999, 70000, 70001};
    for (size_t split : splits) {
        const uint32_t first = crc_paths::ByTable(0xFFFFFFFFu, data.data(), split);
        // The second piece starts from 0, not all ones: the starting value belongs to the whole
        // stream and is already in the first piece.
        const uint32_t second = crc_paths::ByTable(0, data.data() + split, data.size() - split);
        // The length passed is that of the second piece, since the first value has to be moved on
        // past that many bytes.
        EXPECT_EQ(CombineCrc(first, second, data.size() - split), whole) << "split at " << split;
    }
}

TEST(CrcCombine, ShiftEqualsFeedingZeroBytes) {
    // Counts across the powers of two the shift is built from, and values with many bits set.
    const std::vector<size_t> counts = {0, 1, 2, 3, 5, 8, 64, 1000, 4097, 65536, (1 << 20) + 17};
    // Must be at least as long as the largest count, because ByTable reads that many zeros from
    // it.
    const Bytes zeros((1 << 20) + 17, 0);
    // A running value of 0 stays 0 however many zero bytes follow, so the other values are needed
    // to show that shifting does anything.
    for (uint32_t value : {0x00000000u, 0xFFFFFFFFu, 0x80000000u, 0x00000001u, 0xDEADBEEFu}) {
        for (size_t count : counts)
            EXPECT_EQ(ShiftCrc(value, count), crc_paths::ByTable(value, zeros.data(), count))
                << std::hex << value << std::dec << " shifted by " << count;
    }
}

TEST(CrcCombine, JoinsManyPiecesOfOneStream) {
    // Four pieces, each hashed from zero as a thread of its own would, joined left to right.
    const Bytes data = RandomBytes(100000, 22);
    // These are end positions, not lengths: the pieces are 0, 33333, 1 and 66666 bytes long.
    const std::vector<size_t> ends = {0, 33333, 33334, 100000};
    Crc32 joined;
    size_t from = 0;
    for (size_t end : ends) {
        // The joined value starts as that of an empty stream, so the all-ones start enters once,
        // ahead of the first piece. resume() then takes the combined value as the new running one.
        joined.resume(CombineCrc(joined.running(), crc_paths::ByTable(0, data.data() + from, end - from), end - from));
        from = end;
    }
    EXPECT_EQ(joined.value(), ReferenceCrc(data));
}

// ---------------------------------------------------------------------------------------------
// FileCrc

class FileCrcTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const Bytes& content) {
        const std::string path = folder.file(name);
        WriteFileBytes(path, content);
        return path;
    }

    TempFolder folder;
};

// expectedCount is the number of bytes from the start offset to the end of the file, not the
// file's size.
struct FileCase {
    const char* name;
    Bytes content;
    int32_t startOffset;
    uint32_t expectedCrc;
    int32_t expectedCount;
};

std::vector<FileCase> FileCases() {
    const Bytes digits = BytesOf("123456789");
    const Bytes block = RandomBytes(65536, 2);
    const Bytes blockAndOne = RandomBytes(65537, 3);
    const Bytes severalBlocks = RandomBytes(200003, 4);
    // Large enough to be read in two halves on two threads; odd, so that the halves differ.
    const Bytes halves = RandomBytes((9 << 20) + 3, 5);
    // A negative offset counts as 0, and one at or past the end covers no bytes and gives a CRC of
    // 0 without an error. In the case that starts in the second block, 200003 less 70001 leaves
    // 130002 bytes.
    return {
        {"digits", digits, 0, kCheckValue, 9},
        {"digits, negative offset", digits, -5, kCheckValue, 9},
        {"digits, offset 4", digits, 4, ReferenceCrc(BytesOf("56789")), 5},
        {"digits, offset at the end", digits, 9, 0, 0},
        {"digits, offset past the end", digits, 1000, 0, 0},
        {"empty file", {}, 0, 0, 0},
        {"one full block", block, 0, ReferenceCrc(block), 65536},
        {"a block and one byte", blockAndOne, 0, ReferenceCrc(blockAndOne), 65537},
        {"a block and one byte, offset 1", blockAndOne, 1, ReferenceCrc(blockAndOne, 1), 65536},
        {"several blocks, offset in the second", severalBlocks, 70001, ReferenceCrc(severalBlocks, 70001), 130002},
        {"read in halves", halves, 0, ReferenceCrc(halves), (9 << 20) + 3},
        {"read in halves, odd offset", halves, 12345, ReferenceCrc(halves, 12345), (9 << 20) + 3 - 12345},
        {"offset leaves too little to halve", halves, (2 << 20) + 1, ReferenceCrc(halves, (2 << 20) + 1), (7 << 20) + 2},
    };
}

TEST_F(FileCrcTest, CoversTheFileFromTheStartOffset) {
    for (const FileCase& c : FileCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = Write("file.bin", c.content);
        // Both results start with values that no case expects, so a call that fails to set them is
        // noticed.
        int64_t byteCount = -7;
        uint16_t openResult = 99;
        EXPECT_EQ(FileCrc(path, c.startOffset, byteCount, openResult), c.expectedCrc);
        EXPECT_EQ(byteCount, c.expectedCount);
        EXPECT_EQ(openResult, 0);
        // The short form without the two results must give the same checksum.
        EXPECT_EQ(FileCrc(path, c.startOffset), c.expectedCrc);
    }
}

TEST_F(FileCrcTest, FileThatCannotBeOpenedGivesZeroAndTheSystemsCode) {
    const std::string plain = Write("plain", BytesOf("abc"));
    // Each path fails in the open itself, which is reported through openResult and a CRC of 0, not
    // by an exception.
    const struct {
        const char* name;
        std::string path;
        int expectedError;
    } cases[] = {
        {"missing file", folder.file("absent.bin"), ENOENT},
        {"missing folder", folder.file("absent") + "/file.bin", ENOENT},
        {"below a plain file", plain + "/file.bin", testing::kOnWindows ? ENOENT : ENOTDIR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int64_t byteCount = 12345;
        uint16_t openResult = 0;
        EXPECT_EQ(FileCrc(c.path, 0, byteCount, openResult), 0u);
        EXPECT_EQ(openResult, c.expectedError);
        EXPECT_EQ(byteCount, 12345) << "the byte count must be left alone";
    }
    EXPECT_EQ(ENOENT, 2);
}

TEST_F(FileCrcTest, FileWithoutReadPermissionGivesAccessDenied) {
    // Permission bits do not hold back the superuser, so the open would succeed and the test would
    // fail for no fault of the code.
    if (testing::RunningAsSuperuser()) GTEST_SKIP() << "the superuser may read any file";
    if (testing::kOnWindows) GTEST_SKIP() << "Windows keeps read permission in access lists, not in mode bits";
    const std::string path = Write("locked.bin", BytesOf("123456789"));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    int64_t byteCount = 12345;
    uint16_t openResult = 0;
    EXPECT_EQ(FileCrc(path, 0, byteCount, openResult), 0u);
    EXPECT_EQ(openResult, EACCES);
    EXPECT_EQ(byteCount, 12345);
}

TEST_F(FileCrcTest, FileHeldOpenByAnotherWriterCanBeChecksummed) {
    const std::string path = Write("shared.bin", BytesOf("123456789"));
    testing::OtherOpener other(path, false);
    ASSERT_TRUE(other.isOpen());
    // The other opener still has the file open here, so FileCrc must not ask for it exclusively.
    EXPECT_EQ(FileCrc(path, 0), kCheckValue);
    // The other opener keeps full access afterwards.
    EXPECT_TRUE(other.writeAt("X", 1, 0));
    // The write replaced the first byte, "1", so a fresh checksum has to see "X23456789".
    EXPECT_EQ(FileCrc(path, 0), ReferenceCrc(BytesOf("X23456789")));
}

TEST_F(FileCrcTest, ReadErrorAfterTheOpenThrowsWithTheSystemsCode) {
    // A folder opens read-only on Linux but cannot be read as a file; Windows refuses the open.
    if (testing::kOnWindows) {
        int64_t byteCount = 0;
        uint16_t openResult = 0;
        EXPECT_EQ(FileCrc(folder.path().string(), 0, byteCount, openResult), 0u);
        EXPECT_EQ(openResult, EISDIR);
        return;
    }
    // The open has already succeeded when the read fails, so the error arrives as an exception and
    // not through openResult.
    try {
        FileCrc(folder.path().string(), 0);
        FAIL() << "no exception";
    } catch (const std::system_error& error) {
        EXPECT_EQ(error.code().value(), EISDIR);
    }
}

// A disk that fails under the reader, in one pass or in two halves, is reported, never taken
// for the end of the file.
TEST_F(FileCrcTest, AFailingReadThrowsWithTheSystemsCode) {
    const std::string small = Write("small", RandomBytes((3 << 19) + 5, 6));  // three blocks, one pass
    const std::string halves = Write("halves", RandomBytes((9 << 20) + 3, 7));
    for (const std::string& path : {small, halves}) {
        // The first read fails before any data has come in, the second after some has been taken,
        // when a partial checksum could be mistaken for a result.
        for (const int nth : {1, 2}) {
            SCOPED_TRACE(path + ", read " + std::to_string(nth));
            FailReadForTesting(nth, EIO);
            try {
                FileCrc(path, 0);
                // ADD_FAILURE lets the test go on, where FAIL would return at once and leave the
                // seam switched on.
                ADD_FAILURE() << "no exception";
            } catch (const std::system_error& error) {
                EXPECT_EQ(error.code().value(), EIO);
            }
            // The seam is shared state outside this test, so it is turned off before the next
            // round and the tests after it.
            FailReadForTesting(0, 0);
        }
    }
}

}  // namespace
}  // namespace quarvel
