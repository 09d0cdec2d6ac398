/*
 * Gives tests a private folder, repeatable data and whole-file reads and writes. Both TempFolder
 * constructors end in the one that takes a parent, and the destructor removes whatever the test
 * left. Failures to make the folder or open a file throw, while cleanup ignores errors because a
 * destructor must not throw.
 */
#include "support/test_files.h"

#include <fstream>
#include <random>
#include <stdexcept>
#include <system_error>

namespace quarvel::testing {

TempFolder::TempFolder() : TempFolder(std::filesystem::temp_directory_path()) {}

TempFolder::TempFolder(const std::filesystem::path& parent) {
    // A new folder under a random name; one that exists already is never taken over.
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto candidate = parent / ("quarvel-test-" + std::to_string(random()));
        std::error_code error;
        // create_directory returns false for a folder that already exists, so a name in use leads
        // to another attempt with the next random number.
        if (std::filesystem::create_directory(candidate, error)) {
            std::filesystem::permissions(candidate, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, error);
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot make a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // Tests may leave read-only files behind; give write access back before removing.
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
}

Bytes RandomBytes(size_t count, uint32_t seed) {
    std::mt19937 generator(seed);
    Bytes bytes(count);
    // Keeps the low 8 bits of each number, so 0x12345678 gives 0x78. The standard fixes the output
    // of mt19937, so a seed gives the same bytes on every system.
    for (auto& b : bytes) b = static_cast<uint8_t>(generator());
    return bytes;
}

void WriteFileBytes(const std::string& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

Bytes ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened throws, which tells it apart from an empty file, whose result
    // is an empty vector.
    if (!in) throw std::runtime_error("cannot read " + path);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Copies by the string's length, so zero bytes inside it are kept and no terminator is added.
Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

}  // namespace quarvel::testing
