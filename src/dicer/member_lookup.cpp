/*
 * Finds the name one diced file has on disk when the letter case of its extension may differ from
 * the expected one. FindDicedMember builds the expected name and looks for it first; CaseVariant
 * lists the folder only when nothing has that name. With no variant either, the expected name is
 * returned, so a caller gets a name to open or to show in a message, not a sign of failure.
 */
#include "dicer/member_lookup.h"

#include <filesystem>
#include <system_error>

#include "dicer/diced_name.h"

namespace quarvel {

namespace {

namespace fs = std::filesystem;

constexpr size_t kExtensionLength = 4;  // ".qvl"

bool SameIgnoringAsciiCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
        if (lower(static_cast<unsigned char>(a[i])) != lower(static_cast<unsigned char>(b[i]))) return false;
    }
    return true;
}

// The name in folder that equals wanted but for the letter case of its extension; "" for none.
std::string CaseVariant(const fs::path& folder, const std::string& wanted) {
    // wanted must hold at least the four characters of the extension: with fewer, the subtraction
    // wraps around and the second substr throws.
    const std::string stem = wanted.substr(0, wanted.size() - kExtensionLength);
    const std::string extension = wanted.substr(wanted.size() - kExtensionLength);
    std::error_code error;
    fs::directory_iterator entries(folder.empty() ? fs::path(".") : folder,
                                   fs::directory_options::skip_permission_denied, error);
    std::string found;
    for (const fs::directory_iterator end; !error && entries != end; entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (name.size() != wanted.size() || name.compare(0, stem.size(), stem) != 0) continue;
        if (!SameIgnoringAsciiCase(name.substr(stem.size()), extension)) continue;
        // A folder listing has no set order, so the smallest name wins: of x.Qvl and x.QVL it is
        // x.QVL on every run, as 'V' sorts before 'v'.
        if (found.empty() || name < found) found = name;
    }
    return found;
}

}  // namespace

std::string FindDicedMember(const std::string& base, int number) {
    const std::string exact = MakeDicedName(base, number);
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link counts as there and its
    // name is returned unchanged.
    const fs::file_status status = fs::symlink_status(exact, error);
    if (status.type() != fs::file_type::not_found) return exact;  // there, or not ours to judge

    const fs::path path(exact);
    const std::string variant = CaseVariant(path.parent_path(), path.filename().string());
    if (variant.empty()) return exact;
    return exact.substr(0, exact.size() - kExtensionLength) + variant.substr(variant.size() - kExtensionLength);
}

}  // namespace quarvel
