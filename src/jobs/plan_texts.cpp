#include "jobs/plan_texts.h"

namespace quarvel {

const char* const kTooSmallText = "File is smaller than size of diced files.";
const char* const kNoDiceNeededCaption = "No dice files needed.";
const char* const kDriveUnavailableText = "Destination drive is unavailable.";
const char* const kDriveTooFullText = "Destination drive is too full or too small to copy diced files to.";

std::string LimitMessage(int32_t maxDicedFiles) {
    return "Number of diced files is greater than " + std::to_string(maxDicedFiles) + "." + "\r\n" +
           "Try increasing the diced filesize.";
}

std::string SmallestDiceSizeText(const std::string& sizeName) {
    return "The smallest diced file size that fits is " + sizeName + ".";
}

std::string NoDiceSizeFitsText(const std::string& largestSizeName, int32_t maxDicedFiles) {
    return "Even the largest diced file size, " + largestSizeName + ", gives more than " +
           std::to_string(maxDicedFiles) + " diced files.";
}

std::string TooManyFilesLine(int32_t maxDicedFiles) {
    return "More than " + std::to_string(maxDicedFiles) + " diced files at this size";
}

const char* const kOtherSizeRuleText = "Type 32 MB to 65535 MB, in whole MB";

const char* const kLargeSetText = "Large set: Quarvel 2 or later restores it";

}  // namespace quarvel
