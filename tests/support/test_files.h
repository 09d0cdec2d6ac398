#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quarvel::testing {

using Bytes = std::vector<uint8_t>;

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    // In parent rather than the system's temporary folder (a RAM-backed one, for large files).
    explicit TempFolder(const std::filesystem::path& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

Bytes RandomBytes(size_t count, uint32_t seed = 1);
void WriteFileBytes(const std::string& path, const Bytes& bytes);
Bytes ReadFileBytes(const std::string& path);
Bytes BytesOf(const std::string& text);

}  // namespace quarvel::testing
