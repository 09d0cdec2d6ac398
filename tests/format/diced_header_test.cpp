/*
 * Checks the 271-byte header at the front of a set's first diced file, as raw bytes and through
 * its readers. WriteDicedHeader takes the checksums from a DicedHeader and the counts, sizes and
 * protection from a HeaderPlan; the tests then compare the file's bytes or read them back. Where a
 * damaged or impossible header is needed, the bytes come from EncodeDicedHeader or are set by
 * hand. The mark at bytes 16 and 17 picks the layout: f1 has a 32-bit size only, while f2 and f3
 * add 64-bit sizes from byte 32 on, under a CRC-32 of their own.
 */
#include <gtest/gtest.h>

#include "format/diced_header.h"
#include "format/crc32.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;

// Only the two checksums are set here. The signature, mark, counts and password flag are filled in
// from the plan on writing, so LargeHeaderBytes, which encodes without a plan, has to set them
// itself.
DicedHeader SampleHeader() {
    DicedHeader header;
    header.TotalCrc = 0xCBF43926;
    header.PasswordCheck = 0x01020304;
    return header;
}

TEST(DicedHeaderTest, WritesEveryFieldLittleEndianAndZerosElsewhere) {
    testing::TempFolder folder;
    const std::string path = folder.file("a-01.qvl");
    DicedHeader header = SampleHeader();
    ASSERT_TRUE(WriteDicedHeader(path, OpenMode::OpenCreate, header, HeaderPlan{3, 0x00ABCDEF, true}));

    // Starting from 271 zeros makes the comparison cover the file's length and the gaps as well: a
    // stray byte at 3, in 18 to 26 or from 32 on fails the test.
    Bytes expected(271, 0);
    const Bytes fields = {'Q', 'V', 'L', 0, 3, 0, 0, 0, 0xEF, 0xCD, 0xAB, 0x00, 0x26, 0x39, 0xF4, 0xCB, 'f', '1'};
    std::copy(fields.begin(), fields.end(), expected.begin());
    expected[27] = 1;
    expected[28] = 0x04, expected[29] = 0x03, expected[30] = 0x02, expected[31] = 0x01;
    EXPECT_EQ(testing::ReadFileBytes(path), expected);
}

// 2147483647 is the largest size a signed 32-bit field can hold. The plan has no password, yet the
// check value still goes to disk and comes back, so a non-zero PasswordCheck does not mean that
// the set has a password.
TEST(DicedHeaderTest, RoundTripsThroughTheFile) {
    testing::TempFolder folder;
    const std::string path = folder.file("a-01.qvl");
    DicedHeader written = SampleHeader();
    WriteDicedHeader(path, OpenMode::OpenCreate, written, HeaderPlan{99, 2147483647, false});

    DicedHeader read;
    ASSERT_TRUE(ReadDicedHeader(path, read));
    EXPECT_EQ(read.FileCount, 99);
    EXPECT_EQ(read.TotalSize, 2147483647);
    EXPECT_EQ(read.TotalCrc, 0xCBF43926u);
    EXPECT_EQ(read.HasPassword, 0);
    EXPECT_EQ(read.PasswordCheck, 0x01020304u);
}

// The header is written a second time over a file that already holds payload, so OpenWrite must
// change the first 271 bytes in place and must not truncate as a fresh file would allow.
TEST(DicedHeaderTest, SecondWriteKeepsTheFileLength) {
    testing::TempFolder folder;
    const std::string path = folder.file("a-01.qvl");
    DicedHeader header = SampleHeader();
    WriteDicedHeader(path, OpenMode::OpenCreate, header, HeaderPlan{2, 1000, true});
    {
        // The inner scope ends the life of this file object before the header is rewritten through
        // the same path.
        DiskFile file = OpenDiskFile(path, OpenMode::OpenWrite);
        file.seek(271);
        Bytes payload(500, 0x5A);
        file.write(payload.data(), payload.size());
    }
    header.PasswordCheck = 0xDEADBEEF;
    WriteDicedHeader(path, OpenMode::OpenWrite, header, HeaderPlan{2, 1000, true});
    Bytes bytes = testing::ReadFileBytes(path);
    // 271 header bytes and 500 payload bytes make 771. Byte 28 is the lowest byte of the new check
    // 0xDEADBEEF, and byte 770 is the last payload byte.
    ASSERT_EQ(bytes.size(), 771u);
    EXPECT_EQ(bytes[28], 0xEF);
    EXPECT_EQ(bytes[770], 0x5A);
}

