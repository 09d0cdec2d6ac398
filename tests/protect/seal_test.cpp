/*
 * Checks that sealing a diced file and unsealing it are exact opposites, and that a guessed
 * password can be judged by the check value SealFile returned. The tests write random bytes, seal
 * them and compare the result with the original or with the in-memory scrambler. In a first file
 * the 271 header bytes stay in clear; a later file is sealed from its first byte. CheckPassword
 * unseals the file when the guess is right, while PasswordFits only reads it, so the two are
 * tested for different effects on the file.
 */
#include "protect/scrambler.h"
#include "protect/password_fits.h"
#include "protect/payload_scrambler.h"
#include "protect/seal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <stdexcept>

#include "format/diced_header.h"
#include "format/crc32.h"
#include "support/platform_files.h"
#include "support/read_count.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

const std::string kPassword = "Open sesame";

// from may equal the size, which gives an empty result, but must not exceed it.
Bytes Slice(const Bytes& bytes, size_t from) { return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end()); }

TEST(RaisedCopy, RaisesEachCharacterByItsPositionWrappingPast255) {
    // Positions count from 1, so the nine A's become B to J, and 250 + 10 = 260 wraps to 4.
    std::string password = "AAAAAAAAA\xFA";  // code 250 at position 10
    const std::string raised = RaisedCopy(password);
    EXPECT_EQ(raised, std::string("BCDEFGHIJ\x04"));
    EXPECT_EQ(password, "AAAAAAAAA\xFA");
}

class SealFixture : public ::testing::Test {
protected:
    TempFolder folder;
    std::string file = folder.file("data-01.qvl");
};

// Sealing spares the header, unsealing gives every byte back, whatever the payload's length.
TEST_F(SealFixture, SealThenUnsealGivesTheFileBack) {
    for (bool firstFile : {true, false}) {
        // As a first file, the lengths up to 271 have no payload, 275 has a single 4-byte pair,
        // and 32768 + 271 has exactly one key length. 1400832 leaves 1400561 bytes after the
        // header, enough for 21 pairs of the largest blocks and a tail.
        for (size_t length : {0u, 3u, 271u, 275u, 32768u + 271u, 1400832u}) {
            SCOPED_TRACE(::testing::Message() << "first " << firstFile << ", length " << length);
            const Bytes original = RandomBytes(length, static_cast<uint32_t>(length));
            WriteFileBytes(file, original);
            SealFile(file, kPassword, firstFile);
            const Bytes sealed = ReadFileBytes(file);
            // A shorter file has no full header, and the iterators would run past its end.
            if (firstFile && length >= 271) {
                EXPECT_EQ(Bytes(sealed.begin(), sealed.begin() + 271), Bytes(original.begin(), original.begin() + 271));
            }
            // With an empty payload the sealed file equals the original, and a payload of a few
            // bytes could match by chance.
            if (length > 300) {
                EXPECT_NE(sealed, original);
            }
            UnsealFile(file, kPassword, firstFile);
            EXPECT_EQ(ReadFileBytes(file), original);
        }
    }
}

// A later diced file has no header: the whole file is the region.
TEST_F(SealFixture, LaterFileIsSealedFromItsFirstByte) {
    const Bytes original = RandomBytes(1000);
    WriteFileBytes(file, original);
    SealFile(file, kPassword, false);
    Bytes expected = original;
    // One call may cover the whole region, since it starts at offset 0 and ends where the region
    // ends.
    PayloadScrambler(kPassword, expected.size()).seal(expected.data(), expected.size(), 0);
    EXPECT_EQ(ReadFileBytes(file), expected);
}

TEST_F(SealFixture, CheckValueIsThePayloadCrcWhateverThePassword) {
    const Bytes original = RandomBytes(5000);
    // The CRC is taken over the payload in clear, after the header, starting from all ones and
    // inverted at the end.
    const uint32_t payloadCrc = UpdateCrc(0xFFFFFFFFu, original.data() + 271, original.size() - 271) ^ 0xFFFFFFFFu;
    for (const std::string password : {"abc", "another password", "\xE9\xE9\xE9"}) {
        WriteFileBytes(file, original);
        EXPECT_EQ(SealFile(file, password, true), payloadCrc) << password;
        // Unsealing returns the CRC of the recovered bytes. It equals the value from sealing when
        // the password is right, which is what makes a wrong guess detectable.
        EXPECT_EQ(UnsealFile(file, password, true), payloadCrc) << password;
    }
}

