#include "cli/terminal_text.h"

#include <cstdio>

#include "common/path_text.h"

namespace quarvel::cli {

namespace {

void AppendOctal(std::string& out, unsigned char c) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\%03o", static_cast<unsigned>(c));
    out += escaped;
}

void AppendEscaped(std::string& out, unsigned char c) {
    switch (c) {
        case '\a': out += "\\a"; return;
        case '\b': out += "\\b"; return;
        case '\t': out += "\\t"; return;
        case '\n': out += "\\n"; return;
        case '\v': out += "\\v"; return;
        case '\f': out += "\\f"; return;
        case '\r': out += "\\r"; return;
        case '\\': out += "\\\\"; return;
        default: AppendOctal(out, c);
    }
}

}  // namespace

std::string EscapeControls(const std::string& text) {
    // Where the backslash separates folders, no name holds one, and it stays as it is.
    const bool escapeBackslash = NativePaths().separator != '\\';
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // U+0080 to U+009F: the two bytes C2 80 to C2 9F.
        const bool c1 = c == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (c1) {
            AppendOctal(out, c);
            AppendOctal(out, static_cast<unsigned char>(text[++i]));
        } else if (c < 0x20 || c == 0x7F || (c == '\\' && escapeBackslash)) {
            AppendEscaped(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace quarvel::cli