// Each case changes one byte of a valid header. The rule of five bytes (0 to 2, 16 and 17) holds
// for the f1 mark: 0x32 at byte 17 turns it into f2, whose extension is then checked as well, and
// the zeros there do not pass.
TEST(DicedHeaderTest, ValidityLooksAtFiveBytesOnly) {
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
        bool valid;
    };
    const Case cases[] = {
        {"any other byte", 100, 0xFF, true},      {"gap byte", 3, 0x7F, true},
        {"reserved byte", 20, 0x7F, true},        {"lower-case signature", 0, 'q', false},
        {"third signature letter", 2, 'X', false}, {"byte 16", 16, 'F', false},
        {"byte 17 is 0x32", 17, 0x32, false},
    };
    testing::TempFolder folder;
    for (const auto& c : cases) {
        Bytes bytes(271, 0);
        // These five bytes alone make a valid small set header; a file count and a size of zero do
        // not stop it from being accepted.
        bytes[0] = 'Q', bytes[1] = 'V', bytes[2] = 'L', bytes[16] = 0x66, bytes[17] = 0x31;
        bytes[c.at] = c.value;
        testing::WriteFileBytes(folder.file("h"), bytes);
        DicedHeader header;
        EXPECT_EQ(ReadDicedHeader(folder.file("h"), header), c.valid) << c.what;
    }
}

// One header object is reused for all the reads, so that values from an earlier good read would
// show up if a failed read left them in place.
TEST(DicedHeaderTest, ShortOrUnreadableFileLeavesNoStaleHeader) {
    testing::TempFolder folder;
    DicedHeader header = SampleHeader();
    WriteDicedHeader(folder.file("good"), OpenMode::OpenCreate, header, HeaderPlan{5, 123, true});
    ASSERT_TRUE(ReadDicedHeader(folder.file("good"), header));

    testing::WriteFileBytes(folder.file("short"), testing::BytesOf("QV"));
    EXPECT_FALSE(ReadDicedHeader(folder.file("short"), header));
    EXPECT_EQ(header.FileCount, 0);
    EXPECT_EQ(header.TotalCrc, 0u);

    // The failed read above has already emptied the header, so it is filled again; otherwise the
    // zero size expected after the missing file would prove nothing.
    ASSERT_TRUE(ReadDicedHeader(folder.file("good"), header));
    EXPECT_FALSE(ReadDicedHeader(folder.file("missing"), header));
    EXPECT_EQ(header.TotalSize, 0);
    EXPECT_FALSE(ReadDicedHeader(folder.path().string(), header));  // a folder is not a diced file
}

// Encoding and decoding do not judge the values, so even senseless counts must come back
// unchanged. TotalSize is wider than its four bytes at offset 8, so the sign has to be restored:
// FF FF FF FF read as unsigned would give 4294967295 instead of -1.
TEST(DicedHeaderTest, NegativeCountsSurviveTheRoundTrip) {
    DicedHeader header;
    header.FileCount = -5;
    header.TotalSize = -1;
    DicedHeaderBytes bytes = EncodeDicedHeader(header);
    DicedHeader back = DecodeDicedHeader(bytes.data(), bytes.size());
    EXPECT_EQ(back.FileCount, -5);
    EXPECT_EQ(back.TotalSize, -1);
    EXPECT_EQ(bytes[8], 0xFF);
}


