/*
 * Holds MD5 lanes, alone and fed in pairs, to digests found another way: fixed strings for short
 * texts and Md5Of for random data. A lane takes bytes through its own update, or beside a second
 * lane through UpdateTogether (the same bytes to both) or UpdateEach (separate bytes), and finish
 * then gives its digest. The random tests cut the data into pieces, since the digest must depend
 * on the bytes and their order, not on the calls that brought them.
 */
#include "recovery/md5_stitched.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "recovery/md5_hash.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

using testing::Bytes;
using testing::RandomBytes;

// Puts the high half of a byte before the low half, so 0xd4 becomes "d4" and the text compares
// with the lowercase strings below.
std::string Hex(const Md5& digest) {
    static const char* const kDigits = "0123456789abcdef";
    std::string text;
    for (uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}

Md5 LaneDigest(const uint8_t* data, size_t length) {
    Md5Lane lane;
    lane.update(data, length);
    return lane.finish();
}

// RFC 1321, appendix A.5.
TEST(Md5Stitched, GivesTheDigestsOfRfc1321) {
    // The two longest texts test the 64-byte block: 62 characters leave no room for the padding
    // byte and the 8-byte length, so the end takes a second block, and 80 fill one block and begin
    // another.
    const std::pair<std::string, std::string> vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"}};
    for (const auto& [text, digest] : vectors) {
        const Bytes bytes(text.begin(), text.end());
        EXPECT_EQ(Hex(LaneDigest(bytes.data(), bytes.size())), digest) << text;
        Md5Lane first, second;
        UpdateTogether(first, second, bytes.data(), bytes.size());
        EXPECT_EQ(Hex(first.finish()), digest) << text;
        EXPECT_EQ(Hex(second.finish()), digest) << text;
    }
}

// Two lanes fed together, the second begun on other bytes so that its blocks fall elsewhere in
// the data, give the library's digests, whatever the lengths and however the data is cut.
TEST(Md5Stitched, LanesFedTogetherInPiecesGiveTheLibrarysDigests) {
    std::mt19937 random(1321);
    const Bytes data = RandomBytes(300000, 21);
    for (int round = 0; round < 60; ++round) {
        // The first 30 rounds stay within 300 bytes, a few blocks at most; the others may take up
        // to all 300000.
        const size_t length = std::uniform_int_distribution<size_t>(0, round < 30 ? 300 : data.size())(random);
        // With a lead of 70, 6 bytes wait in the second lane, so its next block is full after 58
        // shared bytes while the first lane needs 64.
        const size_t lead = std::uniform_int_distribution<size_t>(0, 130)(random);  // the second lane's own bytes first
        const Bytes leadBytes = RandomBytes(lead, static_cast<uint32_t>(round));
        SCOPED_TRACE(::testing::Message() << "length " << length << ", second lane " << lead << " bytes ahead");

        Md5Lane first, second;
        second.update(leadBytes.data(), leadBytes.size());
        for (size_t at = 0; at < length;) {
            // A piece may be 0 bytes: the lanes then get an empty update and the loop draws again.
            // The min keeps the last piece within length.
            const size_t piece = std::min(length - at, std::uniform_int_distribution<size_t>(0, 5000)(random));
            UpdateTogether(first, second, data.data() + at, piece);
            at += piece;
        }
        Bytes secondBytes = leadBytes;
        secondBytes.insert(secondBytes.end(), data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
        // Read before finish(), which starts the lane over.
        EXPECT_EQ(first.length(), length);
        EXPECT_EQ(first.finish(), Md5Of(data.data(), length));
        EXPECT_EQ(second.finish(), Md5Of(secondBytes.data(), secondBytes.size()));
        EXPECT_EQ(LaneDigest(data.data(), length), Md5Of(data.data(), length));
    }
}

// Two lanes fed different bytes, cut into pieces of different sizes, so that one lane's pending
// block fills while the other's is empty and one ends long before the other.
TEST(Md5Stitched, LanesFedTheirOwnBytesGiveTheLibrarysDigests) {
    std::mt19937 random(64);
    const Bytes firstData = RandomBytes(200000, 7);
    const Bytes secondData = RandomBytes(200000, 8);
    for (int round = 0; round < 60; ++round) {
        const size_t most = round < 30 ? 300 : firstData.size();
        const size_t firstLength = std::uniform_int_distribution<size_t>(0, most)(random);
        const size_t secondLength = std::uniform_int_distribution<size_t>(0, most)(random);
        SCOPED_TRACE(::testing::Message() << "lengths " << firstLength << " and " << secondLength);

        Md5Lane first, second;
        for (size_t firstAt = 0, secondAt = 0; firstAt < firstLength || secondAt < secondLength;) {
            // Once a lane has all its bytes, the min gives it pieces of 0 while the other goes on,
            // so UpdateEach must also serve a lane that gets nothing.
            const size_t firstPiece = std::min(firstLength - firstAt, std::uniform_int_distribution<size_t>(0, 3000)(random));
            const size_t secondPiece = std::min(secondLength - secondAt, std::uniform_int_distribution<size_t>(0, 3000)(random));
            UpdateEach(first, firstData.data() + firstAt, firstPiece, second, secondData.data() + secondAt, secondPiece);
            firstAt += firstPiece;
            secondAt += secondPiece;
        }
        EXPECT_EQ(second.length(), secondLength);
        EXPECT_EQ(first.finish(), Md5Of(firstData.data(), firstLength));
        EXPECT_EQ(second.finish(), Md5Of(secondData.data(), secondLength));
    }
}

// A lane starts over once it has given its digest.
TEST(Md5Stitched, ALaneStartsOverAfterItsDigest) {
    const Bytes data = RandomBytes(1000, 5);
    Md5Lane lane;
    // 700 bytes are ten blocks and 60 bytes over, so a pending block left behind by finish() would
    // spoil the second digest.
    lane.update(data.data(), 700);
    lane.finish();
    lane.update(data.data(), data.size());
    EXPECT_EQ(lane.finish(), Md5Of(data.data(), data.size()));
}

}  // namespace
}  // namespace quarvel::recovery
