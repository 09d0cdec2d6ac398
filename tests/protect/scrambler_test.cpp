/*
 * Checks the two scrambling steps, a XOR with a key stream and a swap of neighbouring blocks,
 * together with the expansion of a password into that key stream. The memory versions are tested
 * on small known cases first and then serve as the reference for the passes that rewrite a file in
 * place. Both steps are their own inverse, which the file tests use to get the original back. The
 * remaining file tests cover start offsets outside the file and files that a pass must not touch.
 */
#include "protect/file_passes.h"
#include "protect/scrambler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/platform_files.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::BytesOf;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

const std::string kPassword = "Wordy!";

TEST(SwapLayoutFor, CutsRegionsIntoPairsOfBlocks) {
    struct Row {
        uint64_t region, block, pairs, tail;
    };
    // The rows fit a block of region / 32 + 2, capped at 32000, and as many whole pairs as the
    // region holds. For 1000 that is 31 + 2 = 33, and 1000 / 66 gives 15 pairs. From 1023936 on
    // the block stays at 32000 and only the number of pairs grows.
    const Row rows[] = {{0, 2, 0, 0},          {3, 2, 0, 3},           {4, 2, 1, 0},
                        {10, 2, 2, 2},         {63, 3, 10, 3},         {100, 5, 10, 0},
                        {1000, 33, 15, 10},    {32000, 1002, 15, 1940}, {1000000, 31252, 15, 62440},
                        {1023935, 31999, 15, 63965}, {1023936, 32000, 15, 63936}, {1400561, 32000, 21, 56561},
                        {1400832, 32000, 21, 56832}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.region);
        const SwapLayout layout = SwapLayoutFor(row.region);
        EXPECT_EQ(layout.blockLength, row.block);
        EXPECT_EQ(layout.pairCount, row.pairs);
        // What the pairs don't cover is the tail: 1000 - 15 x 2 x 33 = 10. With too many pairs the
        // unsigned subtraction would wrap to a huge number and fail as well.
        EXPECT_EQ(row.region - layout.pairCount * 2 * layout.blockLength, row.tail);
    }
}

TEST(SwapBytes, ExchangesTheBlocksOfEachPairAndLeavesTheTail) {
    // With blocks of 2 a pair takes 4 bytes, so "ABC" is all tail. Ten letters make two pairs,
    // ABCD to CDAB and EFGH to GHEF, and IJ stays in place.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"ABC", "ABC"}, {"ABCD", "CDAB"}, {"ABCDEFGHIJ", "CDABGHEFIJ"}};
    for (const auto& [before, after] : cases) {
        Bytes region = BytesOf(before);
        SwapBytes(region.data(), region.size());
        EXPECT_EQ(region, BytesOf(after)) << before;
    }
}

TEST(XorBytes, KeysEachByteByItsPlaceInTheRegion) {
    const std::vector<unsigned char> key = ExpandKey(kPassword);
    // This is 98299, so the first five bytes use the last five key bytes and the sixth uses key[0]
    // again.
    const uint64_t regionOffset = 3 * kKeyStreamLength - 5;  // the run crosses a key boundary
    const Bytes original = RandomBytes(40);
    Bytes data = original;
    XorBytes(key, data.data(), data.size(), regionOffset);
    for (size_t i = 0; i < data.size(); ++i)
        EXPECT_EQ(data[i], original[i] ^ key[(regionOffset + i) % kKeyStreamLength]) << i;
}

class FilePasses : public ::testing::Test {
protected:
    TempFolder folder;
    // Only a path: nothing exists there until a test writes it, which MissingFileIsNotCreated
    // depends on.
    std::string file = folder.file("data.bin");
};

TEST_F(FilePasses, SwapOfTheLettersAToJ) {
    WriteFileBytes(file, BytesOf("ABCDEFGHIJ"));
    SwapPass(file, 0);
    EXPECT_EQ(ReadFileBytes(file), BytesOf("CDABGHEFIJ"));
}

