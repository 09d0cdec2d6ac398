/*
 * Flattens a message of several lines into one: the text is cut at each CR LF, the pieces lose
 * their outer spaces, and those that still hold something are joined.
 */
#include "cli/message_text.h"

#include <vector>

namespace quarvel::cli {

namespace {

constexpr const char* kBreak = "\r\n";

std::vector<std::string> Pieces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    // The rest after the last break, possibly empty; text without a break comes back as the one
    // piece.
    pieces.push_back(text.substr(start));
    return pieces;
}

std::string TrimSpaces(const std::string& piece) {
    const size_t first = piece.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return piece.substr(first, piece.find_last_not_of(' ') - first + 1);
}

std::string JoinLine(const std::vector<std::string>& pieces) {
    std::string line;
    for (const std::string& untrimmed : pieces) {
        const std::string piece = TrimSpaces(untrimmed);
        // Two breaks in a row, or one at the end, would otherwise leave doubled or trailing
        // spaces.
        if (piece.empty()) continue;
        if (!line.empty()) line += ' ';
        line += piece;
    }
    return line;
}

}  // namespace

std::string MessageLine(const std::string& text) { return JoinLine(Pieces(text)); }

}  // namespace quarvel::cli
