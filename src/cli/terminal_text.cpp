/*
 * Makes text printable on a terminal by walking its bytes once. ControlLengthAt decides how many
 * bytes at a position form a control character, and EscapeControls writes those as escapes and
 * copies the rest.
 */
#include "cli/terminal_text.h"

#include <cstdio>

#include "common/path_text.h"

namespace quarvel::cli {

namespace {

// Always three digits, so a digit that follows in the text cannot be read as part of the escape.
// The buffer holds the backslash, the digits and the ending null.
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

size_t ControlLengthAt(const std::string& text, size_t at) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c < 0x20 || c == 0x7F) return 1;
    // The mask accepts 80 to 9F only, so C2 A0, a no-break space, is left alone.
    const bool c1 = c == 0xC2 && at + 1 < text.size() && (static_cast<unsigned char>(text[at + 1]) & 0xE0) == 0x80;
    return c1 ? 2 : 0;
}

std::string EscapeControls(const std::string& text) {
    // Where the backslash separates folders, no name holds one, and it stays as it is.
    const bool escapeBackslash = NativePaths().separator != '\\';
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const size_t control = ControlLengthAt(text, i);
        // Both bytes are escaped and the second is stepped over: C2 9B becomes \302\233.
        if (control == 2) {
            AppendOctal(out, c);
            AppendOctal(out, static_cast<unsigned char>(text[++i]));
        } else if (control == 1 || (c == '\\' && escapeBackslash)) {
            AppendEscaped(out, c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

}  // namespace quarvel::cli