TEST_F(SealFixture, CheckPasswordLeavesWrongGuessesSealedAndRightOneInClear) {
    const Bytes original = RandomBytes(100000);
    WriteFileBytes(file, original);
    const uint32_t check = SealFile(file, kPassword, true);
    const Bytes sealed = ReadFileBytes(file);

    // The first guess differs from the password only in the case of its last letter. The file has
    // to be sealed again after each miss, or the next guess would start from damaged bytes.
    for (const std::string& wrong : {std::string("Open sesamE"), std::string("abc"), std::string(32, 'x')}) {
        EXPECT_FALSE(CheckPassword(wrong, file, check)) << wrong;
        EXPECT_EQ(ReadFileBytes(file), sealed) << wrong;
    }
    // This has to come last, because a right guess leaves the file unsealed.
    EXPECT_TRUE(CheckPassword(kPassword, file, check));
    EXPECT_EQ(ReadFileBytes(file), original);
}

TEST_F(SealFixture, MissingFileFailsTheCheck) {
    EXPECT_FALSE(CheckPassword(kPassword, folder.file("missing-01.qvl"), 12345));
}

// The in-memory scrambler, fed in chunks of several sizes, gives the bytes the file passes give.
TEST_F(SealFixture, PayloadScramblerMatchesTheFilePassesChunkByChunk) {
    for (size_t region : {0u, 3u, 4u, 10u, 1000u, 32769u, 1023937u, 1400561u}) {
        const Bytes clear = RandomBytes(region, static_cast<uint32_t>(region) + 7);
        // The 271 bytes in front take the header's place, so SealFile scrambles exactly the bytes
        // of clear.
        Bytes onDisk = RandomBytes(271, 99);
        onDisk.insert(onDisk.end(), clear.begin(), clear.end());
        WriteFileBytes(file, onDisk);
        SealFile(file, kPassword, true);
        const Bytes sealed = Slice(ReadFileBytes(file), 271);

        const PayloadScrambler scrambler(kPassword, region);
        // The smallest chunk that holds whole pairs. A swap needs both blocks of a pair in memory,
        // so chunks must be multiples of it, except for one that reaches the region's end.
        const size_t step = scrambler.alignment();
        // The last size exceeds the region, so a single call handles everything, tail included.
        // For a region of 1000 the step is 66, and chunks of 198 start at 0, 198 and so on up to
        // 990, where only the 10 tail bytes remain.
        for (size_t chunk : {step, 3 * step, 17 * step, region + step}) {
            SCOPED_TRACE(::testing::Message() << "region " << region << ", chunk " << chunk);
            Bytes data = clear;
            for (size_t at = 0; at < region; at += chunk)
                scrambler.seal(data.data() + at, std::min(chunk, region - at), at);
            EXPECT_EQ(data, sealed);
            for (size_t at = 0; at < region; at += chunk)
                scrambler.unseal(data.data() + at, std::min(chunk, region - at), at);
            EXPECT_EQ(data, clear);
        }
    }
}

TEST(PayloadScrambler, RefusesChunksThatCutAPair) {
    const PayloadScrambler scrambler(kPassword, 1000);  // blocks of 33, pairs of 66
    ASSERT_EQ(scrambler.alignment(), 66u);
    Bytes data(1000);
    EXPECT_THROW(scrambler.seal(data.data() + 33, 66, 33), std::invalid_argument);   // starts mid-pair
    EXPECT_THROW(scrambler.seal(data.data(), 100, 0), std::invalid_argument);        // ends mid-pair
    EXPECT_THROW(scrambler.unseal(data.data(), 1000, 66), std::invalid_argument);    // runs past the end
    // 990 is 15 x 66, where the pairs end, so a length that is no multiple of 66 is accepted here.
    EXPECT_NO_THROW(scrambler.seal(data.data() + 990, 10, 990));                      // the tail, to the end
}

class PasswordFitsFixture : public SealFixture {
protected:
    // The modification time is read after the last write, so any later change to it comes from the
    // code under test.
    void SetUp() override {
        WriteFileBytes(file, RandomBytes(271 + 1400561));
        check = SealFile(file, kPassword, true);
        sealed = ReadFileBytes(file);
        before = testing::ModificationTimeOf(file);
    }
    uint32_t check = 0;
    Bytes sealed;
    timespec before{};
};

TEST_F(PasswordFitsFixture, TellsRightFromWrongWithoutWritingTheFile) {
    EXPECT_TRUE(PasswordFits(kPassword, file, check));
    EXPECT_FALSE(PasswordFits("Open sesamE", file, check));
    // Even the right password fails when the check value differs by a single bit.
    EXPECT_FALSE(PasswordFits(kPassword, file, check ^ 1));
    EXPECT_EQ(ReadFileBytes(file), sealed);
    // Equal bytes alone would not reveal a rewrite that put the same content back; the time does.
    EXPECT_TRUE(testing::SameTime(testing::ModificationTimeOf(file), before));
}

