// A phrase is its template and arguments: English fills them in as the old concatenations did,
// and a reader in another language may put them in another order without an argument's own
// "%N" being taken for a place.
#include "common/phrase.h"

#include <gtest/gtest.h>

#include <map>

using namespace quarvel;

namespace {

// A language that reverses "%1 of %2" and writes counts with a mark.
class TestReader : public PhraseReader {
public:
    std::string text(const std::string& source) const override {
        static const std::map<std::string, std::string> translated = {{"%1 of %2", "%2 von %1"},
                                                                      {"Can't read \"%1\": %2.", "«%1»: %2"}};
        const auto found = translated.find(source);
        return found == translated.end() ? source : found->second;
    }
    std::string count(int64_t number) const override { return "#" + std::to_string(number); }
};

struct Case {
    const char* name;
    Phrase phrase;
    std::string english;
    std::string translated;
};

}  // namespace

TEST(PhraseTest, FillsItsPlacesInEnglishAndInAnotherOrder) {
    const Case cases[] = {
        {"fixed", Said("Not a Quarvel File."), "Not a Quarvel File.", "Not a Quarvel File."},
        {"reordered", Said("%1 of %2", {Count(3), Count(99)}), "3 of 99", "#99 von #3"},
        {"an argument holding a place", Said("Can't read \"%1\": %2.", {Verbatim("a%2b"), Verbatim("No such file")}),
         "Can't read \"a%2b\": No such file.", "«a%2b»: No such file"},
        {"nested", Said("%1 of %2", {Said("%1 of %2", {Count(1), Count(2)}), Verbatim("x")}), "1 of 2 of x",
         "x von #2 von #1"},
        {"a percent sign not a place", Said("100% %1 %0 %", {Verbatim("done")}), "100% done %0 %", "100% done %0 %"},
        {"lines", Lines({Said("a"), Phrase{}, Verbatim("b"), Count(7)}), "a\r\nb\r\n7", "a\r\nb\r\n#7"},
        {"no lines", Lines({}), "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.phrase.english(), c.english);
        EXPECT_EQ(Spoken(c.phrase, TestReader()), c.translated);
    }
}

TEST(PhraseTest, ManyLinesNeedNoPlaceBeyondTwo) {
    std::vector<Phrase> lines;
    std::string expected;
    for (int n = 1; n <= 12; ++n) {
        lines.push_back(Count(n));
        expected += (n > 1 ? "\r\n" : "") + std::to_string(n);
    }
    EXPECT_EQ(Lines(lines).english(), expected);
}
