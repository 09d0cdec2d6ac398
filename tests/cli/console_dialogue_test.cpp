#include "cli/console_dialogue.h"

#include <deque>
#include <sstream>

#include <gtest/gtest.h>

namespace quarvel::cli {
namespace {

// A terminal whose user types the queued lines; records every prompt and how it was read.
class ScriptedTerminal final : public Terminal {
public:
    bool isInteractive = true;
    std::deque<std::string> lines;
    std::vector<std::pair<std::string, InputEcho>> prompts;

    bool interactive() const override { return isInteractive; }
    std::optional<std::string> readLine(const std::string& prompt, InputEcho echo) override {
        prompts.emplace_back(prompt, echo);
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        return line;
    }
};

Message Box(std::string text, std::string caption, MessageButtons buttons = MessageButtons::Ok) {
    return Message{std::move(text), std::move(caption), MessageIcon::Information, buttons,
                   buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Yes};
}

const Message kOverwrite = Box("File: \r\n/data/report.doc\r\nalready exists.\r\nOverwrite?", "File Exists",
                               MessageButtons::YesNo);

struct ConsoleDialogueTest : ::testing::Test {
    ScriptedTerminal terminal;
    std::ostringstream errors;
    ConsoleDialogue console{terminal, errors, ConsoleSettings{}};
};

TEST_F(ConsoleDialogueTest, ShowsAnOkMessageAsOnePrefixedLineOnTheErrorStream) {
    EXPECT_EQ(console.showMessage(Box("Can't find file: \"/d/x-02.qvl\".", "Can't restore file.")), MessageAnswer::Ok);
    console.showMessage(Box("Files diced incorrectly!\r\nYou may wish to try dicing again.", "Warning!"));
    EXPECT_EQ(errors.str(),
              "quarvel-cli: Can't find file: \"/d/x-02.qvl\".\n"
              "quarvel-cli: Files diced incorrectly! You may wish to try dicing again.\n");
    EXPECT_TRUE(terminal.prompts.empty());
}

TEST_F(ConsoleDialogueTest, AnswersTheClosingOpenFolderQuestionNoWithoutAsking) {
    EXPECT_EQ(console.showMessage(Box("Done!\r\nOpen Target Folder?", "Quarvel", MessageButtons::YesNo)),
              MessageAnswer::No);
    EXPECT_TRUE(terminal.prompts.empty());
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ConsoleDialogueTest, OverwritesOnlyAfterAnExplicitYesAtTheTerminal) {
    const std::pair<std::deque<std::string>, MessageAnswer> cases[] = {
        {{"y"}, MessageAnswer::Yes}, {{"YES"}, MessageAnswer::Yes}, {{""}, MessageAnswer::No},
        {{"n"}, MessageAnswer::No},  {{"maybe", "y"}, MessageAnswer::Yes}, {{}, MessageAnswer::No},
    };
    for (const auto& [typed, expected] : cases) {
        ScriptedTerminal user;
        user.lines = typed;
        ConsoleDialogue dialogue(user, errors, ConsoleSettings{});
        EXPECT_EQ(dialogue.showMessage(kOverwrite), expected) << (typed.empty() ? "<end of input>" : typed.front());
        ASSERT_FALSE(user.prompts.empty());
        EXPECT_EQ(user.prompts.front().first, "File: /data/report.doc already exists. Overwrite? [y/N] ");
        EXPECT_EQ(dialogue.refusedOverwrite().empty(), expected == MessageAnswer::Yes);
    }
}

TEST_F(ConsoleDialogueTest, RefusesAnOverwriteWithoutATerminalAndKeepsTheReason) {
    terminal.isInteractive = false;
    EXPECT_EQ(console.showMessage(kOverwrite), MessageAnswer::No);
    EXPECT_TRUE(terminal.prompts.empty());
    EXPECT_EQ(console.refusedOverwrite(), "File: /data/report.doc already exists.");
    EXPECT_EQ(errors.str(), "");  // the command says it, once it knows the job ended there
}

TEST_F(ConsoleDialogueTest, ForceOverwritesWithoutAsking) {
    ConsoleDialogue forced(terminal, errors, ConsoleSettings{true, false});
    EXPECT_EQ(forced.showMessage(kOverwrite), MessageAnswer::Yes);
    EXPECT_TRUE(terminal.prompts.empty());
}

TEST_F(ConsoleDialogueTest, AnswersThePasswordPromptFromTheFileWithoutAsking) {
    console.setPasswordAnswer("  from file ");
    EXPECT_EQ(console.askText("Enter Password", "Password:", "", InputEcho::Normal), "  from file ");
    EXPECT_TRUE(terminal.prompts.empty());
}

TEST_F(ConsoleDialogueTest, AsksThePasswordAtTheTerminalWithoutEcho) {
    terminal.lines = {"typed"};
    EXPECT_EQ(console.askText("Enter Password", "Password:", "", InputEcho::Normal), "typed");
    ASSERT_EQ(terminal.prompts.size(), 1u);
    EXPECT_EQ(terminal.prompts[0].first, "Password: ");
    EXPECT_EQ(terminal.prompts[0].second, InputEcho::Hidden);
}

TEST_F(ConsoleDialogueTest, GivesTheCancelledAnswerWhenNoOneCanType) {
    terminal.isInteractive = false;
    EXPECT_EQ(console.askText("Enter Password", "Password:", "", InputEcho::Hidden), "");
    terminal.isInteractive = true;  // and the end of input cancels as well
    EXPECT_EQ(console.askText("Enter Password", "Password:", "", InputEcho::Hidden), "");
}

TEST_F(ConsoleDialogueTest, DrawsProgressOnlyWhenAskedToAndClearsItBeforeAMessage) {
    console.reportBytes(50, 100);
    EXPECT_EQ(errors.str(), "");

    std::ostringstream screen;
    ConsoleDialogue shown(terminal, screen, ConsoleSettings{false, true});
    shown.reportBytes(50, 100);
    EXPECT_NE(screen.str().find(" 50% ["), std::string::npos);
    shown.showMessage(Box("Bad Password.", "Can't Restore File"));
    const std::string text = screen.str();
    const size_t message = text.find("quarvel-cli: Bad Password.\n");
    ASSERT_NE(message, std::string::npos);
    EXPECT_EQ(text[message - 1], '\r');  // the bar was wiped, the message starts at the line's beginning
}

}  // namespace
}  // namespace quarvel::cli
