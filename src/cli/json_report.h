#pragma once
#include <string>

#include "format/diced_header.h"
#include "recovery/recovery_findings.h"

namespace quarvel::cli {

// Answers for scripts (--json): one JSON object, ending in a line feed, with the set's header
// (file_count, total_size, crc32, password) and its diced files (number, name, size, state).
// Bytes of a name that are not UTF-8 are replaced by U+FFFD, as JSON text must be UTF-8.
std::string InfoJson(const DicedHeader& header, const std::string& base);

// What verify found: the verdict ("ok", "corrupted", "repairable" or "beyond_repair"), the
// damaged diced file when the lengths tell, and the recovery data beside the set.
struct VerifyAnswer {
    const DicedHeader* header = nullptr;  // null when diced file 1 cannot be read: the fields are null
    std::string verdict;
    std::string damagedFile;  // "" for none known
    const recovery::RecoveryFindings* recovery = nullptr;
};

// The same as InfoJson with verdict, damaged_file and recovery (described in quarvel-cli(1)).
std::string VerifyJson(const std::string& base, const VerifyAnswer& answer);

}  // namespace quarvel::cli
