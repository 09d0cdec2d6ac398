// The words of the rebuild: the question names every diced file it will write and what is wrong
// with it, and the note after names what was written.
#include <gtest/gtest.h>

#include "jobs/repair_offer.h"

namespace quarvel::testing {
namespace {

// The name is built with a fixed 0 before the number, so only numbers 1 to 9 give a two-digit
// member name: 2 becomes /v/film.mkv-02.qvl.
recovery::PieceCheck Piece(int32_t number, recovery::PieceState state) {
    recovery::PieceCheck piece;
    piece.number = number;
    piece.path = "/v/film.mkv-0" + std::to_string(number) + ".qvl";
    piece.state = state;
    return piece;
}

// The pieces go in as a set check would list them; text is the whole expected question, line
// breaks included.
struct QuestionCase {
    const char* name;
    std::vector<recovery::PieceCheck> pieces;
    std::string text;
};

// Whole pieces are left out, and a renamed one reads as missing, since nothing stands under its
// own name. A single file gets no count and "it"; several get a counted heading, one line each in
// piece order, and "them".
TEST(RebuildQuestion, NamesEachFileAndWhatIsWrong) {
    using enum recovery::PieceState;
    // Were this piece counted, its case would have two files to name and the question would open
    // with a count of 2 instead of naming film.mkv-01 alone.
    recovery::PieceCheck foreign = Piece(0, Missing);  // listed by the recovery data, not of the set
    foreign.path = "/v/notes.txt";
    const QuestionCase cases[] = {
        {"one missing", {Piece(1, Whole), Piece(2, Missing), Piece(3, Whole)},
         "/v/film.mkv-02.qvl is missing.\r\nRebuild it from the recovery data?"},
        {"one damaged", {Piece(1, Damaged), Piece(2, Whole)},
         "/v/film.mkv-01.qvl is damaged.\r\nRebuild it from the recovery data?"},
        {"one under another name, and a file not of the set", {Piece(1, Renamed), foreign, Piece(2, Whole)},
         "/v/film.mkv-01.qvl is missing.\r\nRebuild it from the recovery data?"},
        {"several, in order",
         {Piece(1, Whole), Piece(2, Damaged), Piece(3, Whole), Piece(4, Missing), Piece(5, Damaged)},
         "3 diced files are missing or damaged:\r\n/v/film.mkv-02.qvl is damaged.\r\n"
         "/v/film.mkv-04.qvl is missing.\r\n/v/film.mkv-05.qvl is damaged.\r\nRebuild them from the recovery data?"},
    };
    for (const QuestionCase& c : cases) {
        SCOPED_TRACE(c.name);
        recovery::SetCheck check;
        check.pieces = c.pieces;
        const Message question = RebuildQuestion(check);
        EXPECT_EQ(question.text, c.text);
        EXPECT_EQ(question.caption, "Recovery Data");
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.icon, MessageIcon::Question);
    }
}

// Either list may be empty; text is then expected without that list's heading.
struct NoteCase {
    const char* name;
    std::vector<std::string> rebuilt;
    std::vector<std::string> putBack;
    std::string text;
};

// Rebuilt files come before those put back, each group under its own heading. Line breaks stand
// between lines only, so the text ends with the last path.
TEST(RebuiltNote, NamesWhatWasWritten) {
    const NoteCase cases[] = {
        {"one rebuilt", {"/v/a-02.qvl"}, {}, "Rebuilt from the recovery data:\r\n/v/a-02.qvl"},
        {"several rebuilt", {"/v/a-02.qvl", "/v/a-07.qvl"}, {},
         "Rebuilt from the recovery data:\r\n/v/a-02.qvl\r\n/v/a-07.qvl"},
        {"put back only", {}, {"/v/a-03.qvl"}, "Put back under its own name:\r\n/v/a-03.qvl"},
        {"both", {"/v/a-02.qvl"}, {"/v/a-03.qvl"},
         "Rebuilt from the recovery data:\r\n/v/a-02.qvl\r\nPut back under its own name:\r\n/v/a-03.qvl"},
    };
    for (const NoteCase& c : cases) {
        SCOPED_TRACE(c.name);
        recovery::RepairResult result;
        // Set in every case, also where nothing was rebuilt and a file was only put back.
        result.repaired = true;
        result.rebuilt = c.rebuilt;
        result.putBack = c.putBack;
        const Message note = RebuiltNote(result);
        EXPECT_EQ(note.text, c.text);
        EXPECT_EQ(note.caption, "Recovery Data");
        EXPECT_EQ(note.buttons, MessageButtons::Ok);
        EXPECT_EQ(note.icon, MessageIcon::Information);
    }
}

}  // namespace
}  // namespace quarvel::testing
