/*
 * Words what the plans show: fixed lines are constants, and lines that carry a count or a size are
 * phrases filled in through Said. ReadersLine chooses between the two lines on who can restore a
 * set.
 */
#include "jobs/plan_texts.h"

#include "format/diced_header.h"

namespace quarvel {

const char* const kTooSmallText = QV_TEXT("Quarvel", "File is smaller than size of diced files.");
const char* const kNoDiceNeededCaption = QV_TEXT("Quarvel", "No dice files needed.");
const char* const kDriveUnavailableText = QV_TEXT("Quarvel", "Destination drive is unavailable.");
const char* const kDriveTooFullText =
    QV_TEXT("Quarvel", "Destination drive is too full or too small to copy diced files to.");

Phrase LimitMessage(int32_t maxDicedFiles) {
    return Said(QV_TEXT("Quarvel", "Number of diced files is greater than %1.\r\nTry increasing the diced filesize."),
                {Count(maxDicedFiles)});
}

Phrase SmallestDiceSizeText(const Phrase& sizeName) {
    return Said(QV_TEXT("Quarvel", "The smallest diced file size that fits is %1."), {sizeName});
}

// The size fills %1 and the limit %2, so the order of the list must match the numbers in the text.
Phrase NoDiceSizeFitsText(const Phrase& largestSizeName, int32_t maxDicedFiles) {
    return Said(QV_TEXT("Quarvel", "Even the largest diced file size, %1, gives more than %2 diced files."),
                {largestSizeName, Count(maxDicedFiles)});
}

Phrase TooManyFilesLine(int32_t maxDicedFiles) {
    return Said(QV_TEXT("Quarvel", "More than %1 diced files at this size"), {Count(maxDicedFiles)});
}

// The bounds are written into the text, so they must be changed by hand whenever
// kSmallestOtherSize or kLargestOtherSize changes.
const char* const kOtherSizeRuleText = QV_TEXT("Quarvel", "Type 32 MB to 65535 MB, in whole MB");

const char* const kLargeSetText = QV_TEXT("Quarvel", "Large set: Quarvel 2 or later restores it");
const char* const kEncryptedSetText = QV_TEXT("Quarvel", "Encrypted set: Quarvel 3 or later restores it");

const char* ReadersLine(bool encrypted, int64_t sourceSize) {
    // Tested before the size: a set both encrypted and large gets the line with the later version,
    // 3, which covers the other's 2.
    if (encrypted) return kEncryptedSetText;
    return MakesLargeSet(sourceSize) ? kLargeSetText : nullptr;
}

}  // namespace quarvel