// Every small set's header as it always was, whatever the sizes around the 2 GiB edge.
TEST(DicedHeaderTest, SmallSetHeadersKeepTheirBytes) {
    struct Case {
        int64_t size;
        int64_t diceSize;
        // The four bytes expected at offset 8, lowest first: 32769 is 0x8001 and so gives 01 80 00
        // 00.
        Bytes sizeBytes;
    };
    const Case cases[] = {
        {32769, 32768, {0x01, 0x80, 0x00, 0x00}},
        {2147483647, 31 * 1048576, {0xFF, 0xFF, 0xFF, 0x7F}},
        {2147483647, 4294967295, {0xFF, 0xFF, 0xFF, 0x7F}},  // a dice size past 31 MB does not change the kind
        {1073741824, 104857600, {0x00, 0x00, 0x00, 0x40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        DicedHeader header = SampleHeader();
        // The dice size is passed in although the small layout has no place for it: the bytes from
        // 32 on must stay zero.
        const HeaderPlan plan{7, c.size, false, c.diceSize};
        testing::TempFolder folder;
        ASSERT_TRUE(WriteDicedHeader(folder.file("a-01.qvl"), OpenMode::OpenCreate, header, plan));
        Bytes expected(271, 0);
        const Bytes fields = {'Q', 'V', 'L', 0, 7, 0, 0, 0};
        std::copy(fields.begin(), fields.end(), expected.begin());
        std::copy(c.sizeBytes.begin(), c.sizeBytes.end(), expected.begin() + 8);
        expected[12] = 0x26, expected[13] = 0x39, expected[14] = 0xF4, expected[15] = 0xCB;
        expected[16] = 'f', expected[17] = '1';
        expected[28] = 0x04, expected[29] = 0x03, expected[30] = 0x02, expected[31] = 0x01;
        EXPECT_EQ(testing::ReadFileBytes(folder.file("a-01.qvl")), expected);
        EXPECT_EQ(header.DiceSize, 0);  // a small set does not record it
    }
}

// Sets the large mark by hand, whatever the sizes, so a test can get a header with sizes that do
// not belong in a large set. EncodeDicedHeader still puts a matching check over them, which leaves
// the sizes themselves as the only reason to refuse it.
DicedHeaderBytes LargeHeaderBytes(int64_t size, int64_t diceSize) {
    DicedHeader header = SampleHeader();
    header.Signature = {'Q', 'V', 'L'};
    header.FormatMark = {'f', '2'};
    header.FileCount = 2;
    header.TotalSize = size;
    header.DiceSize = diceSize;
    header.HasPassword = 1;
    return EncodeDicedHeader(header);
}

// 6442450944 is 0x180000000, which no longer fits in 32 bits. The old size field is filled with
// FF, and the real size stands in the eight bytes from 32 on as 00 00 00 80 01 00 00 00, followed
// by the dice size.
TEST(DicedHeaderTest, LargeSetWritesItsExtensionAndReadsItBack) {
    testing::TempFolder folder;
    const std::string path = folder.file("a-01.qvl");
    DicedHeader written = SampleHeader();
    const int64_t size = 6442450944;  // 6 GiB
    ASSERT_TRUE(WriteDicedHeader(path, OpenMode::OpenCreate, written, HeaderPlan{2, size, true, 4294967295}));

    const Bytes bytes = testing::ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 271u);
    EXPECT_EQ(bytes[17], 0x32);
    EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), Bytes(4, 0xFF));
    EXPECT_EQ(Bytes(bytes.begin() + 32, bytes.begin() + 40), (Bytes{0, 0, 0, 0x80, 1, 0, 0, 0}));
    EXPECT_EQ(Bytes(bytes.begin() + 40, bytes.begin() + 48), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
    Crc32 crc;
    // The check covers exactly the two 64-bit sizes, bytes 32 to 47, and is itself stored at 48 to
    // 51, lowest byte first. The remaining 271 - 52 = 219 bytes stay zero.
    crc.update(bytes.data() + 32, 16);
    uint32_t stored = 0;
    for (int i = 0; i < 4; ++i) stored |= static_cast<uint32_t>(bytes[48 + i]) << (8 * i);
    EXPECT_EQ(stored, crc.value());
    EXPECT_EQ(Bytes(bytes.begin() + 52, bytes.end()), Bytes(219, 0));

    DicedHeader read;
    ASSERT_EQ(ExamineDicedHeader(path, read), HeaderVerdict::DicedFileOne);
    EXPECT_TRUE(IsLargeSet(read));
    EXPECT_EQ(read.TotalSize, size);
    EXPECT_EQ(read.DiceSize, 4294967295);
    EXPECT_EQ(read.FileCount, 2);
    EXPECT_EQ(read.TotalCrc, 0xCBF43926u);
    EXPECT_EQ(read.PasswordCheck, 0x01020304u);
}

