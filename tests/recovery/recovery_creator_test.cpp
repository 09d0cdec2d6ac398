#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "format/diced_set.h"
#include "files/disk_file.h"
#include "recovery/output_file.h"
#include "recovery/par2_reader.h"
#include "recovery/recovery_creator.h"
#include "recovery/recovery_file_io.h"
#include "recovery/recovery_names.h"
#include "recovery/par2_judge.h"
#include "support/test_files.h"

namespace quarvel::recovery {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::RunPar2;
using testing::TempFolder;
using testing::WriteFileBytes;

// count files of diceSize bytes (the last of lastSize), like the payload side of a diced set.
std::string MakeSet(const TempFolder& folder, int32_t count, size_t diceSize, size_t lastSize) {
    const std::string base = folder.file("data.bin");
    for (int32_t k = 1; k <= count; ++k)
        WriteFileBytes(MakeDicedName(base, k), RandomBytes(k == count ? lastSize : diceSize, static_cast<uint32_t>(k)));
    return base;
}

std::string Log(const TempFolder& folder) {
    const Bytes log = ReadFileBytes(folder.file("par2.log"));
    return std::string(log.begin(), log.end());
}

struct Shape {
    const char* name;
    int32_t count;
    size_t diceSize;
    size_t lastSize;
    int32_t worth;
    size_t memoryCap;
};

class CreatorShapes : public ::testing::TestWithParam<Shape> {};

// par2 accepts what we write: sets with a short last file, tiny files, several passes.
TEST_P(CreatorShapes, Par2VerifiesTheRecoveryFiles) {
    if (!testing::Par2Available()) GTEST_SKIP() << "par2cmdline runs on Linux only";
    const Shape& shape = GetParam();
    TempFolder folder;
    const std::string base = MakeSet(folder, shape.count, shape.diceSize, shape.lastSize);
    RecoveryPlan plan = PlanForDicedSet(base, shape.count, static_cast<int64_t>(shape.diceSize), shape.worth);
    plan.memoryCap = shape.memoryCap;
    const std::vector<std::string> written = CreateRecoveryFiles(plan);
    EXPECT_EQ(written.size(), 1u + static_cast<size_t>(shape.worth));
    EXPECT_EQ(written.front(), base + ".par2");
    EXPECT_EQ(RunPar2(folder.path().string(), "verify -q data.bin.par2"), 0) << Log(folder);

    const RecoverySet set = ReadRecoverySet(FindRecoveryFiles(base).usable);
    EXPECT_TRUE(set.complete());
    EXPECT_EQ(set.recoverySlices.size(), static_cast<size_t>(shape.worth) * kSlicesPerDicedFile);
    EXPECT_EQ(set.creator, kCreatorText);
}

INSTANTIATE_TEST_SUITE_P(All, CreatorShapes,
                         ::testing::Values(Shape{"ShortLast", 4, 32768, 1000, 2, kDefaultMemoryCap},
                                           Shape{"OddSizes", 3, 20000, 19999, 1, kDefaultMemoryCap},
                                           Shape{"TinyLast", 2, 32768, 1, 2, kDefaultMemoryCap},
                                           Shape{"SeveralPasses", 5, 65536, 30000, 3, kPassOverhead + 5 * 8192}),
                         [](const auto& info) { return std::string(info.param.name); });

// par2cmdline's names for the same counts: the first exponent with as many digits as the total
// has, the count with as many as the largest count.
TEST(RecoveryNames, VolumesAreNamedAsPar2cmdlineNamesThem) {
    struct Case {
        uint32_t first, count, total, largest;
        const char* name;
    };
    for (const Case& c : {Case{0, 8, 8, 8, "x.vol0+8.par2"}, Case{8, 8, 16, 8, "x.vol08+8.par2"},
                          Case{72, 8, 80, 8, "x.vol72+8.par2"}, Case{0, 10, 10, 10, "x.vol00+10.par2"},
                          Case{12, 12, 24, 12, "x.vol12+12.par2"}, Case{0, 100, 100, 100, "x.vol000+100.par2"}})
        EXPECT_EQ(RecoveryVolumeName("x", c.first, c.count, c.total, c.largest), c.name);
}

// Which files are a set's recovery files, and which set a recovery file belongs to.
TEST(RecoveryNames, RecoveryFilesOfASetAreTheIndexAndItsVolumesOnly) {
    EXPECT_TRUE(IsRecoveryFileName("a.bin.par2", "a.bin"));
    EXPECT_TRUE(IsRecoveryFileName("a.bin.vol03+4.par2", "a.bin"));
    EXPECT_TRUE(IsRecoveryFileName("a.bin.vol0-1.par2", "a.bin"));
    EXPECT_FALSE(IsRecoveryFileName("a.bin.vol1.par2", "a.bin"));        // the index of the set "a.bin.vol1"
    EXPECT_FALSE(IsRecoveryFileName("a.bin.vol1.vol0+8.par2", "a.bin"));  // one of its volumes
    EXPECT_FALSE(IsRecoveryFileName("a.bin.vol+8.par2", "a.bin"));
    EXPECT_FALSE(IsRecoveryFileName("a.bin.par2.bak", "a.bin"));
    EXPECT_EQ(RecoveryBaseOf("/d/backup.par2"), "/d/backup");
    EXPECT_EQ(RecoveryBaseOf("/d/backup.vol07+8.par2"), "/d/backup");
    EXPECT_EQ(RecoveryBaseOf("/d/backup.vol1.par2"), "/d/backup.vol1");
    EXPECT_EQ(RecoveryBaseOf("/d/backup.p2"), "");
}

TEST(Creator, MissingFileIsNamedAndLeavesNothing) {
    TempFolder folder;
    const std::string base = MakeSet(folder, 3, 32768, 100);
    std::filesystem::remove(MakeDicedName(base, 2));
    try {
        CreateRecoveryFiles(PlanForDicedSet(base, 3, 32768, 1));
        FAIL() << "no error";
    } catch (const RecoveryError& error) {
        EXPECT_NE(std::string(error.what()).find("data.bin-02.qvl"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(FindRecoveryFiles(base).usable.empty());
}

// A diced file that cannot be read, while it is described or during the pass over the set: the
// error names the file and the system's reason, and no recovery file stays, hidden ones included.
TEST(Creator, AFailedReadIsNamedAndLeavesNothing) {
    struct Fault {
        const char* when;
        int nth;  // the reads: each file's first bytes, then the pass
    };
    for (const Fault fault : {Fault{"describing the second file", 2}, Fault{"in the pass", 5}}) {
        SCOPED_TRACE(fault.when);
        TempFolder folder;
        const std::string base = MakeSet(folder, 3, 32768, 100);
        FailReadForTesting(fault.nth, EIO);
        try {
            CreateRecoveryFiles(PlanForDicedSet(base, 3, 32768, 1));
            FAIL() << "no error";
        } catch (const RecoveryError& error) {
            EXPECT_NE(std::string(error.what()).find("data.bin-0"), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("Input/output error"), std::string::npos) << error.what();
        }
        FailReadForTesting(0, 0);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);
    }
}

// Recovery files are made under the hidden name every new file of ours has, and reach the
// device before the end only when asked to (not with --no-sync).
TEST(Creator, WritesUnderHiddenNamesAndFlushesOnlyWhenAsked) {
    for (const bool sync : {true, false}) {
        SCOPED_TRACE(sync);
        TempFolder folder;
        const std::string base = MakeSet(folder, 3, 32768, 100);
        {
            OutputFile out(base + ".par2", sync);
            std::vector<std::string> names;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                names.push_back(entry.path().filename().string());
            EXPECT_EQ(std::count_if(names.begin(), names.end(),
                                    [](const std::string& name) { return name.rfind(".data.bin.par2.quarvel-partial-", 0) == 0; }),
                      1);
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 3);  // dropped: gone
        RecoveryPlan plan = PlanForDicedSet(base, 3, 32768, 2);
        plan.sync = sync;
        const int before = FlushCountForTesting();
        EXPECT_EQ(CreateRecoveryFiles(plan).size(), 3u);
        EXPECT_EQ(FlushCountForTesting() - before, sync ? 3 : 0);
    }
}

}  // namespace
}  // namespace quarvel::recovery
