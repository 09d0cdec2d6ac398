#pragma once
#include <cstdint>
#include <string>

#include "common/refusal.h"
#include "files/file_messages.h"

namespace quarvel {

// Texts the plans share; their captions are the engines' refusal captions (files/file_messages.h).
Phrase LimitMessage(int32_t maxDicedFiles);
// What follows the limit message: the smallest size that would do, or that none would.
Phrase SmallestDiceSizeText(const Phrase& sizeName);  // "The smallest diced file size that fits is 2 MB."
Phrase NoDiceSizeFitsText(const Phrase& largestSizeName, int32_t maxDicedFiles);
// The plan's line for a count past the limit, shown with the count marked.
Phrase TooManyFilesLine(int32_t maxDicedFiles);  // "More than 99 diced files at this size"
// Why a size typed for "Other size" was not taken, with the range it must lie in.
extern const char* const kOtherSizeRuleText;  // "Type 32 MB to 65535 MB, in whole MB"
// The plan's line for a source that makes a large set.
extern const char* const kLargeSetText;  // "Large set: Quarvel 2 or later restores it"
extern const char* const kEncryptedSetText;  // "Encrypted set: Quarvel 3 or later restores it"
// The line that tells which readers restore the set a dice makes: an encrypted set's at any size,
// a large set's from 2 GiB; nullptr for a set every version restores.
const char* ReadersLine(bool encrypted, int64_t sourceSize);
extern const char* const kTooSmallText;          // "File is smaller than size of diced files."
extern const char* const kNoDiceNeededCaption;   // "No dice files needed."
extern const char* const kDriveUnavailableText;  // "Destination drive is unavailable."
extern const char* const kDriveTooFullText;      // "Destination drive is too full or too small ..."

}  // namespace quarvel
