#include "protect/age_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "support/age_files.h"
#include "support/terminal_run.h"
#include "support/test_files.h"

// Our age files against Debian's age, both ways. age reads a passphrase from the terminal only,
// so it runs on a pseudo-terminal and the passphrase is typed at its prompts.
namespace quarvel {
namespace {

using testing::Bytes;

const char* const kAge = "/usr/bin/age";
const std::string kPassphrase = "sieben Zwerge hinter den Bergen";

Bytes Random(size_t length) {
    std::mt19937 random(static_cast<unsigned>(length) + 1);
    Bytes bytes(length);
    for (auto& byte : bytes) byte = static_cast<uint8_t>(random());
    return bytes;
}

class AgeInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kAge)) GTEST_SKIP() << "age is not installed (Debian package age)";
    }
    std::string file(const char* name) const { return folder.file(name); }
    testing::TempFolder folder;
};

// Empty, a byte, exactly one chunk (which age must take as the last) and one byte past it.
TEST_F(AgeInterop, AgeDecryptsOurFiles) {
    for (const size_t length : {size_t{0}, size_t{1}, kAgeChunkLength, kAgeChunkLength + 1}) {
        SCOPED_TRACE(length);
        const Bytes plaintext = Random(length);
        testing::WriteFileBytes(file("ours.age"), testing::EncryptAge(plaintext, SecretBytes(kPassphrase)));
        std::filesystem::remove(file("opened"));
        const auto run = testing::RunOnTerminal({kAge, "-d", "-o", file("opened"), file("ours.age")}, {{"passphrase", kPassphrase}});
        ASSERT_EQ(run.status, 0) << run.shown;
        // age opens its output at the first byte it writes: none for an empty payload.
        const bool written = std::filesystem::exists(file("opened"));
        EXPECT_EQ(written ? testing::ReadFileBytes(file("opened")) : Bytes{}, plaintext);
    }
}

// age writes at its default work factor (2^18), the one scrypt of these tests that costs.
TEST_F(AgeInterop, WeDecryptAgesFiles) {
    const Bytes plaintext = Random(2 * kAgeChunkLength + 5);
    testing::WriteFileBytes(file("plain"), plaintext);
    const auto run = testing::RunOnTerminal({kAge, "-p", "-o", file("theirs.age"), file("plain")},
                                            {{"passphrase", kPassphrase}, {"Confirm", kPassphrase}});
    ASSERT_EQ(run.status, 0) << run.shown;
    const Bytes theirs = testing::ReadFileBytes(file("theirs.age"));
    const AgeDecrypted decrypted = DecryptAgeFile(theirs, SecretBytes(kPassphrase));
    EXPECT_EQ(decrypted.problem, AgeProblem::None);
    EXPECT_EQ(decrypted.plaintext, plaintext);
    EXPECT_EQ(ReadAgeHeader(theirs).facts->workFactor, kAgeDefaultWorkFactor);
    EXPECT_EQ(theirs.size(), AgeFileLength(plaintext.size()));  // age's header is the length ours has
}

}  // namespace
}  // namespace quarvel
