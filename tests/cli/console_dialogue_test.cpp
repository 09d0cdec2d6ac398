/*
 * Checks how ConsoleDialogue turns messages and questions into console text and answers. A
 * ScriptedTerminal stands in for the user: it hands out queued lines and records each prompt,
 * while a string stream catches what goes to the error stream. Questions appear as prompts on the
 * terminal, and notes and the reasons for a refusal on the error stream, so the tests can check
 * the two apart. Where nobody can answer, the dialogue has to settle on the answer that changes
 * nothing.
 */
#include "cli/console_dialogue.h"

#include <deque>
#include <sstream>

#include <gtest/gtest.h>

#include "format/set_check.h"

namespace quarvel::cli {
namespace {

// A terminal whose user types the queued lines; records every prompt and how it was read.
class ScriptedTerminal final : public Terminal {
public:
    bool isInteractive = true;
    std::deque<std::string> lines;
    std::vector<std::pair<std::string, InputEcho>> prompts;

    bool interactive() const override { return isInteractive; }
    // Records the prompt before looking at the queue, so a question that meets the end of input
    // still counts as asked. An empty queue stands for that end; a queued empty string is the user
    // pressing Enter.
    std::optional<std::string> readLine(const std::string& prompt, InputEcho echo) override {
        prompts.emplace_back(prompt, echo);
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        return line;
    }
};

const Message kOverwrite = OverwriteQuestion("/data/report.doc");

// The console is built last because it is given the terminal and the stream. Tests change terminal
// after that, and the console sees the change. Default settings leave progress off.
struct ConsoleDialogueTest : ::testing::Test {
    ScriptedTerminal terminal;
    std::ostringstream errors;
    ConsoleDialogue console{terminal, errors, ConsoleSettings{}};
};

TEST_F(ConsoleDialogueTest, ShowsANoteAsOnePrefixedLineOnTheErrorStream) {
    console.showNote(Note("Can't find file: \"/d/x-02.qvl\".", "Can't restore file."));
    // A line break inside a message becomes one space, so each note stays on a single line. The
    // caption is not printed.
    console.showNote(Note("Files diced incorrectly!\r\nYou may wish to try dicing again.", "Warning!"));
    EXPECT_EQ(errors.str(),
              "quarvel-cli: Can't find file: \"/d/x-02.qvl\".\n"
              "quarvel-cli: Files diced incorrectly! You may wish to try dicing again.\n");
    EXPECT_TRUE(terminal.prompts.empty());
}

// The console goes by the question asked: its words may change without changing the answer.
TEST_F(ConsoleDialogueTest, AnswersTheClosingQuestionNoWithoutAskingWhateverItsWords) {
    for (const std::string text : {"Done!\r\nOpen Target Folder?", "Finished.\r\nShow the folder?"}) {
        // The terminal is interactive here, so the No comes from the kind of question and not from
        // a lack of someone to ask.
        EXPECT_FALSE(console.askOpenTargetFolder(Question(text, "Quarvel", MessageIcon::Warning)));
    }
    EXPECT_TRUE(terminal.prompts.empty());
    EXPECT_EQ(errors.str(), "");
}

TEST_F(ConsoleDialogueTest, OverwritesOnlyAfterAnExplicitYesAtTheTerminalAndSaysWhyOtherwise) {
    // Case does not matter, and Enter alone takes the default, No. An unclear reply is asked
    // again: "maybe" then "y" ends as Yes. The last row has no lines at all, so the first read
    // already meets the end of input.
    const std::pair<std::deque<std::string>, MessageAnswer> cases[] = {
        {{"y"}, MessageAnswer::Yes}, {{"YES"}, MessageAnswer::Yes}, {{""}, MessageAnswer::No},
        {{"n"}, MessageAnswer::No},  {{"maybe", "y"}, MessageAnswer::Yes}, {{}, MessageAnswer::No},
    };
    for (const auto& [typed, expected] : cases) {
        // Each case gets its own terminal, stream and dialogue, so prompts and text from one
        // cannot show up in the next.
        ScriptedTerminal user;
        user.lines = typed;
        std::ostringstream said;
        ConsoleDialogue dialogue(user, said, ConsoleSettings{});
        EXPECT_EQ(dialogue.confirmOverwrite(kOverwrite), expected == MessageAnswer::Yes) << (typed.empty() ? "<end of input>" : typed.front());
        ASSERT_FALSE(user.prompts.empty());
        EXPECT_EQ(user.prompts.front().first, "File: /data/report.doc already exists. Overwrite? [y/N] ");
        // A Yes leaves the error stream empty; a No prints the reason the question carries,
        // without the "Overwrite?" part.
        EXPECT_EQ(said.str(), expected == MessageAnswer::Yes ? ""
                                                              : "quarvel-cli: File: /data/report.doc already exists.\n");
    }
}

TEST_F(ConsoleDialogueTest, RefusesAnOverwriteWithoutATerminalAndSaysWhy) {
    terminal.isInteractive = false;
    EXPECT_FALSE(console.confirmOverwrite(kOverwrite));
    EXPECT_TRUE(terminal.prompts.empty());
    EXPECT_EQ(errors.str(), "quarvel-cli: File: /data/report.doc already exists.\n");
}

// The reason a No gives is the one the question carries, whatever its wording; a question that
// carries none stops the job without a word.
TEST_F(ConsoleDialogueTest, ANoSaysOnlyTheReasonTheQuestionCarries) {
    terminal.isInteractive = false;
    Message reworded = Question("Replace /data/report.doc?\r\nIt is there.", "File Exists");
    // declined holds the text printed on a No. The repair question below leaves it unset, so the
    // one line expected at the end comes from the overwrite alone.
    reworded.declined = "/data/report.doc is there.";
    EXPECT_FALSE(console.confirmOverwrite(reworded));
    EXPECT_FALSE(console.confirmRepair(Question("Damaged.\r\nRebuild?", "Recovery")));
    EXPECT_EQ(errors.str(), "quarvel-cli: /data/report.doc is there.\n");
}

// Any other question is asked as it is worded, and needs an explicit yes.
TEST_F(ConsoleDialogueTest, AsksAnyOtherQuestionAtTheTerminal) {
    terminal.lines = {"yes"};
    EXPECT_TRUE(console.confirmRepair(Question("Rebuild the set?", "Recovery")));
    ASSERT_EQ(terminal.prompts.size(), 1u);
    EXPECT_EQ(terminal.prompts[0].first, "Rebuild the set? [y/N] ");
}

TEST_F(ConsoleDialogueTest, AsksARestorePasswordWithoutEchoWhateverTheCaption) {
    terminal.lines = {"typed", "shown"};
    // The method called decides the echo: a restore password is read hidden although the prompt
    // asks for Normal, while askNewPassword keeps the echo it was given.
    EXPECT_EQ(console.askRestorePassword(TextPrompt{"Any caption", "Password:", "", InputEcho::Normal}), "typed");
    EXPECT_EQ(console.askNewPassword(TextPrompt{"Enter Password", "Password:", "", InputEcho::Normal}), "shown");
    ASSERT_EQ(terminal.prompts.size(), 2u);
    EXPECT_EQ(terminal.prompts[0].first, "Password: ");
    EXPECT_EQ(terminal.prompts[0].second, InputEcho::Hidden);
    EXPECT_EQ(terminal.prompts[1].second, InputEcho::Normal);
}

TEST_F(ConsoleDialogueTest, GivesTheCancelledAnswerWhenNoOneCanType) {
    terminal.isInteractive = false;
    const TextPrompt prompt{"Enter Password", "Password:", "", InputEcho::Hidden};
    // An empty string is the cancelled answer. No lines are queued, so the second call does reach
    // the terminal but meets the end of input.
    EXPECT_EQ(console.askRestorePassword(prompt), "");
    terminal.isInteractive = true;  // and the end of input cancels as well
    EXPECT_EQ(console.askRestorePassword(prompt), "");
}

TEST_F(ConsoleDialogueTest, DrawsProgressOnlyWhenAskedToAndClearsItBeforeAMessage) {
    console.reportBytes({50, 100});
    EXPECT_EQ(errors.str(), "");

    std::ostringstream screen;
    // The setting turns progress on; the same report to the default console above printed nothing.
    ConsoleDialogue shown(terminal, screen, ConsoleSettings{true});
    shown.reportBytes({50, 100});
    // 50 of 100 bytes show as 50%.
    EXPECT_NE(screen.str().find(" 50% ["), std::string::npos);
    shown.showNote(Note("Bad Password.", "Can't Restore File"));
    const std::string text = screen.str();
    const size_t message = text.find("quarvel-cli: Bad Password.\n");
    // Must stop the test on failure, since the next line uses message as an index.
    ASSERT_NE(message, std::string::npos);
    EXPECT_EQ(text[message - 1], '\r');  // the bar was wiped, the message starts at the line's beginning
}

}  // namespace
}  // namespace quarvel::cli