TEST_F(PasswordFitsFixture, WorksOnAReadOnlyFile) {
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    EXPECT_TRUE(PasswordFits(kPassword, file, check));
}

// A file that cannot be read has no payload to match, even against a check value of 0; nor has
// a link (never followed) or a FIFO (never waited on).
TEST_F(PasswordFitsFixture, RefusesWhatIsNotARegularFileOfItsOwn) {
    // The CRC of no bytes is 0, so code that took a missing file for an empty payload would
    // wrongly report a fit.
    EXPECT_FALSE(PasswordFits(kPassword, folder.file("missing-01.qvl"), 0));
    const std::string link = folder.file("link-01.qvl");
    if (testing::MakeLink(file, link))
        EXPECT_FALSE(PasswordFits(kPassword, link, check));
    else
        ASSERT_TRUE(testing::kOnWindows) << "only Windows may refuse to make a link";
    const std::string fifo = folder.file("fifo-01.qvl");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a plain
    // open would hang the test.
    if (testing::TryMakeFifo(fifo))
        EXPECT_FALSE(PasswordFits(kPassword, fifo, 0xFFFFFFFFu));
    else
        ASSERT_TRUE(testing::kOnWindows) << "only Windows has no FIFOs";
}

// A payload longer than the set leaves room for is not read at all.
TEST_F(PasswordFitsFixture, APayloadBeyondTheBoundDoesNotFit) {
    // The bound is inclusive: the payload is exactly 1400561 bytes long, and a limit one byte
    // lower refuses even the right password.
    EXPECT_TRUE(PasswordFits(kPassword, file, check, 1400561));
    EXPECT_FALSE(PasswordFits(kPassword, file, check, 1400560));
}


// A large set's check covers the first MiB of the payload in clear, and only that: the same
// bytes under a small set's mark are checked whole.
TEST(PasswordFitsTest, ALargeSetsCheckCoversTheFirstMiBOfThePayload) {
    TempFolder folder;
    const std::string file = folder.file("big-01.qvl");
    DicedHeader header;
    header.Signature = {'Q', 'V', 'L'};
    header.FormatMark = {'f', '2'};
    header.FileCount = 2;
    // The shift is done in 64 bits because 5 GiB doesn't fit a 32-bit int. It is only the size the
    // header declares; the file written below has little more than 3 MiB.
    header.TotalSize = int64_t{5} << 30;
    header.DiceSize = 3 * 1048576 + 12345 + 271;
    header.HasPassword = 1;
    const DicedHeaderBytes headerBytes = EncodeDicedHeader(header);
    const Bytes payload = RandomBytes(3 * 1048576 + 12345);
    Bytes bytes(headerBytes.begin(), headerBytes.end());
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    WriteFileBytes(file, bytes);
    // This value covers the whole payload, so the one for the first MiB is computed separately,
    // from the clear bytes still in memory.
    const uint32_t whole = SealFile(file, kPassword, true);
    Crc32 firstMiB;
    firstMiB.update(payload.data(), 1048576);

    EXPECT_TRUE(PasswordFits(kPassword, file, firstMiB.value()));
    // The header, the first MiB and the rest of the swapped pair it ends in: no more.
    const uint64_t read = testing::BytesReadFrom({file}, [&] { PasswordFits(kPassword, file, firstMiB.value()); })[0];
    // At this payload length the blocks are 32000 bytes and a pair 64000. The first MiB ends
    // inside the 17th pair, which ends at 1088000, so 39424 further bytes are needed; the bound
    // allows up to one whole pair.
    EXPECT_LE(read, 271 + 1048576 + 64'000) << read;
    EXPECT_FALSE(PasswordFits(kPassword, file, whole));
    EXPECT_FALSE(PasswordFits("Open sesamE", file, firstMiB.value()));

    WriteFileBytes(folder.file("small-01.qvl"), [&] {
        Bytes small = ReadFileBytes(file);
        // The header is in clear, so changing this one byte gives the file a small set's mark
        // while its sealed payload stays the same.
        small[17] = '1';
        return small;
    }());
    EXPECT_TRUE(PasswordFits(kPassword, folder.file("small-01.qvl"), whole));
    EXPECT_FALSE(PasswordFits(kPassword, folder.file("small-01.qvl"), firstMiB.value()));
}

}  // namespace
}  // namespace quarvel
