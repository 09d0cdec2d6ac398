/*
 * Runs AskRestorePassword against a file that has really been sealed, with a scripted dialogue
 * supplying the typed text and recording messages and busy events. A test first calls sealWith,
 * which creates the file and stores both the check value and the sealed bytes, and only then asks.
 * The outcome is judged by the returned password, the messages shown, whether a check was started,
 * and, in some tests, whether the file still holds its sealed bytes.
 */
#include "protect/restore_password.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "protect/password.h"
#include "protect/seal.h"
#include "support/scripted_dialogue.h"
#include "support/test_files.h"

namespace quarvel {
namespace {

using testing::Bytes;
using testing::RandomBytes;
using testing::ReadFileBytes;
using testing::ScriptedDialogue;
using testing::TempFolder;
using testing::WriteFileBytes;

std::string Repeat(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A diced file 1 sealed with a password of the given bytes; each case asks once.
class AskRestorePasswordTest : public ::testing::Test {
protected:
    // The content is 271 header bytes plus 70000 of payload. The snapshot has to follow SealFile,
    // because later comparisons expect the scrambled bytes and not the random ones.
    void sealWith(const std::string& password) {
        WriteFileBytes(file, RandomBytes(271 + 70000));
        check = SealFile(file, password, true);
        sealed = ReadFileBytes(file);
    }
    // Texts and messages pile up in ui, so a test that asks repeatedly must assign a fresh
    // ScriptedDialogue before each call.
    RestorePassword ask(const std::string& typed) {
        ui.texts.push_back(typed);
        return AskRestorePassword(ui, file, check);
    }
    // Going busy marks the start of the password check, so a missing "busy:on" shows that the
    // input was refused before the file was tried.
    bool wasChecked() const {
        return std::find(ui.events.begin(), ui.events.end(), "busy:on") != ui.events.end();
    }

    TempFolder folder;
    // Built from folder, which therefore has to be declared before it.
    std::string file = folder.file("data-01.qvl");
    uint32_t check = 0;
    Bytes sealed;
    ScriptedDialogue ui;
};

TEST_F(AskRestorePasswordTest, RightPasswordIsAcceptedWithoutAMessageAndTheFileStaysSealed) {
    sealWith("Right one");
    // The blanks and the tab around the text are dropped before the check, while the space inside
    // the password stays.
    const RestorePassword result = ask("  Right one\t");
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.password, "Right one");
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.events, (std::vector<std::string>{"input:Enter Password", "busy:on", "busy:off"}));
    EXPECT_FALSE(ui.busy);
    EXPECT_EQ(ReadFileBytes(file), sealed);
}

// Lengths count code-page bytes: 3 and 32 are tried, 2 and 33 are refused unchecked.
TEST_F(AskRestorePasswordTest, ScreensTheLengthBeforeChecking) {
    struct Case {
        std::string typed;
        std::string message;
        bool checked;
    };
    // "abd" and the 32 y's have allowed lengths, so they reach the check and fail there with the
    // same message that a bad length gives.
    const Case cases[] = {
        {"", "No Password.", false},
        {" \t \r\n ", "No Password.", false},
        {"ab", "Bad Password.", false},
        {std::string(33, 'x'), "Bad Password.", false},
        {Repeat("\xC3\xA9", 33), "Bad Password.", false},
        {"abd", "Bad Password.", true},
        {std::string(32, 'y'), "Bad Password.", true},
    };
    sealWith("abc");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui = ScriptedDialogue();
        const RestorePassword result = ask(c.typed);
        EXPECT_FALSE(result.accepted);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].text, c.message);
        EXPECT_EQ(ui.messages[0].caption, "Can't Restore File");
        EXPECT_EQ(ui.messages[0].icon, MessageIcon::Information);
        EXPECT_EQ(ui.messages[0].buttons, MessageButtons::Ok);
        EXPECT_EQ(wasChecked(), c.checked);
        EXPECT_EQ(ReadFileBytes(file), sealed);
    }
}

TEST_F(AskRestorePasswordTest, CancelledInputGivesNoPassword) {
    sealWith("abc");
    const RestorePassword result = AskRestorePassword(ui, file, check);  // the script has no text: cancelled
    EXPECT_FALSE(result.accepted);
    EXPECT_EQ(ui.messageTexts(), std::vector<std::string>{"No Password."});
}

TEST_F(AskRestorePasswordTest, ShortestAndLongestPasswordsAreAccepted) {
    for (const std::string& password : {std::string("abc"), Repeat("\xE9", 32)}) {
        sealWith(password);
        ui = ScriptedDialogue();
        // The password is held as code-page bytes and is turned into text for typing; the result
        // must be the same 32 bytes again.
        const RestorePassword result = ask(PasswordToText(password));
        EXPECT_TRUE(result.accepted) << password.size();
        EXPECT_EQ(result.password, password);
    }
}

TEST_F(AskRestorePasswordTest, CharacterOutsideTheCodePageIsExplained) {
    sealWith("abc");
    // The last three bytes are one UTF-8 character, so the text has three characters and its
    // length alone would not refuse it.
    const RestorePassword result = ask("ab\xE6\xBC\xA2");
    EXPECT_FALSE(result.accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kPasswordCharsetMessage);
    EXPECT_EQ(ui.messages[0].caption, "Can't Restore File");
    EXPECT_FALSE(wasChecked());
}

}  // namespace
}  // namespace quarvel
