/*
 * Makes big test files with little real data and reads ranges of them back.
 */
#include "support/sparse_file.h"

#include <fstream>

namespace quarvel::testing {

std::filesystem::path LargeFilesFolder() {
    std::error_code error;
    if (std::filesystem::is_directory("/dev/shm", error)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

void WriteSparseFile(const std::string& path, int64_t size, const std::vector<Island>& islands) {
    // resize_file needs an existing file, so an empty one is made first; growing it fills it with
    // zeros.
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, static_cast<uintmax_t>(size));
    // Opening with in as well as out keeps the new size; out alone would truncate the file.
    std::fstream out(path, std::ios::in | std::ios::out | std::ios::binary);
    uint32_t seed = 1;
    for (const Island& island : islands) {
        const Bytes bytes = RandomBytes(island.length, seed++);
        out.seekp(island.at);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

Bytes ReadRange(const std::string& path, int64_t at, size_t length) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(at);
    Bytes bytes(length);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
    // Near the end the result shrinks: 80 bytes asked at 60 of a 100-byte file give 40.
    bytes.resize(static_cast<size_t>(in.gcount()));
    return bytes;
}

}  // namespace quarvel::testing
