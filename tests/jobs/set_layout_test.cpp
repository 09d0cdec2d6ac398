// A set's diced files must have the lengths its header's count, size and dice size give them.
// Lengths off that layout, and headers that fit no set of these files, are refused by verify and
// restore before a byte of payload is read, so that a forged header with sparse members of
// gigabytes costs nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "format/diced_header.h"
#include "jobs/restore_engine.h"
#include "jobs/verify_set.h"
#include "support/read_count.h"
#include "support/set_fixture.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::ScriptedDialogue;
using testing::SourceAndSet;

constexpr int64_t D = testing::kSmallDice;
constexpr int64_t kSource = 100000;  // four diced files: D, D, D and 1,967 bytes
constexpr int64_t kLast = kSource + kDicedHeaderSize - 3 * D;
constexpr int64_t kLarge = int64_t{1} << 31;  // the smallest size of a large set

struct ForgedSet : SourceAndSet {
    std::string outFolder = folder.file("out");

    ForgedSet() : SourceAndSet(kSource) {
        std::filesystem::create_directory(outFolder);
        dice();
    }
    void resize(int number, int64_t length) const {
        std::filesystem::resize_file(member(number), static_cast<uintmax_t>(length));
    }
    // Diced file 1's header, rewritten by change; a large set's extension gets its own CRC-32.
    void rewriteHeader(const std::function<void(DicedHeader&)>& change) const {
        Bytes bytes = testing::ReadFileBytes(member(1));
        DicedHeader header = DecodeDicedHeader(bytes.data(), bytes.size());
        change(header);
        const DicedHeaderBytes encoded = EncodeDicedHeader(header);
        std::fstream file(member(1), std::ios::in | std::ios::out | std::ios::binary);
        file.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    }
    // A large set's header of count diced files of diceSize bytes for a source of size bytes.
    void makeLarge(int32_t count, int64_t size, int64_t diceSize) const {
        rewriteHeader([&](DicedHeader& header) {
            header.FormatMark = {'f', '2'};
            header.FileCount = count;
            header.TotalSize = size;
            header.DiceSize = diceSize;
        });
    }
    std::vector<std::string> members() const { return {member(1), member(2), member(3), member(4)}; }
};

struct Case {
    const char* what;
    std::function<void(const ForgedSet&)> forge;
    int named;  // the diced file whose length is off; 0: the header fits no set of these files
};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        // Small sets: D is diced file 1's length. Bytes moved across a boundary join whole.
        {"a middle diced file one byte short, the last one byte long",
         [](const ForgedSet& s) { s.resize(2, D - 1); s.resize(4, kLast + 1); }, 2},
        {"a middle diced file one byte long, the last one byte short",
         [](const ForgedSet& s) { s.resize(3, D + 1); s.resize(4, kLast - 1); }, 3},
        {"diced file 1 one byte long, diced file 2 one byte short",
         [](const ForgedSet& s) { s.resize(1, D + 1); s.resize(2, D - 1); }, 1},
        {"a last diced file cut short", [](const ForgedSet& s) { s.resize(4, 100); }, 4},
        {"a last diced file longer than D: the header counts the last two as one",
         [](const ForgedSet& s) {
             s.rewriteHeader([](DicedHeader& header) { header.FileCount = 3; });
             s.resize(3, D + kLast);
         },
         3},
        {"a size no dice size makes in four diced files",
         [](const ForgedSet& s) { s.rewriteHeader([](DicedHeader& header) { header.TotalSize = 100; }); }, 0},
        // Large sets record D: diced files are held against it, sparse ones of gigabytes too.
        {"a large set's header of 2^62 bytes, diced file 3 a sparse 4 GiB",
         [](const ForgedSet& s) {
             s.makeLarge(4, int64_t{1} << 62, D);
             s.resize(3, int64_t{1} << 32);
         },
         0},
        {"a large set's D that is not diced file 1's length, the diced files agreeing on theirs",
         [](const ForgedSet& s) {
             s.makeLarge(2, kLarge, kLarge - 1000);
             s.resize(1, kLarge - 2000);
             s.resize(2, 2000 + kDicedHeaderSize);
         },
         0},
        {"a large set's diced file 1 one byte longer than its D",
         [](const ForgedSet& s) {
             s.makeLarge(2, kLarge, kLarge - 1000);
             s.resize(1, kLarge - 999);
             s.resize(2, 1000 + kDicedHeaderSize);
         },
         1},
        {"a large set's last diced file longer than D",
         [](const ForgedSet& s) {
             s.makeLarge(2, kLarge, kLarge - 1000);
             s.resize(1, kLarge - 1000);
             s.resize(2, kLarge - 999);
         },
         2},
        {"a large set's middle diced file one byte short",
         [](const ForgedSet& s) {
             s.makeLarge(3, kLarge, kLarge / 2);
             s.resize(1, kLarge / 2);
             s.resize(2, kLarge / 2 - 1);
             s.resize(3, kDicedHeaderSize);
         },
         2},
    };
    return cases;
}

// Diced file 1's header is all that may be read.
void ExpectOnlyTheHeaderRead(const std::vector<uint64_t>& reads) {
    ASSERT_EQ(reads.size(), 4u);
    EXPECT_LE(reads[0], uint64_t{kDicedHeaderSize});
    EXPECT_EQ(reads[1] + reads[2] + reads[3], 0u);
}

TEST(SetLayoutTest, VerifyNamesWhatIsOffTheLayoutWithoutReadingThePayload) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ForgedSet s;
        c.forge(s);
        JobState state = testing::RestorePlanFor(s.member(1));
        ScriptedDialogue ui;
        VerifyResult result;
        ExpectOnlyTheHeaderRead(testing::BytesReadFrom(s.members(), [&] { result = VerifySet(state, ui); }));
        EXPECT_EQ(result.outcome, JobOutcome::Failed);
        EXPECT_EQ(result.damagedMember, s.member(c.named > 0 ? c.named : 1));
        EXPECT_EQ(result.damagedHeader, c.named == 0);
        EXPECT_TRUE(ui.messages.empty());
    }
}

TEST(SetLayoutTest, RestoreRefusesWhatIsOffTheLayoutBeforeWritingAnything) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ForgedSet s;
        c.forge(s);
        JobState state = testing::RestorePlanFor(s.member(1));
        ScriptedDialogue ui;
        JobOutcome outcome = JobOutcome::Done;
        ExpectOnlyTheHeaderRead(
            testing::BytesReadFrom(s.members(), [&] { outcome = RestoreFile(state, ui, s.outFolder); }));
        EXPECT_EQ(outcome, JobOutcome::Refused);
        const std::string damaged = "Damaged diced file: \"" + s.member(c.named > 0 ? c.named : 1) + "\".\r\n";
        EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{damaged + (c.named > 0 ? "Its length does not fit the set."
                                                                                     : "Its header is damaged.")});
        EXPECT_TRUE(std::filesystem::is_empty(s.outFolder));
    }
}

}  // namespace
}  // namespace quarvel
