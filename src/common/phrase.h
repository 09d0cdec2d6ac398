#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Marks an English source text for translation; lupdate is told to read it as QT_TRANSLATE_NOOP.
// The context is always "Quarvel": the window translates every core text in it.
#define QV_TEXT(context, source) source

namespace quarvel {

// A text the user reads, kept as its English template and the arguments that fill its %1..%9,
// so that the window can show it in the user's language, reordered as the language needs. The
// core and the command line show its English.
struct Phrase {
    enum class Kind { Text, Verbatim, Number };
    Kind kind = Kind::Text;
    std::string source;  // Text: the template; Verbatim: a file name or a system's reason, as is
    int64_t number = 0;  // Number: a count the window writes in the user's digits
    std::vector<Phrase> arguments;

    bool empty() const { return kind == Kind::Text && source.empty(); }
    std::string english() const;
};

// A template marked with QV_TEXT, and its arguments.
Phrase Said(std::string source, std::initializer_list<Phrase> arguments = {});
// A file name or a system's reason: never translated.
Phrase Verbatim(std::string text);
// A count: the user's digits in the window, plain digits in English.
Phrase Count(int64_t number);
// The lines one below the other, joined with "\r\n" as every message is; empty lines left out.
Phrase Lines(std::vector<Phrase> lines);

// How a front end reads a phrase: a template in its language, a count in its digits.
class PhraseReader {
public:
    virtual ~PhraseReader() = default;
    virtual std::string text(const std::string& source) const = 0;
    virtual std::string count(int64_t number) const = 0;
};

// The phrase in the reader's words: each template read, then its %1..%9 filled in one pass, so an
// argument holding "%2" stays as it is.
std::string Spoken(const Phrase& phrase, const PhraseReader& reader);

}  // namespace quarvel
