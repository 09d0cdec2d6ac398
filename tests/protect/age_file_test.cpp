/*
 * Encrypts known bytes under a passphrase as age files and reads them back, whole or spoiled in
 * one place, expecting the AgeProblem that belongs to that place. The problems follow the order of
 * reading: the header's form and work factor are judged before a key is derived, then come the
 * passphrase, the header's MAC and the payload, chunk by chunk. The length functions are held
 * against real files and against lengths that no file can have.
 */
#include "protect/age_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "support/age_files.h"

namespace quarvel {
namespace {

using Bytes = std::vector<uint8_t>;

using testing::EncryptAge;
// scrypt's cost grows as 2 to this power, so 10 means 1024 and keeps the many key derivations
// short. The header tests search for the text " 10" and break if the factor changes.
constexpr int kQuickWorkFactor = testing::kQuickAgeWorkFactor;

const SecretBytes& Passphrase() {
    static const SecretBytes passphrase(std::string_view("correct horse battery staple"));
    return passphrase;
}

// Seeded with the length, so equal lengths give equal bytes at each call; the test of passphrase
// lengths compares two separate Random(5) calls and relies on it.
Bytes Random(size_t length) {
    std::mt19937 random(static_cast<unsigned>(length));
    Bytes bytes(length);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

Bytes Encrypt(const Bytes& plaintext, const SecretBytes& passphrase = Passphrase()) { return EncryptAge(plaintext, passphrase); }

TEST(AgeFile, RoundTripsAndItsLengthsAgreeAroundChunkEdges) {
    // Zero gives one empty chunk, the lengths around kAgeChunkLength give one chunk or a second of
    // a single byte, and 3 * kAgeChunkLength ends on a full chunk, after which no empty one may
    // follow.
    for (const size_t length : {size_t{0}, size_t{1}, kAgeChunkLength - 1, kAgeChunkLength, kAgeChunkLength + 1, 3 * kAgeChunkLength}) {
        SCOPED_TRACE(length);
        const Bytes plaintext = Random(length);
        const Bytes file = Encrypt(plaintext);
        EXPECT_EQ(file.size(), AgeFileLength(length, kQuickWorkFactor));
        const AgeHeaderRead read = ReadAgeHeader(file);
        ASSERT_EQ(read.problem, AgeProblem::None);
        EXPECT_EQ(read.facts->workFactor, kQuickWorkFactor);
        EXPECT_EQ(read.facts->headerLength, AgeHeaderLength(kQuickWorkFactor));
        EXPECT_EQ(AgePlaintextLength(file.size(), read.facts->headerLength), length);
        const AgeDecrypted decrypted = DecryptAgeFile(file, Passphrase());
        EXPECT_EQ(decrypted.problem, AgeProblem::None);
        EXPECT_EQ(decrypted.plaintext, plaintext);
    }
}

TEST(AgeFile, PlaintextLengthRefusesLengthsNoRunOfChunksHas) {
    const size_t header = 200, full = kAgeChunkLength + kAgeTagLength;
    struct Row {
        uint64_t fileLength;
        std::optional<uint64_t> plaintext;
    };
    const Row rows[] = {
        {header + 15, std::nullopt},                // not even a tag
        {header + 16, 0},                           // the one empty chunk of an empty payload
        {header + full, kAgeChunkLength},           // a full last chunk
        {header + full + 15, std::nullopt},         // a cut tag after a full chunk
        {header + full + 16, std::nullopt},         // an empty last chunk after a full one
        {header + full + 17, kAgeChunkLength + 1},
        {header + 100 * uint64_t{full}, 100 * uint64_t{kAgeChunkLength}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fileLength - header);
        EXPECT_EQ(AgePlaintextLength(row.fileLength, header), row.plaintext);
    }
}

TEST(AgeFile, TellsAWrongPassphraseFromAChangedHeaderOrPayload) {
    const Bytes plaintext = Random(kAgeChunkLength + 1000);
    const Bytes file = Encrypt(plaintext);
    EXPECT_EQ(DecryptAgeFile(file, SecretBytes(std::string_view("wrong"))).problem, AgeProblem::WrongPassphrase);

    Bytes changedMac = file;
    // The header ends in a 16-byte nonce with a newline before it, so 20 from the end is the third
    // letter from the MAC's end. The last letter would not do: 32 bytes fill 42 letters and 4 bits
    // of the 43rd, whose spare bits must be zero, so a change there could be malformed rather than
    // a mismatch.
    uint8_t& letter = changedMac[AgeHeaderLength(kQuickWorkFactor) - 20];  // within the MAC's base64
    letter = letter == 'A' ? 'B' : 'A';
    EXPECT_EQ(DecryptAgeFile(changedMac, Passphrase()).problem, AgeProblem::HeaderMacMismatch);

    // The first chunk is released; the cut second one is not.
    const Bytes cut(file.begin(), file.end() - 1);
    // The missing byte spoils the second chunk's tag, but the first chunk has a tag of its own
    // that still holds, so its plaintext is returned beside the problem.
    const AgeDecrypted partial = DecryptAgeFile(cut, Passphrase());
    EXPECT_EQ(partial.problem, AgeProblem::PayloadDamaged);
    EXPECT_EQ(partial.plaintext, Bytes(plaintext.begin(), plaintext.begin() + kAgeChunkLength));
}

// Our own header with one rule of age's broken at a time; the strictness is judged before any key
// is derived (the conformance vectors test it further where they can be had).
TEST(AgeFile, ReadsHeadersAsStrictlyAsAge) {
    const Bytes file = Encrypt(Random(10));
    const std::string header(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(AgeHeaderLength(kQuickWorkFactor)));
    struct Row {
        const char* what;
        std::string from, to;
        AgeProblem problem;
    };
    const Row rows[] = {
        {"as written", "", "", AgeProblem::None},
        {"another version", "org/v1\n", "org/v2\n", AgeProblem::NotAge},
        {"a CR before the newline", "org/v1\n", "org/v1\r\n", AgeProblem::NotAge},
        {"a leading zero in the work factor", " 10\n", " 010\n", AgeProblem::Malformed},
        {"a sign before the work factor", " 10\n", " +10\n", AgeProblem::Malformed},
        {"an argument too many", " 10\n", " 10 x\n", AgeProblem::Malformed},
        {"two spaces between arguments", " 10\n", "  10\n", AgeProblem::Malformed},
        {"another stanza beside it", "\n---", "\n-> other\n\n---", AgeProblem::Malformed},
        {"a stanza of another kind", "-> scrypt", "-> Scrypt", AgeProblem::NotPassphrase},
        {"no space after the MAC mark", "--- ", "---", AgeProblem::Malformed},
        {"two spaces after the MAC mark", "--- ", "---  ", AgeProblem::Malformed},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        std::string text = header;
        // Replaces the first match. If from were not in the header, replace would throw
        // std::out_of_range, so a row that no longer fits fails instead of testing unchanged text.
        if (!row.from.empty()) text.replace(text.find(row.from), row.from.size(), row.to);
        EXPECT_EQ(ReadAgeHeader(Bytes(text.begin(), text.end())).problem, row.problem);
    }
    // The nonce cut short by a byte.
    EXPECT_EQ(ReadAgeHeader(Bytes(header.begin(), header.end() - 1)).problem, AgeProblem::Malformed);
}

// A header of a work factor far beyond the limit returns at once: scrypt at 2^40 would need
// 128 TiB.
TEST(AgeFile, RefusesAWorkFactorAboveTheLimitBeforeDerivingAKey) {
    const Bytes file = Encrypt(Random(10));
    std::string text(file.begin(), file.end());
    const size_t at = text.find(" 10\n");
    ASSERT_NE(at, std::string::npos);
    // Both strings have four characters, so nothing after them moves. The MAC no longer matches
    // either, but checking it takes the derived key, so the work factor has to be the problem
    // reported.
    text.replace(at, 4, " 40\n");
    const Bytes forged(text.begin(), text.end());
    const AgeHeaderRead read = ReadAgeHeader(forged);
    EXPECT_EQ(read.problem, AgeProblem::WorkFactorTooHigh);
    ASSERT_TRUE(read.facts);
    EXPECT_EQ(read.facts->workFactor, 40);
    EXPECT_EQ(DecryptAgeFile(forged, Passphrase()).problem, AgeProblem::WorkFactorTooHigh);
}

TEST(AgeFile, TakesPassphrasesOfOneTo1024Bytes) {
    // The lengths just outside the range, 0 and 1025, throw on construction; 1024 must still go
    // through a whole encryption and decryption.
    EXPECT_THROW(AgeEncryptor(SecretBytes(std::string_view("")), kQuickWorkFactor), std::invalid_argument);
    EXPECT_THROW(AgeEncryptor(SecretBytes(std::string(1025, 'p')), kQuickWorkFactor), std::invalid_argument);
    const SecretBytes longest(std::string(1024, 'p'));
    EXPECT_EQ(DecryptAgeFile(Encrypt(Random(5), longest), longest).plaintext, Random(5));
}

}  // namespace
}  // namespace quarvel
