#include "format/member_lookup.h"

#include <filesystem>
#include <system_error>

#include "format/diced_set.h"

namespace quarvel {

namespace {

constexpr size_t kExtensionLength = 4;  // ".qvl"

bool EntryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

}  // namespace

// The eight spellings of ".qvl" are tried by name rather than the folder read, so that a set in a
// folder of thousands of files is found as fast as one spelt exactly.
std::string FindDicedMember(const std::string& base, int number) {
    const std::string exact = MakeDicedName(base, number);
    if (EntryExists(exact)) return exact;  // there, or not ours to judge
    const std::string stem = exact.substr(0, exact.size() - kExtensionLength);
    // Bit 2 lowers "q", bit 1 "v", bit 0 "l": counting up goes through the spellings in byte order.
    for (int lower = 0; lower < 7; ++lower) {
        const std::string spelling = std::string(".") + (lower & 4 ? 'q' : 'Q') + (lower & 2 ? 'v' : 'V') +
                                     (lower & 1 ? 'l' : 'L');
        if (EntryExists(stem + spelling)) return stem + spelling;
    }
    return exact;
}

}  // namespace quarvel
