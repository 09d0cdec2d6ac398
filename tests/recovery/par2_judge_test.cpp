// Debian's par2 (par2cmdline) as the outside judge: it repairs sets from our recovery files, and
// we repair sets from its recovery files.
#include <gtest/gtest.h>

#include <filesystem>

#include "format/diced_set.h"
#include "recovery/par2_judge.h"
#include "recovery/recovery_check.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_names.h"
#include "recovery/recovery_repair.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

namespace fs = std::filesystem;
using testing::Bytes;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::RunPar2;
using testing::TempFolder;
using testing::WriteFileBytes;

// Six files of 65536 bytes and a last one of 12345: in slices of 8192 that is 8 for each full file
// and 2 for the last, the second of them partly filled.
constexpr int32_t kCount = 7;
constexpr size_t kDiceSize = 65536;

// A diced set of random files on disk, with their first contents kept in memory to compare after a
// repair. folder must stay declared before base, whose initializer uses it.
struct Set {
    TempFolder folder;
    std::string base = folder.file("photos.tar");
    std::vector<Bytes> originals;

    Set() {
        for (int32_t k = 1; k <= kCount; ++k) {
            originals.push_back(RandomBytes(k == kCount ? 12345 : kDiceSize, static_cast<uint32_t>(k * 3)));
            WriteFileBytes(member(k), originals.back());
        }
    }
    std::string member(int32_t k) const { return MakeDicedName(base, k); }
    std::string folderText() const { return folder.path().string(); }
    // Deletes file 2, flips bytes in file 3 and cuts file 5 short: 8 + 1 + 6 slices of 8192.
    void damage() const {
        fs::remove(member(2));
        Bytes flipped = ReadFileBytes(member(3));
        // Byte 40000 lies in the fifth slice (32768 to 40959), so this spoils one slice and leaves
        // the file's length as it was.
        flipped[40000] ^= 0xFF;
        WriteFileBytes(member(3), flipped);
        // 20000 bytes hold two whole slices; the other six of the file's eight are lost.
        fs::resize_file(member(5), 20000);
    }
    void expectRestored() const {
        for (int32_t k = 1; k <= kCount; ++k) EXPECT_EQ(ReadFileBytes(member(k)), originals[k - 1]) << "member " << k;
    }
    // RunPar2 writes this log anew on each run, so it tells of the latest one.
    std::string log() const {
        const Bytes text = ReadFileBytes(folder.file("par2.log"));
        return std::string(text.begin(), text.end());
    }
};

TEST(Par2Judge, Par2RepairsFromOurRecoveryFiles) {
    Set set;
    // Two files' worth is 16 recovery slices, one more than the 15 that damage() costs.
    CreateRecoveryFiles(PlanForDicedSet(set.base, kCount, kDiceSize, 2));
    set.damage();
    ASSERT_EQ(RunPar2(set.folderText(), "repair -q photos.tar.par2"), 0) << set.log();
    set.expectRestored();
}

TEST(Par2Judge, WeRepairFromPar2sRecoveryFiles) {
    Set set;
    // The slice size is set to 8192 so that damage() costs 15 slices here too, within the 16 that
    // -c16 asks for.
    ASSERT_EQ(RunPar2(set.folderText(), "create -q -s8192 -c16 -n2 photos.tar.par2 photos.tar-0*.qvl"), 0) << set.log();
    set.damage();
    const RecoverySet recovery = ReadRecoverySet(FindRecoveryFiles(set.base).usable);
    ASSERT_TRUE(recovery.complete());
    EXPECT_EQ(recovery.recoverySlices.size(), 16u);
    const SetCheck check = CheckAgainstRecovery(recovery, set.base);
    EXPECT_EQ(check.missingSlices, 15u);
    RepairJournal journal;
    ASSERT_TRUE(RepairSet(recovery, check, journal).repaired);
    journal.keep(true);
    set.expectRestored();
}

TEST(Par2Judge, OverTheBudgetBothRefuse) {
    Set set;
    CreateRecoveryFiles(PlanForDicedSet(set.base, kCount, kDiceSize, 1));
    set.damage();
    const RecoverySet recovery = ReadRecoverySet(FindRecoveryFiles(set.base).usable);
    const SetCheck check = CheckAgainstRecovery(recovery, set.base);
    RepairJournal journal;
    const RepairResult ours = RepairSet(recovery, check, journal);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(ours.repaired);
    // One file's worth is 8 recovery slices against 15 missing: 15 - 8 = 7.
    EXPECT_EQ(ours.shortBySlices, 7u);
    EXPECT_NE(RunPar2(set.folderText(), "repair -q photos.tar.par2"), 0) << set.log();
    // Deleted by damage(), file 2 must still be absent after both attempts.
    EXPECT_FALSE(fs::exists(set.member(2)));
}

}  // namespace
}  // namespace quarvel::recovery