// Each file pass does what the pass in memory does, spares the bytes before the start, and
// undoes itself when run again.
TEST_F(FilePasses, MatchMemoryPassesAndUndoThemselvesForEveryRegionLength) {
    const std::vector<unsigned char> key = ExpandKey(kPassword);
    // Lengths 0 to 3 are too short for a pair, and 4 and 5 hold exactly one. The next three
    // surround the key length of 32768, and the last three surround the point where the block
    // reaches its cap of 32000.
    const size_t lengths[] = {0, 1, 2, 3, 4, 5, 32767, 32768, 32769, 1023935, 1023936, 1023937};
    for (int32_t start : {0, 271}) {
        for (size_t length : lengths) {
            SCOPED_TRACE(::testing::Message() << "start " << start << ", region " << length);
            const Bytes original = RandomBytes(start + length, static_cast<uint32_t>(length + start));
            const Bytes head(original.begin(), original.begin() + start);
            Bytes region(original.begin() + start, original.end());

            WriteFileBytes(file, original);
            XorPass(kPassword, file, start);
            Bytes expected = region;
            // Offset 0 means that the key begins at the start of the region, not of the file. With
            // a start of 271, a pass that keyed by file position would give different bytes here.
            XorBytes(key, expected.data(), expected.size(), 0);
            Bytes wanted = head;
            wanted.insert(wanted.end(), expected.begin(), expected.end());
            ASSERT_EQ(ReadFileBytes(file), wanted);
            // The second run has to restore the original, since the swap check below starts from
            // the file as this leaves it.
            XorPass(kPassword, file, start);
            ASSERT_EQ(ReadFileBytes(file), original);

            SwapPass(file, start);
            expected = region;
            SwapBytes(expected.data(), expected.size());
            wanted = head;
            wanted.insert(wanted.end(), expected.begin(), expected.end());
            ASSERT_EQ(ReadFileBytes(file), wanted);
            SwapPass(file, start);
            ASSERT_EQ(ReadFileBytes(file), original);
        }
    }
}

TEST_F(FilePasses, XorStartsTheKeyAgainAfter32768Bytes) {
    // The region is one byte longer than the key, so its last byte has index 32768 and meets
    // key[0].
    const Bytes original = RandomBytes(271 + 32769);
    WriteFileBytes(file, original);
    XorPass(kPassword, file, 271);
    EXPECT_EQ(ReadFileBytes(file).back(), original.back() ^ ExpandKey(kPassword)[0]);
}

TEST_F(FilePasses, StartAtOrPastTheEndChangesNothing) {
    const Bytes original = RandomBytes(271);
    WriteFileBytes(file, original);
    // 271 is exactly the file's length and leaves an empty region; for the larger starts, length
    // minus start would be negative.
    for (int32_t start : {271, 272, 5000}) {
        XorPass(kPassword, file, start);
        SwapPass(file, start);
        EXPECT_EQ(ReadFileBytes(file), original) << start;
    }
}

TEST_F(FilePasses, NegativeStartMeansTheWholeFile) {
    const Bytes original = RandomBytes(100);
    WriteFileBytes(file, original);
    // A negative start counts as 0. At 100 bytes the region divides into 10 pairs of 5-byte blocks
    // without a tail, so the swap reaches the whole file.
    SwapPass(file, -5);
    Bytes expected = original;
    SwapBytes(expected.data(), expected.size());
    EXPECT_EQ(ReadFileBytes(file), expected);
}

TEST_F(FilePasses, ReadOnlyFileIsLeftAlone) {
    const Bytes original = RandomBytes(5000);
    WriteFileBytes(file, original);
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    // Neither pass may throw when the file can't be opened for writing; an exception would fail
    // the test before the comparison.
    XorPass(kPassword, file, 0);
    SwapPass(file, 0);
    EXPECT_EQ(ReadFileBytes(file), original);
}

TEST_F(FilePasses, FileLockedByAnotherOpenerIsLeftAlone) {
    const Bytes original = RandomBytes(5000);
    WriteFileBytes(file, original);
    {
        // The inner scope closes the holder before the bytes are read back below.
        const testing::OtherOpener holder(file, true);
        ASSERT_TRUE(holder.isOpen());
        XorPass(kPassword, file, 0);
        SwapPass(file, 0);
    }
    EXPECT_EQ(ReadFileBytes(file), original);
}