// 2147483648 is the smallest size of a large set, one more than the small layout's limit. Code
// that asks only for the small mark turns it away, while the full judgement accepts it.
TEST(DicedHeaderTest, LargeSetIsRefusedByTheSmallSetRule) {
    const DicedHeaderBytes bytes = LargeHeaderBytes(int64_t{1} << 31, 1048576);
    const DicedHeader header = DecodeDicedHeader(bytes.data(), bytes.size());
    EXPECT_FALSE(HasSmallSetMark(header));
    EXPECT_EQ(JudgeDicedHeader(bytes.data(), bytes.size()), HeaderVerdict::DicedFileOne);
}

TEST(DicedHeaderTest, DamagedExtensionIsDamageNotASize) {
    struct Case {
        const char* what;
        size_t at;
        uint8_t value;
    };
    // Some of these changes leave a believable size, so only the check can find them: 5000000000
    // has F2 at byte 33, and F3 there would read as 5000000256.
    const Case cases[] = {
        {"a size byte", 33, 0x01},  {"the top size byte", 39, 0x80}, {"a dice size byte", 41, 0x10},
        {"the check", 50, 0x00},    {"the check's top", 51, 0xEE},
    };
    for (const auto& c : cases) {
        DicedHeaderBytes bytes = LargeHeaderBytes(5000000000, 4294967295);
        // The value is a mask to flip bits with. A mask of 0 would change nothing, so it stands
        // for flipping the whole byte.
        bytes[c.at] ^= c.value == 0 ? 0xFF : c.value;
        EXPECT_EQ(JudgeDicedHeader(bytes.data(), bytes.size()), HeaderVerdict::Damaged) << c.what;
    }

    // Sizes no large set can hold, under a check that matches them.
    const std::pair<int64_t, int64_t> impossible[] = {{2147483647, 1048576}, {5000000000, 32767}, {5000000000, 5000000000}};
    // In turn: a size that still fits the small layout, a dice size one below 32768, and a dice
    // size above 4294967295 that is also as large as the whole payload.
    for (const auto& [size, diceSize] : impossible) {
        const DicedHeaderBytes bytes = LargeHeaderBytes(size, diceSize);
        EXPECT_EQ(JudgeDicedHeader(bytes.data(), bytes.size()), HeaderVerdict::Damaged) << size << " " << diceSize;
    }

    // A large set's header cut short loses its extension.
    const DicedHeaderBytes whole = LargeHeaderBytes(5000000000, 4294967295);
    // 40 bytes still hold the mark and the size but neither the dice size nor the check. The
    // verdict is damage, since the mark has already shown what kind of header it is.
    EXPECT_EQ(JudgeDicedHeader(whole.data(), 40), HeaderVerdict::Damaged);
    testing::TempFolder folder;
    testing::WriteFileBytes(folder.file("a-01.qvl"), Bytes(whole.begin(), whole.begin() + 40));
    DicedHeader header;
    EXPECT_FALSE(ReadDicedHeader(folder.file("a-01.qvl"), header));
}

