#include "common/path_text.h"

#include <algorithm>
#include <filesystem>

namespace quarvel {

namespace {

// Where the file name begins: one past the last separator, or past a drive colon.
size_t NameStart(const std::string& path, PathRules rules) {
    for (size_t i = path.size(); i > 0; --i) {
        char c = path[i - 1];
        if (c == rules.separator || (rules.driveLetters && c == ':')) return i;
    }
    return 0;
}

// Paths are UTF-8; labels count characters, so cuts fall on character boundaries.
bool StartsCharacter(unsigned char byte) { return (byte & 0xC0) != 0x80; }

size_t CharacterCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(),
                                             [](char c) { return StartsCharacter(static_cast<unsigned char>(c)); }));
}

// Byte offset of the character with the given index (the end when past it).
size_t OffsetOfCharacter(const std::string& text, size_t index) {
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!StartsCharacter(static_cast<unsigned char>(text[i]))) continue;
        if (seen == index) return i;
        ++seen;
    }
    return text.size();
}

std::string LastCharacters(const std::string& text, size_t count) {
    size_t total = CharacterCount(text);
    return count >= total ? text : text.substr(OffsetOfCharacter(text, total - count));
}

}  // namespace

PathRules NativePaths() {
#ifdef _WIN32
    return kDriveLetterPaths;
#else
    return kPosixPaths;
#endif
}

std::string FileNamePart(const std::string& path, PathRules rules) { return path.substr(NameStart(path, rules)); }

std::string FolderPart(const std::string& path, PathRules rules) {
    size_t start = NameStart(path, rules);
    if (start == 0) return "";
    size_t cut = start - 1;  // the separator or colon
    if (path[cut] == ':') return path.substr(0, start);
    bool namesRoot = cut == 0 || path[cut - 1] == rules.separator || (rules.driveLetters && path[cut - 1] == ':');
    return path.substr(0, namesRoot ? start : cut);
}

std::string WithTrailingSeparator(const std::string& folder, PathRules rules) {
    if (!folder.empty() && folder.back() == rules.separator) return folder;
    return folder + rules.separator;
}

std::string ShortenPath(const std::string& path, int maxLength, PathRules rules) {
    const size_t limit = static_cast<size_t>(std::max(maxLength, 4));
    const std::string name = FileNamePart(path, rules);
    const size_t nameLength = CharacterCount(name);
    const size_t pathLength = CharacterCount(path);
    if (nameLength > limit) return "..." + LastCharacters(path, limit - 3);
    if (pathLength <= limit) return path;

    size_t lastSeparator = path.rfind(rules.separator);
    if (lastSeparator == std::string::npos) return path;
    // The folder part gives way to "..." so that the text ends with the separator and the name.
    const size_t separatorIndex = CharacterCount(path.substr(0, lastSeparator));
    const size_t cut = pathLength - limit + 3;
    if (cut > separatorIndex) return "..." + name;  // a name this long leaves no room for any folder
    const size_t keep = OffsetOfCharacter(path, separatorIndex - cut);
    return path.substr(0, keep) + "..." + path.substr(lastSeparator);
}

std::string TrimControl(const std::string& text) {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

std::string AbsolutePath(const std::string& path) {
    return std::filesystem::absolute(std::filesystem::path(path)).lexically_normal().string();
}

}  // namespace quarvel
