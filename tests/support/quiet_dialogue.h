#pragma once
#include <optional>
#include <string>
#include <utility>

#include "common/user_dialogue.h"

namespace quarvel::testing {

// Shows nothing and answers every question alike: a question with `answer`, an input box with
// `text` (each, when not given, with the box's own default): for programs that run unattended,
// the fuzz targets and the benchmarks.
class QuietDialogue final : public UserDialogue {
public:
    QuietDialogue(std::optional<std::string> text, std::optional<MessageAnswer> answer)
        : text_(std::move(text)), answer_(answer) {}

    void showNote(const Message&) override {}
    bool askOpenTargetFolder(const Message& q) override { return yes(q); }
    bool openFolder(const std::string&) override { return false; }
    bool confirmOverwrite(const Message& q) override { return yes(q); }
    bool confirmReplaceSet(const Message& q) override { return yes(q); }
    bool confirmDice(const Message& q) override { return yes(q); }
    bool confirmQuit(const Message& q) override { return yes(q); }
    bool confirmRepair(const Message& q) override { return yes(q); }
    std::string askRestorePassword(const TextPrompt& p) override { return text_.value_or(p.defaultText); }
    std::string askNewPassword(const TextPrompt& p) override { return text_.value_or(p.defaultText); }

    void setBusy(bool) override {}
    void showWaitText(const std::string&) override {}
    void hideWaitText() override {}
    void setProgressMaximum(int32_t) override {}
    void stepProgress() override {}
    void resetProgress() override {}
    void settleAfterInput() override {}

private:
    bool yes(const Message& q) const { return answer_.value_or(q.defaultAnswer) == MessageAnswer::Yes; }

    std::optional<std::string> text_;
    std::optional<MessageAnswer> answer_;
};

}  // namespace quarvel::testing
