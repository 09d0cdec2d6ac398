/*
 * Checks that a part name is the given path followed by a dash, the number padded to two digits
 * and the extension.
 */
#include <gtest/gtest.h>

#include "dicer/diced_name.h"

namespace quarvel {
namespace {

TEST(DicedNameTest, NumbersHaveTwoDigitsAndTheSuffixSevenCharacters) {
    const std::pair<int, std::string> cases[] = {
        {1, "report.doc-01.qvl"}, {9, "report.doc-09.qvl"}, {10, "report.doc-10.qvl"}, {99, "report.doc-99.qvl"}};
    for (const auto& [number, expected] : cases) {
        std::string name = MakeDicedName("report.doc", number);
        EXPECT_EQ(name, expected);
        EXPECT_EQ(name.size() - std::string("report.doc").size(), size_t(kDicedSuffixLength));
    }
    // A third digit makes the suffix eight characters, so the length constant holds only for the
    // two-digit names above.
    EXPECT_EQ(MakeDicedName("/data/a b", 100), "/data/a b-100.qvl");
}

}  // namespace
}  // namespace quarvel
