#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <map>

#include "common/job_cancel.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "files/partial_file.h"
#include "recovery/file_hashes.h"
#include "recovery/galois16.h"
#include "recovery/recovery_check.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_matrix.h"
#include "recovery/recovery_names.h"
#include "recovery/recovery_repair.h"
#include "support/read_count.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

namespace fs = std::filesystem;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::TempFolder;
using testing::WriteFileBytes;

constexpr int32_t kCount = 6;
constexpr size_t kDiceSize = 32768;

struct Set {
    TempFolder folder;
    std::string base;
    std::vector<testing::Bytes> originals;

    explicit Set(int32_t worth) : base(folder.file("movie.mkv")) {
        for (int32_t k = 1; k <= kCount; ++k) {
            originals.push_back(RandomBytes(k == kCount ? 5000 : kDiceSize, static_cast<uint32_t>(40 + k)));
            WriteFileBytes(member(k), originals.back());
        }
        CreateRecoveryFiles(PlanForDicedSet(base, kCount, kDiceSize, worth));
    }
    std::string member(int32_t k) const { return MakeDicedName(base, k); }
    RecoverySet recovery() const { return ReadRecoverySet(FindRecoveryFiles(base).usable); }
    SetCheck check() const { return CheckAgainstRecovery(recovery(), base); }
    // Every entry of the folder with its bytes.
    std::map<std::string, testing::Bytes> snapshot() const {
        std::map<std::string, testing::Bytes> files;
        for (const auto& entry : fs::directory_iterator(folder.path())) files[entry.path().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
};

void FlipByte(const std::string& path, size_t at) {
    testing::Bytes bytes = ReadFileBytes(path);
    bytes[at] ^= 0x40;
    WriteFileBytes(path, bytes);
}

void Truncate(const std::string& path, size_t length) { fs::resize_file(path, length); }

struct Damage {
    const char* name;
    std::function<void(const Set&)> apply;
    uint32_t missingSlices;
    std::vector<int32_t> keptAside;  // members moved aside to a hidden name
};

class RepairCases : public ::testing::TestWithParam<Damage> {};

// Two diced files' worth of recovery data mends any damage within that budget, byte for byte;
// undone, the repair leaves the folder as it found it.
TEST_P(RepairCases, RebuildTheSetByteForByte) {
    const Damage& damage = GetParam();
    Set set(2);
    damage.apply(set);
    const auto before = set.snapshot();
    const RecoverySet recovery = set.recovery();
    const SetCheck check = CheckAgainstRecovery(recovery, set.base);
    EXPECT_FALSE(check.whole());
    EXPECT_EQ(check.missingSlices, damage.missingSlices);
    ASSERT_TRUE(check.repairable());

    RepairJournal journal;
    const RepairResult result = RepairSet(recovery, check, journal);
    ASSERT_TRUE(result.repaired);
    for (int32_t k = 1; k <= kCount; ++k) EXPECT_EQ(ReadFileBytes(set.member(k)), set.originals[k - 1]) << k;
    std::vector<std::string> expectedAside;
    for (int32_t k : damage.keptAside) expectedAside.push_back(set.member(k));
    std::vector<std::string> aside;
    for (const KeptCopy& copy : journal.aside()) {
        aside.push_back(copy.original);
        const fs::path original(copy.original);
        const std::string hidden = (original.parent_path() / ("." + original.filename().string() + kDamagedCopyMark)).string();
        EXPECT_EQ(copy.aside.rfind(hidden, 0), 0u) << copy.aside;
        EXPECT_TRUE(fs::exists(copy.aside)) << copy.aside;
    }
    std::sort(aside.begin(), aside.end());
    EXPECT_EQ(aside, expectedAside);
    EXPECT_TRUE(set.check().whole());
    EXPECT_TRUE(journal.undo().empty());
    EXPECT_TRUE(set.snapshot() == before);
}

INSTANTIATE_TEST_SUITE_P(
    All, RepairCases,
    ::testing::Values(
        Damage{"OneMissing", [](const Set& s) { fs::remove(s.member(3)); }, 8, {}},
        Damage{"TwoMissingOneTheLast", [](const Set& s) { fs::remove(s.member(1)); fs::remove(s.member(kCount)); }, 10, {}},
        Damage{"FlippedAndTruncated",
               [](const Set& s) {
                   FlipByte(s.member(2), 5000);
                   FlipByte(s.member(2), 30000);
                   Truncate(s.member(4), 10000);
               },
               2 + 6, {2, 4}},
        Damage{"MissingAndLonger",
               [](const Set& s) {
                   fs::remove(s.member(5));
                   testing::Bytes longer = s.originals[0];
                   longer.push_back(1);
                   WriteFileBytes(s.member(1), longer);
               },
               8 + 0, {1}},
        Damage{"Renamed", [](const Set& s) { fs::rename(s.member(3), s.folder.file("renamed.bin")); }, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// With room for one diced file's slices at a time, the rebuild takes a pass per lost file; the
// rebuilt files reach the device before the end only when asked to.
TEST(Repair, SmallMemoryCapRebuildsInSeveralPasses) {
    for (const bool sync : {true, false}) {
        Set set(3);
        for (int32_t k : {1, 3, 5}) fs::remove(set.member(k));
        const RecoverySet recovery = set.recovery();
        const SetCheck check = CheckAgainstRecovery(recovery, set.base);
        RepairJournal journal;
        const int before = FlushCountForTesting();
        ASSERT_TRUE(RepairSet(recovery, check, journal, RepairSettings{kPassOverhead + 8 * 4096, sync}).repaired);
        EXPECT_EQ(FlushCountForTesting() - before, sync ? 3 : 0);
        journal.keep(true);
        for (int32_t k = 1; k <= kCount; ++k) EXPECT_EQ(ReadFileBytes(set.member(k)), set.originals[k - 1]) << k;
    }
}

// Large diced files have more slices than the memory cap holds: a group of slices ends inside a
// file, which is written on by the next. Missing and damaged files side by side, at caps of one
// slice, of a few, and of a file and a bit.
TEST(Repair, ACapBelowADicedFileRebuildsItAcrossPasses) {
    for (const size_t slicesHeld : {1, 3, 9}) {
        SCOPED_TRACE(slicesHeld);
        Set set(3);
        fs::remove(set.member(2));
        FlipByte(set.member(3), 100);
        FlipByte(set.member(3), 20000);
        fs::remove(set.member(4));
        const RecoverySet recovery = set.recovery();
        const SetCheck check = CheckAgainstRecovery(recovery, set.base);
        ASSERT_EQ(check.missingSlices, 8u + 2u + 8u);
        RepairJournal journal;
        const RepairResult result = RepairSet(recovery, check, journal, RepairSettings{kPassOverhead + slicesHeld * 4096, false});
        ASSERT_TRUE(result.repaired);
        EXPECT_EQ(result.rebuilt, (std::vector<std::string>{set.member(2), set.member(3), set.member(4)}));
        journal.keep(true);
        for (int32_t k = 1; k <= kCount; ++k) EXPECT_EQ(ReadFileBytes(set.member(k)), set.originals[k - 1]) << k;
    }
}

TEST(Repair, OverTheBudgetChangesNothing) {
    Set set(1);
    fs::remove(set.member(2));
    FlipByte(set.member(4), 100);
    const RecoverySet recovery = set.recovery();
    const SetCheck check = CheckAgainstRecovery(recovery, set.base);
    EXPECT_FALSE(check.repairable());
    RepairJournal journal;
    const RepairResult result = RepairSet(recovery, check, journal);
    EXPECT_FALSE(result.repaired);
    EXPECT_EQ(result.shortBySlices, 1u);
    EXPECT_FALSE(fs::exists(set.member(2)));
    for (const auto& entry : fs::directory_iterator(fs::path(set.member(4)).parent_path()))
        EXPECT_EQ(entry.path().filename().string().find(kDamagedCopyMark), std::string::npos) << entry.path();
}

// Input slices 0 and 128 have constants 2^1 and 2^256, whose ratio 2^255 has order 257: the rows
// of recovery exponents 0 and 257 are equal over them, a singular choice. The repairer passes
// over 257 and takes 258.
TEST(Repair, SingularChoiceIsSurvivedByTakingAnother) {
    const std::vector<uint16_t> constants = {gf16::InputConstant(0), gf16::InputConstant(128)};
    EXPECT_FALSE(SolveForMissing(constants, {0, 257}));
    const std::optional<RecoverySolution> solution = SolveForMissing(constants, {0, 257, 258});
    ASSERT_TRUE(solution);
    EXPECT_EQ(solution->exponents, (std::vector<uint32_t>{0, 258}));

    TempFolder folder;
    const std::string path = folder.file("one-01.qvl");
    const testing::Bytes original = RandomBytes(4 * 140, 9);
    WriteFileBytes(path, original);
    RecoveryPlan plan;
    plan.dicedBase = folder.file("one");
    plan.files = {path};
    plan.sliceSize = 4;
    plan.recoverySlices = 259;
    plan.slicesPerVolume = 259;
    CreateRecoveryFiles(plan);
    FlipByte(path, 0);
    FlipByte(path, 4 * 128 + 3);

    RecoverySet recovery = ReadRecoverySet(FindRecoveryFiles(plan.dicedBase).usable);
    for (uint32_t e = 1; e < 257; ++e) recovery.recoverySlices.erase(e);
    const SetCheck check = CheckAgainstRecovery(recovery, plan.dicedBase);
    ASSERT_EQ(check.missingSlices, 2u);
    RepairJournal journal;
    ASSERT_TRUE(RepairSet(recovery, check, journal).repaired);
    journal.keep(true);
    EXPECT_EQ(ReadFileBytes(path), original);
}

// A cancel request ends the check before it reads on, and the check says it tells nothing; the
// recovery data made while a cancel is pending is not left behind either.
TEST(Repair, ACancelCutsTheCheckAndTheMakingShort) {
    Set set(1);
    fs::remove(set.member(2));
    RequestJobCancel(0);
    const SetCheck cut = set.check();
    // Over no input files the index and the volume are written before the last look at the request.
    TempFolder elsewhere;
    EXPECT_THROW(CreateRecoveryFiles(PlanForDicedSet(elsewhere.file("other.bin"), 0, kDiceSize, 1)), RecoveryCancelled);
    ClearJobCancel();
    EXPECT_TRUE(fs::is_empty(elsewhere.path()));
    EXPECT_TRUE(cut.cancelled);
    EXPECT_EQ(cut.missingSlices, 0u);
    const SetCheck whole = set.check();
    EXPECT_FALSE(whole.cancelled);
    EXPECT_EQ(whole.missingSlices, kSlicesPerDicedFile);
}

// The check tells of each diced file it has read, one call at a time though it reads two at once.
TEST(Repair, TheCheckCountsTheFilesItReads) {
    Set set(1);
    std::vector<uint64_t> told;
    const SetCheck check = CheckAgainstRecovery(set.recovery(), set.base, [&](uint64_t done, uint64_t total) {
        EXPECT_EQ(total, uint64_t{kCount});
        told.push_back(done);
    });
    EXPECT_TRUE(check.whole());
    EXPECT_EQ(told, (std::vector<uint64_t>{1, 2, 3, 4, 5, 6}));
}

// Recovery data that lists a few bytes of files in slices of 224 MiB, one name many times: the
// check pads no slice with more zeros than the files it reads hold (each slice of each entry
// would take 224 MiB of hashing), and reads a file once however often it is listed.
TEST(Repair, TheCheckCostsNoMoreThanTheFilesItReads) {
#if defined(_WIN32)
    GTEST_SKIP() << "the count of bytes read tells files apart by their number";
#endif
    TempFolder folder;
    RecoverySet set;
    set.hasMain = true;
    set.sliceSize = kLargestSliceSize;
    for (uint32_t k = 0; k < 8; ++k) {
        FileDescription file;
        file.name = "junk-" + std::to_string(k % 4);  // four files, each listed twice
        file.length = 100;
        file.fileId = Md5Of(reinterpret_cast<const uint8_t*>(&k), sizeof k);
        WriteFileBytes(folder.file(file.name), RandomBytes(100, 60 + k % 4));
        set.fileIds.push_back(file.fileId);
        set.files[file.fileId] = file;
        set.checksums[file.fileId] = {SliceChecksum{}};
    }
    static std::atomic<uint64_t> zeros;
    zeros = 0;
    WatchPaddingForTesting([](uint64_t count) { zeros += count; });
    const std::vector<uint64_t> reads = testing::BytesReadFrom(
        {folder.file("junk-0")}, [&] { EXPECT_EQ(CheckAgainstRecovery(set, folder.file("movie.mkv")).pieces.size(), 8u); });
    WatchPaddingForTesting(nullptr);
    EXPECT_LE(zeros.load(), 4u * 100);
    EXPECT_LE(reads[0], 2u * 100);  // its whole-file hash, then its slices
}

// A lost file and two damaged ones (kept aside), rebuilt a file per pass (the first rebuilt file
// is in place before the second pass reads): a cancel at any step, undone, leaves the folder as
// it was, byte for byte. Without one the progress counts from 1 to its total.
TEST(Repair, ACancelPutsTheFolderBackAsItWas) {
    auto damage = [](const Set& s) {
        fs::remove(s.member(1));
        FlipByte(s.member(3), 100);
        FlipByte(s.member(5), 200);
    };
    constexpr size_t kOneFileAPass = kPassOverhead + 8 * 4096;
    uint64_t total = 0, seen = 0;
    {
        Set set(3);
        damage(set);
        const RecoverySet recovery = set.recovery();
        RepairJournal journal;
        ASSERT_TRUE(RepairSet(recovery, CheckAgainstRecovery(recovery, set.base), journal,
                              {kOneFileAPass, false, [&](uint64_t done, uint64_t of) {
                                   EXPECT_EQ(done, ++seen);
                                   total = of;
                               }})
                        .repaired);
        EXPECT_EQ(seen, total);
    }
    ASSERT_GT(total, 4u);
    for (const uint64_t at : {uint64_t{1}, total / 2, total - 1}) {
        Set set(3);
        damage(set);
        const auto before = set.snapshot();
        const RecoverySet recovery = set.recovery();
        RepairJournal journal;
        EXPECT_THROW(RepairSet(recovery, CheckAgainstRecovery(recovery, set.base), journal,
                               {kOneFileAPass, false,
                                [at](uint64_t done, uint64_t) {
                                    if (done == at) RequestJobCancel(0);
                                }}),
                     RecoveryCancelled)
            << at;
        ClearJobCancel();
        EXPECT_TRUE(journal.undo().empty());
        EXPECT_TRUE(set.snapshot() == before) << "cancelled at step " << at << " of " << total;
    }
}
}  // namespace
}  // namespace quarvel::recovery
