/*
 * Builds the names of a set's recovery files, recognises such names, and finds the files that bear
 * them beside the set. The exact name test is shared: the folder search filters its entries by it,
 * and the way back from a path to its base name uses it to tell a volume from an index. Only the
 * folder search touches the disk; the rest works on text alone.
 */
#include "recovery/recovery_names.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "common/path_text.h"
#include "files/disk_file.h"

namespace quarvel::recovery {
namespace {

std::string Padded(uint32_t value, uint32_t largest) {
    // Padded(3, 120) gives "003"; a value longer than largest keeps all its digits.
    std::string text = std::to_string(value);
    const size_t width = std::to_string(largest).size();
    return std::string(width > text.size() ? width - text.size() : 0, '0') + text;
}

// Digits at text[at...], at least one; at is left after them.
bool SkipDigits(const std::string& text, size_t& at) {
    const size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at > start;
}

}  // namespace

std::string RecoveryIndexName(const std::string& dicedBase) { return dicedBase + ".par2"; }

std::string RecoveryVolumeName(const std::string& dicedBase, uint32_t firstExponent, uint32_t count,
                               uint32_t totalSlices, uint32_t largestCount) {
    return dicedBase + ".vol" + Padded(firstExponent, totalSlices) + "+" + Padded(count, largestCount) + ".par2";
}

bool IsRecoveryFileName(const std::string& fileName, const std::string& setName) {
    if (fileName == RecoveryIndexName(setName)) return true;
    const std::string volume = setName + ".vol";
    // A name shorter than the prefix compares unequal, so past this line the index at lies within
    // fileName or at its end.
    if (fileName.compare(0, volume.size(), volume) != 0) return false;
    size_t at = volume.size();
    if (!SkipDigits(fileName, at) || at >= fileName.size() || (fileName[at] != '+' && fileName[at] != '-')) return false;
    ++at;
    return SkipDigits(fileName, at) && fileName.compare(at, std::string::npos, ".par2") == 0;
}

std::string RecoveryBaseOf(const std::string& recoveryFile) {
    const std::string suffix = ".par2";
    // The size test comes first, so the subtraction can't wrap; a bare ".par2" gives "" too.
    if (recoveryFile.size() <= suffix.size() ||
        recoveryFile.compare(recoveryFile.size() - suffix.size(), suffix.size(), suffix) != 0)
        return {};
    const std::string base = recoveryFile.substr(0, recoveryFile.size() - suffix.size());
    // The last ".vol" counts: "x.vol1.vol03+4.par2" gives "x.vol1". In "x.vol1.par2" no "+" or "-"
    // follows the digits, so the base stays "x.vol1".
    const size_t volume = base.rfind(".vol");
    if (volume != std::string::npos &&
        IsRecoveryFileName(FileNamePart(recoveryFile), FileNamePart(base.substr(0, volume))))
        return base.substr(0, volume);
    return base;
}

RecoveryFiles FindRecoveryFiles(const std::string& dicedBase) {
    namespace fs = std::filesystem;
    const std::string setName = FileNamePart(dicedBase);
    std::vector<std::string> index, volumes, others;
    std::error_code error;
    // A folder that can't be listed yields no files rather than an exception; a failure midway
    // keeps those already found.
    for (fs::directory_iterator entry(FolderPart(dicedBase), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsRecoveryFileName(name, setName)) continue;
        const std::string path = WithTrailingSeparator(FolderPart(dicedBase)) + name;
        (name == RecoveryIndexName(setName) ? index : volumes).push_back(path);
    }
    // Directory order is unspecified. Sorting as text follows the first exponents when they are
    // padded to one width.
    std::sort(volumes.begin(), volumes.end());
    index.insert(index.end(), volumes.begin(), volumes.end());
    RecoveryFiles found;
    for (const std::string& path : index) {
        const int refusal = LookAt(path).refusal();
        if (refusal == 0) {
            found.usable.push_back(path);
            continue;
        }
        found.refused.push_back(RecoveryFiles::Refused{path, refusal});
    }
    return found;
}

}  // namespace quarvel::recovery
