#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/test_files.h"

// Sources of gigabytes that take seconds: sparse files whose data sits at a few places, in a
// RAM-backed folder where the machine has one.
namespace quarvel::testing {

// Random bytes at this place of an otherwise sparse file.
struct Island {
    int64_t at;
    size_t length;
};

// /dev/shm where it exists, else the system's temporary folder.
std::filesystem::path LargeFilesFolder();
// A file of size bytes, zeros but for the islands (random bytes, one seed each).
void WriteSparseFile(const std::string& path, int64_t size, const std::vector<Island>& islands);
// Up to length bytes of the file at offset at.
Bytes ReadRange(const std::string& path, int64_t at, size_t length);

}  // namespace quarvel::testing
