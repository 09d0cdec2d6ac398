#pragma once
#include <cstdint>
#include <string>

#include "common/refusal.h"
#include "files/file_messages.h"

namespace quarvel {

// Texts the plans share; their captions are the engines' refusal captions (files/file_messages.h).
std::string LimitMessage(int32_t maxDicedFiles);
extern const char* const kTooSmallText;          // "File is smaller than size of diced files."
extern const char* const kNoDiceNeededCaption;   // "No dice files needed."
extern const char* const kDriveUnavailableText;  // "Destination drive is unavailable."
extern const char* const kDriveTooFullText;      // "Destination drive is too full or too small ..."

}  // namespace quarvel
