#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "files/disk_file.h"
#include "format/diced_set.h"
#include "recovery/recovery_check.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"
#include "jobs/repair_and_check.h"
#include "support/read_count.h"
#include "support/seam_reset.h"
#include "support/set_fixture.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;

constexpr int32_t kCount = 3;
constexpr size_t kDiceSize = 4096;

// A set with one diced file's worth of recovery data, its second diced file then damaged.
struct DamagedSet {
    testing::TempFolder folder;
    std::string base = folder.file("notes.txt");
    testing::Bytes second;

    DamagedSet() {
        for (int32_t k = 1; k <= kCount; ++k) {
            const testing::Bytes bytes = testing::RandomBytes(kDiceSize, static_cast<uint32_t>(k));
            testing::WriteFileBytes(MakeDicedName(base, k), bytes);
            if (k == 2) second = bytes;
        }
        CreateRecoveryFiles(PlanForDicedSet(base, kCount, kDiceSize, 1));
        testing::Bytes damaged = second;
        damaged[100] ^= 0x40;
        testing::WriteFileBytes(MakeDicedName(base, 2), damaged);
    }
    std::map<std::string, testing::Bytes> snapshot() const {
        std::map<std::string, testing::Bytes> files;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            files[entry.path().string()] = ReadFileBytes(entry.path().string());
        return files;
    }
};

struct Verdict {
    const char* name;
    RebuiltSetCheck check;
    RepairEnd end;
    bool rebuiltStays;  // else the folder is as it was
    bool copyStaysAside;
};

class RepairVerdicts : public ::testing::TestWithParam<Verdict> {};

