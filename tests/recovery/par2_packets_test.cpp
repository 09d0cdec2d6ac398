#include <gtest/gtest.h>

#include <algorithm>

#include "format/diced_set.h"
#include "recovery/par2_packets.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_creator.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

// The packets of a PAR2 file, split by their length fields, the Creator packet left out.
std::vector<Bytes> PacketsBesidesCreator(const Bytes& file) {
    std::vector<Bytes> packets;
    for (size_t at = 0; at + kPacketHeaderSize <= file.size();) {
        const auto length = static_cast<size_t>(GetLittleEndian(file.data() + at + 8, 8));
        Bytes packet(file.begin() + static_cast<std::ptrdiff_t>(at), file.begin() + static_cast<std::ptrdiff_t>(at + length));
        if (!std::equal(kCreatorPacket.begin(), kCreatorPacket.end(), packet.begin() + 48)) packets.push_back(packet);
        at += length;
    }
    std::sort(packets.begin(), packets.end());
    return packets;
}

TEST(Par2Packets, MatchThoseOfPar2cmdlineByteForByte) {
    TempFolder folder;
    const std::string base = folder.file("greeting");
    WriteFileBytes(MakeDicedName(base, 1), testing::BytesOf("hello, diced world\n"));
    WriteFileBytes(MakeDicedName(base, 2), testing::BytesOf("second piece"));
    RecoveryPlan plan = PlanForDicedSet(base, 2, 64, 0);
    ASSERT_EQ(plan.sliceSize, 8u);
    CreateRecoveryFiles(plan);

    const Bytes golden = ReadFileBytes(std::string(QUARVEL_FIXTURES) + "/greeting.par2");
    const Bytes ours = ReadFileBytes(base + ".par2");
    const std::vector<Bytes> expected = PacketsBesidesCreator(golden);
    ASSERT_EQ(expected.size(), 5u);  // Main, and a description and checksums for each file
    EXPECT_EQ(PacketsBesidesCreator(ours), expected);
}

TEST(Par2Packets, ReaderTakesTheGoldenFile) {
    const RecoverySet set = ReadRecoverySet({std::string(QUARVEL_FIXTURES) + "/greeting.par2"});
    ASSERT_TRUE(set.complete());
    EXPECT_EQ(set.sliceSize, 8u);
    ASSERT_EQ(set.fileIds.size(), 2u);
    EXPECT_TRUE(FileIdLess(set.fileIds[0], set.fileIds[1]));
    EXPECT_EQ(set.files.at(set.fileIds[0]).name, "greeting-02.qvl");
    EXPECT_EQ(set.files.at(set.fileIds[1]).length, 19u);
    EXPECT_EQ(set.checksums.at(set.fileIds[1]).size(), 3u);  // 19 bytes in slices of 8
    EXPECT_EQ(set.creator, "Created by par2cmdline version 0.8.1.");
}

// A flipped byte spoils its packet's MD5: that packet is passed over, the others still count,
// and bytes in front of a packet do not hide it.
TEST(Par2Packets, ReaderPassesOverDamage) {
    Bytes file = ReadFileBytes(std::string(QUARVEL_FIXTURES) + "/greeting.par2");
    file[0x40] ^= 1;  // inside the Main packet's body
    Bytes shifted(3 + file.size(), 7);
    std::copy(file.begin(), file.end(), shifted.begin() + 3);
    TempFolder folder;
    WriteFileBytes(folder.file("damaged.par2"), shifted);
    WriteFileBytes(folder.file("whole.par2"), ReadFileBytes(std::string(QUARVEL_FIXTURES) + "/greeting.par2"));

    const RecoverySet alone = ReadRecoverySet({folder.file("damaged.par2")});
    EXPECT_FALSE(alone.hasMain);
    const RecoverySet together = ReadRecoverySet({folder.file("damaged.par2"), folder.file("whole.par2")});
    EXPECT_TRUE(together.complete());
}

TEST(Par2Packets, FileIdsSortAsLittleEndianNumbers) {
    Md5 low{}, high{};
    low[0] = 0xFF;   // least significant byte
    high[15] = 0x01; // most significant byte
    EXPECT_TRUE(FileIdLess(low, high));
    EXPECT_FALSE(FileIdLess(high, low));
    EXPECT_FALSE(FileIdLess(low, low));
}

}  // namespace
}  // namespace quarvel::recovery
