// The closing question of a job: Yes opens the target folder, and where the desktop cannot open
// it the user is told so, with the folder named.
#include <gtest/gtest.h>

#include "jobs/done_report.h"
#include "support/scripted_dialogue.h"

namespace quarvel::testing {
namespace {

struct DoneCase {
    // Becomes the test name's suffix, where gtest accepts only letters, digits and underscores.
    const char* name;
    MessageAnswer answer;
    bool folderOpens;
    // Folders the dialogue was asked to open, kept even when the opening fails.
    std::vector<std::string> opened;
    std::vector<std::string> texts;
};

// gtest finds this by argument-dependent lookup and shows the case's name in place of the struct's
// bytes.
void PrintTo(const DoneCase& c, std::ostream* out) { *out << c.name; }

class DoneReport : public ::testing::TestWithParam<DoneCase> {};

TEST_P(DoneReport, OpensTheFolderOrSaysItCouldNot) {
    const DoneCase& c = GetParam();
    ScriptedDialogue ui;
    ui.answers.push_back(c.answer);
    ui.folderOpens = c.folderOpens;
    // Done in all three cases: a folder that won't open does not undo a finished job.
    EXPECT_EQ(ReportDone(ui, "/home/user/Videos/"), JobOutcome::Done);
    EXPECT_EQ(ui.openedFolders, c.opened);
    EXPECT_EQ(ui.messageTexts(), c.texts);
    // Only the failed opening brings a second message, with nothing to choose; the size check
    // keeps messages[1] in bounds if the texts differ.
    if (ui.messages.size() == 2) {
        EXPECT_EQ(ui.messages[1].caption, "Quarvel");
        EXPECT_EQ(ui.messages[1].buttons, MessageButtons::Ok);
    }
}

const std::string kDone = "Done!\r\nOpen Target Folder?";

INSTANTIATE_TEST_SUITE_P(
    Answers, DoneReport,
    ::testing::Values(DoneCase{"Yes_opens", MessageAnswer::Yes, true, {"/home/user/Videos/"}, {kDone}},
                      DoneCase{"Yes_nothing_to_open_with", MessageAnswer::Yes, false, {"/home/user/Videos/"},
                               {kDone, "Can't open folder: \"/home/user/Videos/\"."}},
                      DoneCase{"No_leaves_it_closed", MessageAnswer::No, false, {}, {kDone}}),
    [](const ::testing::TestParamInfo<DoneCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quarvel::testing