// Encryption picks the f3 layout by itself: even 100000 bytes, which would fit the 32-bit field,
// get FF there and their real size in the extension.
TEST(DicedHeaderTest, EncryptedSetTakesTheLargeLayoutAtAnySize) {
    struct Case {
        const char* what;
        int64_t size;
        int64_t diceSize;
    };
    const Case cases[] = {{"a small payload", 100000, 32768}, {"beyond 2 GiB", 6442450944, 4294967295}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TempFolder folder;
        const std::string path = folder.file("a-01.qvl");
        DicedHeader written = SampleHeader();
        // A password check asked for is not written: an encrypted set has none.
        ASSERT_TRUE(WriteDicedHeader(path, OpenMode::OpenCreate, written, HeaderPlan{4, c.size, true, c.diceSize, true}));

        const Bytes bytes = testing::ReadFileBytes(path);
        ASSERT_EQ(bytes.size(), 271u);
        EXPECT_EQ(Bytes(bytes.begin() + 16, bytes.begin() + 18), (Bytes{'f', '3'}));
        EXPECT_EQ(Bytes(bytes.begin() + 8, bytes.begin() + 12), Bytes(4, 0xFF));
        // Byte 27 is the password flag and 28 to 31 the check. Both stay zero although the plan
        // asks for a password and the sample header carries a check value.
        EXPECT_EQ(Bytes(bytes.begin() + 27, bytes.begin() + 32), Bytes(5, 0));
        Crc32 crc;
        crc.update(bytes.data() + 32, 16);
        // The top byte is widened to unsigned before the shift, because a byte of 0x80 or more
        // moved up by 24 bits does not fit in a signed int.
        EXPECT_EQ(bytes[48] | bytes[49] << 8 | bytes[50] << 16 | static_cast<uint32_t>(bytes[51]) << 24, crc.value());

        DicedHeader read;
        ASSERT_EQ(ExamineDicedHeader(path, read), HeaderVerdict::DicedFileOne);
        EXPECT_FALSE(HasSmallSetMark(read));  // a reader of small sets alone takes it for no diced file
        EXPECT_FALSE(IsLargeSet(read));       // nor does a reader of large sets take it for one
        EXPECT_EQ(ProtectionOf(read), Protection::Encrypt);
        EXPECT_EQ(RecordedSourceSize(read), static_cast<uint64_t>(c.size));
        EXPECT_EQ(read.DiceSize, c.diceSize);
        EXPECT_EQ(read.TotalCrc, 0xCBF43926u);

        Bytes damaged = bytes;
        // For the small payload this turns 100000 into 100256, a size that is possible in itself,
        // so the extension's check has to catch it.
        damaged[33] ^= 0x01;
        EXPECT_EQ(JudgeDicedHeader(damaged.data(), damaged.size()), HeaderVerdict::Damaged);
    }
}

// With the f1 and f2 marks the password byte decides between None and Scramble, and the third row
// shows this for a large set. In the last row the password flag is false and the f3 mark alone
// gives Encrypt.
TEST(DicedHeaderTest, ProtectionFollowsTheMarkAndThePasswordByte) {
    const std::pair<HeaderPlan, Protection> rows[] = {
        {HeaderPlan{2, 1000, false}, Protection::None},
        {HeaderPlan{2, 1000, true}, Protection::Scramble},
        {HeaderPlan{2, int64_t{1} << 32, true, 1 << 30}, Protection::Scramble},
        {HeaderPlan{2, 100000, false, 65536, true}, Protection::Encrypt},
    };
    for (const auto& [plan, protection] : rows) {
        testing::TempFolder folder;
        // Nothing is set in this header: the signature and mark that make it readable come from
        // WriteDicedHeader.
        DicedHeader header;
        ASSERT_TRUE(WriteDicedHeader(folder.file("a-01.qvl"), OpenMode::OpenCreate, header, plan));
        DicedHeader read;
        ASSERT_TRUE(ReadDicedHeader(folder.file("a-01.qvl"), read));
        EXPECT_EQ(ProtectionOf(read), protection) << plan.TotalSize;
    }
}

}  // namespace
}  // namespace quarvel