// What the check of the rebuilt set says decides alone what stays: the rebuilt file with its
// damaged copy gone, or kept aside for the restore, or everything put back as it was.
TEST_P(RepairVerdicts, TheCheckDecidesWhatStays) {
    const Verdict& verdict = GetParam();
    DamagedSet set;
    const auto before = set.snapshot();
    const RecoverySet recovery = ReadRecoverySet(FindRecoveryFiles(set.base).usable);
    const SetCheck check = CheckAgainstRecovery(recovery, set.base);

    bool asked = false;
    const RepairOutcome outcome = RepairAndCheck(recovery, check, {}, [&] {
        asked = true;
        EXPECT_EQ(ReadFileBytes(MakeDicedName(set.base, 2)), set.second) << "checked before the rebuild stood";
        return verdict.check;
    });

    EXPECT_TRUE(asked);
    EXPECT_EQ(outcome.end, verdict.end);
    EXPECT_TRUE(outcome.stuck.empty());
    if (!verdict.rebuiltStays) {
        EXPECT_EQ(set.snapshot(), before);
        return;
    }
    EXPECT_EQ(ReadFileBytes(MakeDicedName(set.base, 2)), set.second);
    ASSERT_EQ(outcome.keptAside.size(), verdict.copyStaysAside ? 1u : 0u);
    const auto after = set.snapshot();
    EXPECT_EQ(after.size(), before.size() + (verdict.copyStaysAside ? 1u : 0u)) << "the damaged copy";
    if (verdict.copyStaysAside) {
        EXPECT_TRUE(fs::exists(outcome.keptAside.front().aside));
        EXPECT_EQ(outcome.keptAside.front().original, MakeDicedName(set.base, 2));
        DropKeptAside(outcome.keptAside);
        EXPECT_EQ(set.snapshot().size(), before.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    All, RepairVerdicts,
    ::testing::Values(Verdict{"Passed", RebuiltSetCheck::Passed, RepairEnd::Kept, true, false},
                      Verdict{"LeftToRestore", RebuiltSetCheck::LeftToRestore, RepairEnd::Kept, true, true},
                      Verdict{"Failed", RebuiltSetCheck::Failed, RepairEnd::PutBack, false, false},
                      Verdict{"NotMade", RebuiltSetCheck::NotMade, RepairEnd::PutBack, false, false}),
    [](const ::testing::TestParamInfo<Verdict>& info) { return std::string(info.param.name); });

// The set's own check of a rebuilt set, with or without a password: one that stops before it can
// judge (a set it refuses, a password refused) is not made, and so puts everything back, whoever
// asks; a sealed set without a password is left to its restore.
TEST(CheckRebuiltSet, WhatCannotBeJudgedIsNotMade) {
    testing::SourceAndSet plain(3 * testing::kSmallDice);
    plain.dice();
    testing::SourceAndSet sealed(3 * testing::kSmallDice);
    sealed.dice("secret word");
    testing::SourceAndSet foreign(3 * testing::kSmallDice);
    foreign.dice();
    testing::WriteFileBytes(foreign.member(1), testing::RandomBytes(400, 3));
    struct Case {
        const char* name;
        std::string base;
        std::optional<std::string> password;
        RebuiltSetCheck check;
    };
    const Case cases[] = {
        {"whole", plain.base(), std::nullopt, RebuiltSetCheck::Passed},
        {"sealed, with its password", sealed.base(), "secret word", RebuiltSetCheck::Passed},
        {"sealed, no password", sealed.base(), std::nullopt, RebuiltSetCheck::LeftToRestore},
        {"sealed, a wrong password", sealed.base(), "not the word", RebuiltSetCheck::NotMade},
        {"diced file 1 not ours", foreign.base(), std::nullopt, RebuiltSetCheck::NotMade},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        testing::ScriptedDialogue ui;
        EXPECT_EQ(CheckRebuiltSet(k.base, ui, k.password), k.check);
    }
}

// The check of a rebuilt set reads each diced file once, its header included: what the set check
// read is not read again by the check that follows it.
TEST(CheckRebuiltSet, ReadsEachDicedFileOnce) {
#ifdef _WIN32
    GTEST_SKIP() << "files are told apart by their inode numbers";
#endif
    testing::SourceAndSet set(3 * testing::kSmallDice + 100);
    set.dice();
    std::vector<std::string> members;
    for (int k = 1; k <= 4; ++k) members.push_back(set.member(k));
    testing::ScriptedDialogue ui;
    const std::vector<uint64_t> reads = testing::BytesReadFrom(
        members, [&] { EXPECT_EQ(CheckRebuiltSet(set.base(), ui, std::nullopt), RebuiltSetCheck::Passed); });
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(reads[k - 1], static_cast<uint64_t>(LookAt(members[k - 1]).size));
    }
}

// Recovery data that does not reach writes nothing and never asks for a check.
TEST(RepairAndCheck, ShortOfRecoveryChangesNothing) {
    DamagedSet set;
    fs::remove(MakeDicedName(set.base, 1));  // two more files lost than one file's worth mends
    fs::remove(MakeDicedName(set.base, 3));
    const auto before = set.snapshot();
    const RecoverySet recovery = ReadRecoverySet(FindRecoveryFiles(set.base).usable);
    const RepairOutcome outcome = RepairAndCheck(recovery, CheckAgainstRecovery(recovery, set.base), {}, [] {
        ADD_FAILURE() << "nothing was rebuilt to check";
        return RebuiltSetCheck::Passed;
    });
    EXPECT_EQ(outcome.end, RepairEnd::ShortOfRecovery);
    EXPECT_GT(outcome.result.shortBySlices, 0u);
    EXPECT_EQ(set.snapshot(), before);
}

// A disk that fills while a repair writes: the error names the file being written and the
// system's reason, and the folder is as it was, with no hidden file left: the copy already put
// back is taken away again.
TEST(RepairAndCheck, AFullDiskPutsEverythingBack) {
    struct Fault {
        const char* what;
        int nth;
        int named;  // the diced file being written
    };
    for (const Fault fault : {Fault{"copying the renamed file back", 1, 3}, Fault{"writing the rebuilt file", 2, 2}}) {
        SCOPED_TRACE(fault.what);
        testing::SeamReset reset;
        DamagedSet set;
        fs::rename(MakeDicedName(set.base, 3), set.folder.file("renamed"));
        const auto before = set.snapshot();
        const RecoverySet recovery = ReadRecoverySet(FindRecoveryFiles(set.base).usable);
        const SetCheck check = CheckAgainstRecovery(recovery, set.base);
        FailWriteForTesting(fault.nth, ENOSPC);
        try {
            RepairAndCheck(recovery, check, {}, [] { return RebuiltSetCheck::Passed; });
            ADD_FAILURE() << "the repair went on";
        } catch (const RecoveryError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "\"" + MakeDicedName(set.base, fault.named) + "\": No space left on device");
        }
        EXPECT_EQ(set.snapshot(), before);
    }
}

}  // namespace
}  // namespace quarvel::recovery
