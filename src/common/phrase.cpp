/*
 * Turns a phrase, a tree of templates and arguments, into one string. Spoken walks the tree from
 * the leaves up: the arguments become strings first, then the reader gives the template and Filled
 * puts them in. english() takes the same walk with a reader that returns each template unchanged.
 */
#include "common/phrase.h"

#include <utility>

namespace quarvel {

namespace {

class EnglishReader : public PhraseReader {
public:
    std::string text(const std::string& source) const override { return source; }
    std::string count(int64_t number) const override { return std::to_string(number); }
};

// Starts at 1, so that "%0" stays as it is written.
bool IsDigit(char c) { return c >= '1' && c <= '9'; }

std::string Filled(const std::string& pattern, const std::vector<std::string>& arguments) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // n is arguments.size() where no placeholder starts, so a "%3" with two arguments is
        // copied as it stands; "%10" reads as %1 and then a 0.
        const size_t n = i + 1 < pattern.size() && pattern[i] == '%' && IsDigit(pattern[i + 1])
                             ? static_cast<size_t>(pattern[i + 1] - '1')
                             : arguments.size();
        if (n < arguments.size()) {
            out += arguments[n];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

}  // namespace

std::string Phrase::english() const { return Spoken(*this, EnglishReader()); }

Phrase Said(std::string source, std::initializer_list<Phrase> arguments) {
    return Phrase{Phrase::Kind::Text, std::move(source), 0, arguments};
}

Phrase Verbatim(std::string text) { return Phrase{Phrase::Kind::Verbatim, std::move(text), 0, {}}; }

Phrase Count(int64_t number) { return Phrase{Phrase::Kind::Number, {}, number, {}}; }

// Joined two by two, so that any number of lines needs no more than %1 and %2.
Phrase Lines(std::vector<Phrase> lines) {
    std::erase_if(lines, [](const Phrase& line) { return line.empty(); });
    if (lines.empty()) return Phrase{};
    // Built from the last line back: a, b, c gives {a, {b, c}}, and a single line is returned
    // unwrapped.
    Phrase joined = std::move(lines.back());
    for (size_t n = lines.size() - 1; n-- > 0;)
        joined = Phrase{Phrase::Kind::Text, "%1\r\n%2", 0, {std::move(lines[n]), std::move(joined)}};
    return joined;
}

std::string Spoken(const Phrase& phrase, const PhraseReader& reader) {
    if (phrase.kind == Phrase::Kind::Verbatim) return phrase.source;
    if (phrase.kind == Phrase::Kind::Number) return reader.count(phrase.number);
    std::vector<std::string> arguments;
    for (const Phrase& argument : phrase.arguments) arguments.push_back(Spoken(argument, reader));
    return Filled(reader.text(phrase.source), arguments);
}

}  // namespace quarvel
