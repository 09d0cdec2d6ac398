#include <gtest/gtest.h>

#include <filesystem>

#include "format/set_layout.h"
#include "support/encrypted_set_fixture.h"
#include "support/terminal_run.h"

// An encrypted set against Debian's age: the set's payload is an age file age opens, and an age
// file laid out as a set restores. age reads a passphrase from the terminal only, so it runs on a
// pseudo-terminal and the passphrase is typed at its prompts.
namespace quarvel {
namespace {

using testing::Bytes;
using testing::EncryptedCase;
using testing::kPassphrase;
using testing::ReadFileBytes;
using testing::WriteFileBytes;

const char* const kAge = "/usr/bin/age";

class EncryptedSetInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kAge)) GTEST_SKIP() << "age is not installed (Debian package age)";
    }
};

// tail -c +272 NAME-01.qvl; cat NAME-02.qvl ... | age -d
TEST_F(EncryptedSetInterop, AgeOpensTheJoinedPayload) {
    EncryptedCase c(static_cast<size_t>(7 * testing::kSmallDice + 123));
    const std::string joined = c.folder.file("joined.age");
    const std::string opened = c.folder.file("opened");
    WriteFileBytes(joined, c.payload());
    const auto run = testing::RunOnTerminal({kAge, "-d", "-o", opened, joined}, {{"passphrase", kPassphrase}});
    ASSERT_EQ(run.status, 0) << run.shown;
    EXPECT_EQ(ReadFileBytes(opened), c.data);
}

// age -p at its default work factor (2^18): its file, cut as a set with an "f3" header, restores.
TEST_F(EncryptedSetInterop, AnAgeFileLaidOutAsASetRestores) {
    testing::SourceAndSet files(3 * 65536 + 5);
    const std::string theirs = files.folder.file("theirs.age");
    const auto run = testing::RunOnTerminal({kAge, "-p", "-o", theirs, files.source},
                                            {{"passphrase", kPassphrase}, {"Confirm", kPassphrase}});
    ASSERT_EQ(run.status, 0) << run.shown;
    const Bytes age = ReadFileBytes(theirs);

    const int64_t diceSize = testing::kSmallDice;
    const DiceCount dice = CountDicedFiles(static_cast<int64_t>(age.size()), diceSize);
    const std::optional<SetLayout> layout = LayoutOf(dice.count, age.size(), static_cast<uint64_t>(diceSize));
    ASSERT_TRUE(layout);
    DicedHeader header;
    Crc32 crc;
    crc.update(age.data(), age.size());
    header.TotalCrc = crc.value();
    const DicedHeaderBytes bytes = [&] {
        const HeaderPlan plan{dice.count, static_cast<int64_t>(age.size()), false, diceSize, true};
        EXPECT_TRUE(WriteDicedHeader(files.member(1), OpenMode::OpenCreate, header, plan));
        return EncodeDicedHeader(header);
    }();
    size_t at = 0;
    for (int32_t k = 1; k <= dice.count; ++k) {
        Bytes member = k == 1 ? Bytes(bytes.begin(), bytes.end()) : Bytes();
        const size_t take = static_cast<size_t>(layout->lengthOf(k)) - member.size();
        member.insert(member.end(), age.begin() + static_cast<std::ptrdiff_t>(at),
                      age.begin() + static_cast<std::ptrdiff_t>(at + take));
        at += take;
        WriteFileBytes(files.member(k), member);
    }
    ASSERT_EQ(at, age.size());

    const std::string out = files.folder.file("out");
    std::filesystem::create_directory(out);
    JobState plan = testing::RestorePlanFor(files.member(2));
    testing::ScriptedDialogue ui;
    ui.texts.push_back(kPassphrase);
    ui.answers.push_back(MessageAnswer::No);
    EXPECT_EQ(RestoreFile(plan, ui, out), JobOutcome::Done);
    EXPECT_EQ(ReadFileBytes(out + testing::kSeparator + "data.bin"), files.data);
}

}  // namespace
}  // namespace quarvel
