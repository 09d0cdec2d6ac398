#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "common/secret_bytes.h"
#include "format/diced_header.h"

namespace quarvel {

constexpr int32_t kDefaultDiceSize = 1400832;
constexpr int32_t kMaxDicedFiles = 99;
constexpr int32_t kLargestListedDiceSize = 31 * 1048576;  // 31 MB, the largest of the 63 sizes the window lists
// The sizes a diced file may have: any whole number of bytes from 32 KB up to 64 GiB - 1.
constexpr int64_t kSmallestDiceSize = 32768;
constexpr int64_t kLargestDiceSize = (int64_t{1} << 36) - 1;

// Everything the plans hand to the engines, owned by the application and passed by reference.
// Paths are UTF-8 text in the platform's own form; CurrentPassword holds single-byte
// (Windows-1252) characters, the form the diced-file format uses.
struct JobState {
    int64_t DiceSize = kDefaultDiceSize;
    std::string CurrentPassword;

    std::string SourceFile;
    int64_t SourceSize = 0;  // also what the window shows as the plan's file size
    std::string TargetFolder;
    bool TempTarget = false;
    int32_t DicedCount = 0;
    int64_t LastDicedSize = 0;  // 0 stands for DiceSize
    std::string DicedBase;
    DicedHeader Header;

    bool IncludePassword = false;  // the tick of "Include Password": a scrambled set
    // The protection a dice gives the set; None leaves it to IncludePassword (ChosenProtection).
    Protection DiceProtection = Protection::None;
    // An encrypted set's passphrase (UTF-8, locked and wiped memory), for a dice or a restore, and
    // the work factor (log2 of scrypt's N) a dice encrypts with: 18, age's own, unless a test asks less.
    std::shared_ptr<const SecretBytes> Passphrase;
    int EncryptWorkFactor = 18;
    // Whether a job puts its files on the device before it reports success; scripts that flush
    // on their own turn it off (quarvel-cli --no-sync).
    bool FlushToDevice = true;
};

// The protection a dice of state gives its set.
inline Protection ChosenProtection(const JobState& state) {
    if (state.DiceProtection != Protection::None) return state.DiceProtection;
    return state.IncludePassword ? Protection::Scramble : Protection::None;
}

}  // namespace quarvel
