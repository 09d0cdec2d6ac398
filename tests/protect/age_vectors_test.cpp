/*
 * Runs the age reader over a folder of conformance vectors and checks how each read ends.
 * ReadVector splits a file into text fields and age bytes, and the fields choose the path: armored
 * vectors are passed over, those with a passphrase go to DecryptAgeFile, and the rest go to
 * DecryptAgeFileWithKey if their name has a listed prefix. Meets then compares the problem
 * reported with the kit's expectation, and a hash checks the plaintext where a vector gives one.
 * Without the folder the test is skipped.
 */
#include "protect/age_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "protect/age_crypto.h"

// The C2SP CCTV age conformance vectors that a passphrase reader meets: every scrypt vector, read
// with its passphrase, and the vectors of the header's text and of the payload's chunks, read
// with their file key (their recipients are public keys, which we do not read).
namespace quarvel {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

struct Vector {
    std::multimap<std::string, std::string> fields;
    Bytes file;
};

// A missing key and an empty value look alike here, so the test asks fields.contains where
// presence itself matters, as for "passphrase".
std::string Field(const Vector& vector, const std::string& key) {
    const auto found = vector.fields.find(key);
    return found == vector.fields.end() ? std::string() : found->second;
}

// The output size is not known beforehand, so the buffer is guessed and doubled until the data
// fits: 100 compressed bytes try 1424, then 2848, then 5696.
Bytes Inflate(const Bytes& compressed) {
    Bytes out(compressed.size() * 4 + 1024);
    while (true) {
        // uncompress reads length as the room available and overwrites it with the bytes written,
        // so it is set anew from out.size() on every round.
        uLongf length = static_cast<uLongf>(out.size());
        const int status = uncompress(out.data(), &length, compressed.data(), static_cast<uLong>(compressed.size()));
        if (status == Z_OK) {
            out.resize(length);
            return out;
        }
        if (status != Z_BUF_ERROR) throw std::runtime_error("a vector's zlib data is damaged");
        out.resize(out.size() * 2);
    }
}

// "key: value" lines, an empty line, then the age file (zlib-compressed when the fields say so).
Vector ReadVector(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Vector vector;
    size_t at = 0;
    // Stops on the newline of the empty line. For "expect: success\n\n" the first line ends at 15,
    // at becomes 16, and the age file starts at 17.
    while (at < text.size() && text[at] != '\n') {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end - at);
        // The first ": " splits the line, so a value may itself contain colons.
        const size_t colon = line.find(": ");
        vector.fields.emplace(line.substr(0, colon), line.substr(colon + 2));
        at = end + 1;
    }
    vector.file.assign(text.begin() + static_cast<std::ptrdiff_t>(at + 1), text.end());
    if (Field(vector, "compressed") == "zlib") vector.file = Inflate(vector.file);
    return vector;
}

std::string HexOf(const Sha256Digest& digest) {
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (const uint8_t byte : digest) hex += {digits[byte >> 4], digits[byte & 15]};
    return hex;
}

Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// What each of the kit's outcomes may be here.
bool Meets(const std::string& expect, AgeProblem problem) {
    // The kit's outcomes are coarser than AgeProblem, so one outcome may accept several problems.
    // An outcome not listed here meets nothing and fails the test.
    static const std::map<std::string, std::set<AgeProblem>> kOutcomes = {
        {"success", {AgeProblem::None}},
        {"no match", {AgeProblem::WrongPassphrase, AgeProblem::NotPassphrase}},
        {"HMAC failure", {AgeProblem::HeaderMacMismatch}},
        {"header failure", {AgeProblem::NotAge, AgeProblem::Malformed, AgeProblem::WorkFactorTooHigh}},
        {"payload failure", {AgeProblem::PayloadDamaged}},
    };
    const auto found = kOutcomes.find(expect);
    return found != kOutcomes.end() && found->second.contains(problem);
}

// The vectors of the header's text and of the stream, whatever their recipients.
bool ReadWithFileKey(const std::string& name) {
    for (const char* prefix : {"stream_", "stanza_", "hmac_", "header_", "version_", "empty"})
        if (name.starts_with(prefix)) return true;
    return false;
}

fs::path VectorFolder() {
    const char* fromEnvironment = std::getenv("QUARVEL_CCTV_AGE_DIR");
    return fs::path(fromEnvironment != nullptr ? fromEnvironment : QUARVEL_CCTV_AGE_DIR) / "testdata";
}

TEST(AgeVectors, EachPassphraseAndFormatVectorEndsAsTheKitSays) {
    const fs::path folder = VectorFolder();
    if (!fs::is_directory(folder)) GTEST_SKIP() << "No age conformance vectors at " << folder << " (scripts/install-deps fetches them)";
    int read = 0, withPassphrase = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        const Vector vector = ReadVector(entry.path());
        if (Field(vector, "armored") == "yes") continue;
        const bool passphrase = vector.fields.contains("passphrase");
        if (!passphrase && !ReadWithFileKey(name)) continue;
        SCOPED_TRACE(name);
        // The bytes from FromHex live until the end of this full expression, so the span over them
        // is valid throughout the call. A span stored in an earlier statement would dangle.
        const AgeDecrypted result =
            passphrase ? DecryptAgeFile(vector.file, SecretBytes(Field(vector, "passphrase")))
                       : DecryptAgeFileWithKey(vector.file, SecretBytes(std::span<const uint8_t>(FromHex(Field(vector, "file key")))));
        const std::string expect = Field(vector, "expect");
        EXPECT_TRUE(Meets(expect, result.problem)) << "expected " << expect << ", got problem " << static_cast<int>(result.problem);
        // Checked whatever the expected outcome: a vector that fails but names a payload hash
        // still needs matching bytes in plaintext.
        if (vector.fields.contains("payload")) {
            EXPECT_EQ(HexOf(Sha256Of(result.plaintext)), Field(vector, "payload"));
        }
        ++read;
        withPassphrase += passphrase ? 1 : 0;
    }
    // Keeps a folder holding no passphrase vectors from passing without testing that path.
    EXPECT_GT(withPassphrase, 0);
    std::cout << read << " vectors read, " << withPassphrase << " of them with a passphrase\n";
}

}  // namespace
}  // namespace quarvel
