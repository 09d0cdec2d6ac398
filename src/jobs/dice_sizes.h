#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "common/phrase.h"
#include "format/job_state.h"

namespace quarvel {

constexpr int32_t kKilobyteStep = 32768;    // 32 KB
constexpr int32_t kMegabyteStep = 1048576;  // 1 MB
constexpr int32_t kLargestKilobyteSize = 31 * kKilobyteStep;
constexpr int64_t kGigabyte = int64_t{1} << 30;

// The 63 sizes a diced file may have: the default, 31 steps of 32 KB, 31 steps of 1 MB.
std::array<int32_t, 63> AllDiceSizes();
bool IsDiceSize(int64_t bytes);
// Whether bytes is a size a diced file may have: kSmallestDiceSize to kLargestDiceSize.
bool IsDiceSizeInRange(int64_t bytes);

// Diced file sizes beyond the 63, from the smallest up: round sizes, and sizes named for what
// they fill (FAT32's largest file, a CD, a single- and a double-layer DVD, at the figures
// archivers offer, which leave room for the disc's file system). A medium's preset has the
// name the command line takes for it.
struct DiceSizePreset {
    int64_t bytes;
    const char* medium;  // nullptr for a round size
    const char* name;    // the command line's name, nullptr for a round size
};
constexpr DiceSizePreset kDiceSizePresets[] = {
    {50 * int64_t{kMegabyteStep}, nullptr, nullptr},
    {100 * int64_t{kMegabyteStep}, nullptr, nullptr},
    {250 * int64_t{kMegabyteStep}, nullptr, nullptr},
    {500 * int64_t{kMegabyteStep}, nullptr, nullptr},
    {700 * int64_t{kMegabyteStep}, "CD", "cd"},
    {kGigabyte, nullptr, nullptr},
    {2 * kGigabyte, nullptr, nullptr},
    {4'294'967'295, "FAT32", "fat32"},
    {4'480 * int64_t{kMegabyteStep}, "DVD", "dvd"},
    {8'128 * int64_t{kMegabyteStep}, "DVD-DL", "dvd-dl"},
};

// The window's "Other size" under Larger: a whole number of MB from just above the 63 sizes up
// to the largest whole MB a diced file may have.
constexpr int64_t kSmallestOtherSize = 32 * int64_t{kMegabyteStep};
constexpr int64_t kLargestOtherSize = kLargestDiceSize / kMegabyteStep * kMegabyteStep;

// Whether the window offers bytes: one of the 63, a preset, an other size, or the largest size.
bool IsWindowDiceSize(int64_t bytes);

// A size typed for "Other size", a decimal number in MB or GB (unitBytes) with decimalPoint
// as its one separator ("1,5" where the locale writes a comma): its bytes when it is exactly a
// whole number of MB from kSmallestOtherSize to kLargestOtherSize, else nothing. Nothing is
// rounded, clamped or left out: what cannot be taken as typed is not taken.
std::optional<int64_t> ReadOtherSize(const std::string& text, char decimalPoint, int64_t unitBytes);
// A size of kSmallestOtherSize to kLargestOtherSize as that field writes it in a unit: the
// shortest exact decimal ("1,5" for 1536 MB in GB where the locale writes a comma).
std::string OtherSizeText(int64_t bytes, char decimalPoint, int64_t unitBytes);

// "Into N pieces": the smallest diced file size, kSmallestDiceSize up, that cuts a source into
// exactly pieces diced files (2 to kMaxDicedFiles, the header counted as CountDicedFiles counts
// it); every size below it gives more, every size above at most as many. Nothing when no size
// does: a source too small for that many diced files of the smallest size, or for being diced
// at all, or one that needs more than the largest size for that few.
std::optional<int64_t> DiceSizeForPieces(int64_t sourceSize, int32_t pieces);

// A size as the window and the messages say it, in the largest unit it is a whole number of:
// "1.4 MB" for the default, "128 KB", "4480 MB", "2 GB", "4 GB - 1 byte", else "N bytes".
Phrase DiceSizePhrase(int64_t bytes);
std::string DiceSizeName(int64_t bytes);  // its English
// A preset as its list offers it: its size's name, and its medium in brackets ("700 MB (CD)").
Phrase PresetPhrase(const DiceSizePreset& preset);
std::string PresetCaption(const DiceSizePreset& preset);  // its English
// The preset of exactly this size, if there is one.
std::optional<DiceSizePreset> PresetOfSize(int64_t bytes);

}  // namespace quarvel
