#pragma once
#include <optional>
#include <string>

#include "common/job_questions.h"

namespace quarvel::cli {

// Where a person can answer questions: the console's own terminal, or a stand-in in tests.
class Terminal {
public:
    virtual ~Terminal() = default;
    // Whether someone can answer at all; scripts and pipes cannot.
    virtual bool interactive() const = 0;
    // Shows the prompt and reads one line, without its line end; nothing at the end of input.
    // With InputEcho::Hidden the typed characters are not shown.
    virtual std::optional<std::string> readLine(const std::string& prompt, InputEcho echo) = 0;
};

}  // namespace quarvel::cli
