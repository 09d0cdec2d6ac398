#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "format/crc32.h"
#include "format/diced_header.h"
#include "jobs/restore_engine.h"
#include "protect/payload_protection.h"
#include "support/set_fixture.h"

// Encrypted sets for the engine tests, at a quick work factor.
namespace quarvel::testing {

inline const std::string kPassphrase = "correct horse battery staple";
constexpr int kQuickWorkFactor = 10;  // any factor is the format's; scrypt stays quick

// An encrypted set of a random source, a folder to restore it into, and the bytes the set's diced
// files hold past diced file 1's header: the age file.
struct EncryptedCase : SourceAndSet {
    std::string outFolder;
    JobState plan;

    explicit EncryptedCase(size_t size, int32_t diceSize = kSmallDice) : SourceAndSet(size) {
        outFolder = folder.file("out");
        std::filesystem::create_directory(outFolder);
        JobState state;
        state.DiceProtection = Protection::Encrypt;
        state.EncryptWorkFactor = kQuickWorkFactor;
        state.Passphrase = std::make_shared<const SecretBytes>(std::string_view(kPassphrase));
        state.DiceSize = diceSize;
        state.SourceFile = source;
        state.SourceSize = static_cast<int64_t>(size);
        state.TargetFolder = setFolder;
        const DiceCount dice = CountDicedFiles(PlannedPayloadSize(state, state.SourceSize), diceSize);
        state.DicedCount = dice.count;
        state.LastDicedSize = dice.lastSize;
        ScriptedDialogue ui;
        ui.answers.push_back(MessageAnswer::No);
        EXPECT_EQ(DiceFile(state, ui), JobOutcome::Done);
        plan = RestorePlanFor(member(1));
    }
    int32_t count() const { return DicedCountOf(ReadFileBytes(member(1))); }
    static int32_t DicedCountOf(const Bytes& first) { return DecodeDicedHeader(first.data(), first.size()).FileCount; }

    Bytes payload() const {
        Bytes joined = ReadFileBytes(member(1));
        joined.erase(joined.begin(), joined.begin() + kDicedHeaderSize);
        for (int k = 2; k <= count(); ++k) {
            const Bytes bytes = ReadFileBytes(member(k));
            joined.insert(joined.end(), bytes.begin(), bytes.end());
        }
        return joined;
    }
    // Makes the header's CRC-32 that of the payload as it now is, so that only the
    // authentication can tell the damage.
    void fitCrc() const {
        Crc32 crc;
        for (int k = 1; k <= count(); ++k) {
            if (!std::filesystem::exists(member(k))) continue;
            const Bytes bytes = ReadFileBytes(member(k));
            const size_t from = k == 1 ? kDicedHeaderSize : 0;
            crc.update(bytes.data() + from, bytes.size() - from);
        }
        Bytes first = ReadFileBytes(member(1));
        const uint32_t value = crc.value();
        for (int i = 0; i < 4; ++i) first[12 + i] = static_cast<uint8_t>(value >> (8 * i));
        WriteFileBytes(member(1), first);
    }
    void edit(int number, const std::function<void(Bytes&)>& change) const {
        Bytes bytes = ReadFileBytes(member(number));
        change(bytes);
        WriteFileBytes(member(number), bytes);
    }
    JobOutcome restore(const std::string& passphrase) {
        ScriptedDialogue ui;
        ui.texts.push_back(passphrase);
        ui.answers.push_back(MessageAnswer::No);
        return RestoreFile(plan, ui, outFolder);
    }
};

}  // namespace quarvel::testing
