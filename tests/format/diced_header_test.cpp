#include <gtest/gtest.h>

#include "format/diced_header.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;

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

    Bytes expected(271, 0);
    const Bytes fields = {'Q', 'V', 'L', 0, 3, 0, 0, 0, 0xEF, 0xCD, 0xAB, 0x00, 0x26, 0x39, 0xF4, 0xCB, 'f', '1'};
    std::copy(fields.begin(), fields.end(), expected.begin());
    expected[27] = 1;
    expected[28] = 0x04, expected[29] = 0x03, expected[30] = 0x02, expected[31] = 0x01;
    EXPECT_EQ(testing::ReadFileBytes(path), expected);
}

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

TEST(DicedHeaderTest, SecondWriteKeepsTheFileLength) {
    testing::TempFolder folder;
    const std::string path = folder.file("a-01.qvl");
    DicedHeader header = SampleHeader();
    WriteDicedHeader(path, OpenMode::OpenCreate, header, HeaderPlan{2, 1000, true});
    {
        DiskFile file = OpenDiskFile(path, OpenMode::OpenWrite);
        file.seek(271);
        Bytes payload(500, 0x5A);
        file.write(payload.data(), payload.size());
    }
    header.PasswordCheck = 0xDEADBEEF;
    WriteDicedHeader(path, OpenMode::OpenWrite, header, HeaderPlan{2, 1000, true});
    Bytes bytes = testing::ReadFileBytes(path);
    ASSERT_EQ(bytes.size(), 771u);
    EXPECT_EQ(bytes[28], 0xEF);
    EXPECT_EQ(bytes[770], 0x5A);
}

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
        bytes[0] = 'Q', bytes[1] = 'V', bytes[2] = 'L', bytes[16] = 0x66, bytes[17] = 0x31;
        bytes[c.at] = c.value;
        testing::WriteFileBytes(folder.file("h"), bytes);
        DicedHeader header;
        EXPECT_EQ(ReadDicedHeader(folder.file("h"), header), c.valid) << c.what;
    }
}

TEST(DicedHeaderTest, ShortOrUnreadableFileLeavesNoStaleHeader) {
    testing::TempFolder folder;
    DicedHeader header = SampleHeader();
    WriteDicedHeader(folder.file("good"), OpenMode::OpenCreate, header, HeaderPlan{5, 123, true});
    ASSERT_TRUE(ReadDicedHeader(folder.file("good"), header));

    testing::WriteFileBytes(folder.file("short"), testing::BytesOf("QV"));
    EXPECT_FALSE(ReadDicedHeader(folder.file("short"), header));
    EXPECT_EQ(header.FileCount, 0);
    EXPECT_EQ(header.TotalCrc, 0u);

    ASSERT_TRUE(ReadDicedHeader(folder.file("good"), header));
    EXPECT_FALSE(ReadDicedHeader(folder.file("missing"), header));
    EXPECT_EQ(header.TotalSize, 0);
    EXPECT_FALSE(ReadDicedHeader(folder.path().string(), header));  // a folder is not a diced file
}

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

}  // namespace
}  // namespace quarvel
