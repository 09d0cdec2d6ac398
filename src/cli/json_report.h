#pragma once
#include <string>

#include "common/diced_header_record.h"
#include "dicer/verify_set.h"

namespace quarvel::cli {

// Answers for scripts (--json): one JSON object, ending in a line feed, with the set's header
// (file_count, total_size, crc32, password) and its diced files (number, name, size, state).
// Bytes of a name that are not UTF-8 are replaced by U+FFFD, as JSON text must be UTF-8.
std::string InfoJson(const DicedHeader& header, const std::string& base);

// The same, with verify's verdict ("ok" or "corrupted") and the damaged diced file, or null.
std::string VerifyJson(const DicedHeader& header, const std::string& base, const VerifyResult& result);

}  // namespace quarvel::cli
