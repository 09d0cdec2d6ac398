#include "format/diced_set.h"

#include <filesystem>
#include <system_error>

#include "files/disk_file.h"
#include "format/job_state.h"

namespace quarvel {

std::string MakeDicedName(const std::string& base, int number) {
    const std::string digits = std::to_string(number);
    return base + (digits.size() < 2 ? "-0" : "-") + digits + ".qvl";
}

int DicedNumberOf(const std::string& fileName, const std::string& setName) {
    if (fileName.size() != setName.size() + kDicedSuffixLength || fileName.compare(0, setName.size(), setName) != 0)
        return 0;
    const char* suffix = fileName.c_str() + setName.size();
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (suffix[0] != '-' || !digit(suffix[1]) || !digit(suffix[2]) || std::string(suffix + 3) != ".qvl") return 0;
    const int number = (suffix[1] - '0') * 10 + (suffix[2] - '0');
    return number >= 1 && number <= kMaxDicedFiles ? number : 0;
}

std::string DicedBaseOf(const std::string& dicedFile) {
    size_t end = dicedFile.size();
    for (int removed = 0; removed < kDicedSuffixLength && end > 0; ++removed) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(dicedFile[end]) & 0xC0) == 0x80) --end;  // inside a character
    }
    return dicedFile.substr(0, end);
}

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

std::vector<int64_t> MemberLengths(const std::string& base, int32_t count) {
    std::vector<int64_t> lengths;
    for (int32_t k = 1; k <= count; ++k) {
        const Entry member = LookAt(FindDicedMember(base, k));
        lengths.push_back(member.kind == EntryKind::Regular ? member.size : -1);
    }
    return lengths;
}

Phrase DamagedMemberPhrase(const std::string& member) {
    return Said(QV_TEXT("Quarvel", "Damaged diced file: \"%1\""), {Verbatim(member)});
}

std::string DamagedMemberText(const std::string& member) { return DamagedMemberPhrase(member).english(); }

}  // namespace quarvel
