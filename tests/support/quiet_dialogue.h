#pragma once
#include <optional>
#include <string>
#include <utility>

#include "common/user_dialogue.h"

namespace quarvel::testing {

// Shows nothing and answers every question alike: a message with `answer`, a text box with
// `text` (each, when not given, with the box's own default): for programs that run unattended,
// the fuzz targets and the benchmarks.
class QuietDialogue final : public UserDialogue {
public:
    QuietDialogue(std::optional<std::string> text, std::optional<MessageAnswer> answer)
        : text_(std::move(text)), answer_(answer) {}

    MessageAnswer showMessage(const Message& m) override { return answer_.value_or(m.defaultAnswer); }
    std::string askText(TextKind, const std::string&, const std::string&, const std::string& defaultText, InputEcho) override {
        return text_.value_or(defaultText);
    }
    std::string chooseFile(const std::string&, const std::string&) override { return ""; }
    std::string chooseFolder(const std::string&) override { return ""; }
    bool openFolder(const std::string&) override { return false; }
    void showHelpContents() override {}
    void setBusy(bool) override {}
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override {}
    void settleAfterInput() override {}

private:
    std::optional<std::string> text_;
    std::optional<MessageAnswer> answer_;
};

}  // namespace quarvel::testing
