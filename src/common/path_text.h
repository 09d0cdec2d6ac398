#pragma once
#include <string>

namespace quarvel {

// How a platform writes paths. The window and the engines use the native rules; tests can use
// the drive-letter rules to check behaviour that only shows on such paths.
struct PathRules {
    char separator;
    bool driveLetters;  // "C:" prefixes, where a colon also ends a folder
};

constexpr PathRules kDriveLetterPaths{'\\', true};
constexpr PathRules kPosixPaths{'/', false};
PathRules NativePaths();

// The part after the last separator (or drive colon).
std::string FileNamePart(const std::string& path, PathRules rules = NativePaths());
// The part before the last separator (or up to and including a drive colon); the separator is
// kept where it names a root ("/", "C:\"). A path with neither gives "".
std::string FolderPart(const std::string& path, PathRules rules = NativePaths());
// The folder with exactly one separator at its end.
std::string WithTrailingSeparator(const std::string& folder, PathRules rules = NativePaths());

// Fits a path into about maxLength characters for a label, keeping its beginning and file name.
std::string ShortenPath(const std::string& path, int maxLength, PathRules rules = NativePaths());

// Removes every leading and trailing character with a code from 0 to 32 (blanks and controls).
std::string TrimControl(const std::string& text);

// A path made absolute, so that the folder of a bare file name is the current folder.
std::string AbsolutePath(const std::string& path);

}  // namespace quarvel
