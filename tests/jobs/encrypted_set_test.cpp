#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "format/crc32.h"
#include "format/diced_header.h"
#include "jobs/restore_engine.h"
#include "jobs/verify_set.h"
#include "protect/age_file.h"
#include "protect/payload_protection.h"
#include "support/encrypted_set_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::FolderSnapshot;
using testing::kSmallDice;
using testing::ReadFileBytes;
using testing::ScriptedDialogue;
using testing::SourceAndSet;
using testing::WriteFileBytes;

constexpr int32_t D = kSmallDice;
using testing::EncryptedCase;
using testing::kPassphrase;
using testing::kQuickWorkFactor;

TEST(EncryptedSetTest, RoundTripsAndItsPayloadIsOneAgeFile) {
    // Below one diced file's worth of chunks, a plaintext of whole chunks (its last flagged full),
    // one byte past, and a payload whose chunks straddle several diced files.
    for (size_t size : {size_t{D}, size_t{3} * 65536, size_t{3} * 65536 + 1, size_t{5} * D + 777}) {
        SCOPED_TRACE(size);
        EncryptedCase c(size);
        DicedHeader header;
        ASSERT_TRUE(ReadDicedHeader(c.member(1), header));
        EXPECT_EQ(ProtectionOf(header), Protection::Encrypt);
        const Bytes payload = c.payload();
        EXPECT_EQ(RecordedSourceSize(header), payload.size());
        EXPECT_EQ(payload.size(), AgeFileLength(size, kQuickWorkFactor));
        const SecretBytes passphrase{std::string_view(kPassphrase)};
        const AgeDecrypted opened = DecryptAgeFile(payload, passphrase);
        EXPECT_EQ(opened.problem, AgeProblem::None);
        EXPECT_EQ(opened.plaintext, c.data);

        EXPECT_EQ(c.restore(kPassphrase), JobOutcome::Done);
        EXPECT_EQ(ReadFileBytes(c.outFolder + testing::kSeparator + "data.bin"), c.data);
    }
}

// Every way a set can be wrong, each also with the header's CRC-32 made to fit, refused by a
// restore that leaves the target folder as it was, and by a verify given the passphrase.
TEST(EncryptedSetTest, DamageAndAWrongPassphraseLeaveTheTargetFolderAsItWas) {
    struct Case {
        const char* what;
        std::function<void(EncryptedCase&)> damage;
        std::string typed = kPassphrase;
    };
    const Case cases[] = {
        {"a flipped byte", [](EncryptedCase& c) { c.edit(2, [](Bytes& b) { b[100] ^= 0x01; }); }},
        {"two diced files swapped",
         [](EncryptedCase& c) {
             const Bytes second = ReadFileBytes(c.member(2));
             WriteFileBytes(c.member(2), ReadFileBytes(c.member(3)));
             WriteFileBytes(c.member(3), second);
         }},
        {"the last one missing", [](EncryptedCase& c) { std::filesystem::remove(c.member(c.count())); }},
        {"a truncated diced file", [](EncryptedCase& c) { c.edit(c.count(), [](Bytes& b) { b.resize(b.size() - 16); }); }},
        {"a wrong passphrase", [](EncryptedCase&) {}, "correct horse battery stapler"},
        // The stanza's work factor (10) read as 23: refused before scrypt would run for minutes.
        {"a work factor of 2^23",
         [](EncryptedCase& c) {
             c.edit(1, [](Bytes& b) {
                 const std::string text(b.begin(), b.begin() + 400);
                 const size_t at = text.find(" 10\n");
                 ASSERT_NE(at, std::string::npos);
                 b[at + 1] = '2', b[at + 2] = '3';
             });
         }},
    };
    for (const Case& row : cases) {
        for (const bool crcFitted : {false, true}) {
            SCOPED_TRACE(std::string(row.what) + (crcFitted ? ", CRC-32 fitted" : ""));
            EncryptedCase c(static_cast<size_t>(5 * D));
            row.damage(c);
            if (crcFitted) c.fitCrc();
            const FolderSnapshot before(c.outFolder);
            EXPECT_NE(c.restore(row.typed), JobOutcome::Done);
            EXPECT_TRUE(FolderSnapshot(c.outFolder) == before);

            JobState state = testing::RestorePlanFor(c.member(1));
            ScriptedDialogue ui;
            EXPECT_NE(VerifySet(state, ui, row.typed).outcome, JobOutcome::Done);
        }
    }
}

// A chunk is named by the diced file it starts in: diced files of four chunks and more keep
// the damaged one, in the middle of diced file 3, within it.
TEST(EncryptedSetTest, AChunkThatFailsNamesTheDicedFileHoldingIt) {
    constexpr int32_t kDice = 8 * D;
    EncryptedCase c(static_cast<size_t>(5 * kDice), kDice);
    c.edit(3, [](Bytes& b) { b[kDice / 2] ^= 0x80; });
    c.fitCrc();

    JobState state = testing::RestorePlanFor(c.member(1));
    ScriptedDialogue ui;
    const VerifyResult checked = VerifySet(state, ui, kPassphrase);
    EXPECT_EQ(checked.outcome, JobOutcome::Failed);
    EXPECT_TRUE(checked.failsAuthentication);
    EXPECT_EQ(checked.damagedMember, c.member(3));

    // Without the passphrase only the CRC-32 and the lengths are checked: the fitted CRC passes.
    JobState unkeyed = testing::RestorePlanFor(c.member(1));
    ScriptedDialogue quiet;
    EXPECT_EQ(VerifySet(unkeyed, quiet).outcome, JobOutcome::Done);
}

}  // namespace
}  // namespace quarvel