#ifndef _WIN32
// A link is never opened: the file it points to keeps its bytes.
TEST_F(FilePasses, LinkIsLeftAlone) {
    const Bytes original = RandomBytes(5000);
    WriteFileBytes(file, original);
    const std::string link = folder.file("link.bin");
    std::filesystem::create_symlink(file, link);
    XorPass(kPassword, link, 0);
    SwapPass(link, 0);
    EXPECT_EQ(ReadFileBytes(file), original);
}
#endif

// A pass must open only what exists; a mode that creates files would leave an empty one behind.
TEST_F(FilePasses, MissingFileIsNotCreated) {
    XorPass(kPassword, file, 0);
    SwapPass(file, 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace quarvel

namespace quarvel {
namespace {

TEST(ExpandKey, GivesExactlyTheWantedLengthForEveryPasswordLength) {
    // Each sweep over the password yields as many bytes as it has characters. Widths 3, 7 and 19
    // don't divide 32768, so their last sweep is cut short, whereas 32 fits exactly 1024 times. A
    // wanted length of 10 is less than one sweep for 19 and 32.
    for (size_t width : {1u, 3u, 7u, 19u, 32u}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(ExpandKey(std::string(width, 'q')).size(), kKeyStreamLength);
        EXPECT_EQ(ExpandKey(std::string(width, 'q'), 10).size(), 10u);
    }
}

TEST(ExpandKey, IsTheSameForTheSamePasswordAndDiffersForAnother) {
    EXPECT_EQ(ExpandKey("secret"), ExpandKey("secret"));
    EXPECT_NE(ExpandKey("secret"), ExpandKey("secreT"));
}

// "abc" = 97, 98, 99. Sweep 1 adds 1, 0, 3 (255 mod 2, 3, 4) and each right neighbour as it was:
// 97+1+98 = 196, 98+0+99 = 197, 99+3 = 102. Sweep 2 adds 0, 3, 0 (255 mod 3, 4, 5):
// 196+0+197 = 393 -> 137, 197+3+102 = 302 -> 46, 102+0 = 102.
TEST(ExpandKey, FirstTwoSweepsOfAThreeCharacterPasswordWorkedByHand) {
    const std::vector<unsigned char> key = ExpandKey("abc");
    const std::vector<unsigned char> firstSix(key.begin(), key.begin() + 6);
    EXPECT_EQ(firstSix, (std::vector<unsigned char>{196, 197, 102, 137, 46, 102}));
}

// 32,768 = 10,922 x 3 + 2: the tail repeats the first two bytes of the last sweep.
TEST(ExpandKey, TailRepeatsTheStartOfTheLastSweep) {
    const std::vector<unsigned char> key = ExpandKey("abc");
    // The last whole sweep fills 32763 to 32765, so the two bytes left over are compared with the
    // first two of that sweep.
    EXPECT_EQ(key[32766], key[32763]);
    EXPECT_EQ(key[32767], key[32764]);
}

// With one character there is no neighbour: byte s is the character plus the sum of
// 255 mod (1 + t) for t = 1..s, which covers the divisors above 255 (each lowering it by 1).
TEST(ExpandKey, SingleCharacterFollowsTheRunningSumOfTheConstants) {
    const std::vector<unsigned char> key = ExpandKey("A");
    unsigned sum = 'A';
    for (size_t s = 1; s <= kKeyStreamLength; ++s) {
        // For 'A' = 65 the sum runs 66, 66, 69, as 255 mod 2, 3 and 4 are 1, 0 and 3. It is cut to
        // a byte only when compared, which gives the same result as wrapping at every step, and
        // its total of a few million fits an unsigned.
        sum += 255 % (1 + s);
        ASSERT_EQ(key[s - 1], static_cast<unsigned char>(sum)) << "sweep " << s;
    }
}

TEST(ExpandKey, LeavesThePasswordAsItWas) {
    std::string password = "\xFA\x01 pass";
    const std::string before = password;
    ExpandKey(password);
    EXPECT_EQ(password, before);
}

// A sweep over no characters yields no bytes, so the wanted length could never be reached.
TEST(ExpandKey, RefusesAnEmptyPassword) { EXPECT_THROW(ExpandKey(""), std::invalid_argument); }

}  // namespace
}  // namespace quarvel
