// info --json and verify --json: one JSON object that a script can read, with the set's header,
// its diced files and, for verify, the verdict.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "cli/cli_fixture.h"
#include "cli/crc_text.h"
#include "format/crc32_file.h"

namespace quarvel::testing {
namespace {

using nlohmann::json;

struct JsonOutputTest : CliFixture {
    // Runs the tool and parses its standard output, which must be one JSON object.
    json Answer(const std::vector<std::string>& args, int status) const {
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, status) << run.err;
        EXPECT_TRUE(json::accept(run.out)) << run.out;
        const json answer = json::parse(run.out, nullptr, false);
        EXPECT_TRUE(answer.is_object());
        return answer;
    }

    // The header and the diced files of data.bin's set of four.
    void ExpectSet(const json& answer, bool password) const {
        EXPECT_EQ(answer.at("file_count"), 4);
        EXPECT_EQ(answer.at("total_size"), kSourceSize);
        EXPECT_EQ(answer.at("crc32"), cli::CrcHex(FileCrc(source, 0)));
        EXPECT_EQ(answer.at("password"), password);
        const json& files = answer.at("diced_files");
        ASSERT_EQ(files.size(), 4u);
        const int64_t sizes[] = {32768, 32768, 32768, kSourceSize + 271 - 3 * 32768};
        for (int k = 1; k <= 4; ++k) {
            SCOPED_TRACE(k);
            const json& file = files.at(k - 1);
            EXPECT_EQ(file.at("number"), k);
            EXPECT_EQ(file.at("name"), member(k));
            EXPECT_EQ(file.at("size"), sizes[k - 1]);
            EXPECT_EQ(file.at("state"), "present");
        }
    }
};

TEST_F(JsonOutputTest, InfoGivesTheHeaderAndEveryDicedFile) {
    for (const bool password : {false, true}) {
        SCOPED_TRACE(password);
        diceSource(password ? std::vector<std::string>{"--password-file", passwordFile("a password")}
                            : std::vector<std::string>{});
        ExpectSet(Answer({"info", "--json", member(2)}, 0), password);
    }
}

TEST_F(JsonOutputTest, InfoSaysWhichDicedFilesAreMissing) {
    diceSource();
    std::filesystem::remove(member(3));
    const json answer = Answer({"info", member(1), "--json"}, 0);
    const json& third = answer.at("diced_files").at(2);
    EXPECT_EQ(third.at("state"), "missing");
    EXPECT_TRUE(third.at("size").is_null());
    EXPECT_EQ(answer.at("diced_files").at(3).at("state"), "present");
}

TEST_F(JsonOutputTest, VerifyGivesTheVerdict) {
    diceSource();
    const json whole = Answer({"verify", "--json", member(4)}, 0);
    ExpectSet(whole, false);
    EXPECT_EQ(whole.at("verdict"), "ok");
    EXPECT_TRUE(whole.at("damaged_file").is_null());
}

// A grown member is named; a changed byte shows only in the CRC-32, so no member is.
TEST_F(JsonOutputTest, VerifyNamesTheDamagedDicedFileWhenKnown) {
    struct Case {
        const char* what;
        bool grow;
        const char* damaged;  // the member's number as text, or "" for none
    };
    for (const Case& damage : {Case{"a byte changed", false, ""}, Case{"a member grown", true, "2"}}) {
        SCOPED_TRACE(damage.what);
        diceSource();
        {
            std::fstream file(member(2), std::ios::in | std::ios::out | std::ios::binary);
            if (damage.grow) file.seekp(0, std::ios::end); else file.seekp(100);
            file.write("\xA5\xA5\xA5", 3);
        }
        const json answer = Answer({"verify", "--json", member(1)}, 1);
        EXPECT_EQ(answer.at("verdict"), "corrupted");
        if (*damage.damaged == '\0') EXPECT_TRUE(answer.at("damaged_file").is_null());
        else EXPECT_EQ(answer.at("damaged_file"), member(std::atoi(damage.damaged)));
    }
}

// Without a set to describe, nothing goes to standard output: the reason goes to the error stream.
TEST_F(JsonOutputTest, NoObjectWhenTheSetCannotBeRead) {
    diceSource({"--password-file", passwordFile("right one")});
    const std::vector<std::vector<std::string>> cases{
        {"info", "--json", folder.file("gone-01.qvl")},
        {"verify", "--json", folder.file("gone-01.qvl")},
        {"info", "--json", source},
        {"verify", "--json", member(1), "--password-file", passwordFile("wrong one")},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front() + " " + args.back());
        const CliRun run = RunCli(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err, "");
    }
}

// Names are text in JSON: bytes that are not UTF-8 become U+FFFD, the rest is kept.
TEST_F(JsonOutputTest, NamesThatAreNotUtf8StillGiveValidJson) {
    const std::string odd = folder.file("caf\xE9 \"q\".bin");
    std::filesystem::rename(source, odd);
    ASSERT_EQ(RunCli({"dice", odd, "--size", "32k"}).status, 0);
    const json answer = Answer({"info", "--json", odd + "-01.qvl"}, 0);
    EXPECT_EQ(answer.at("diced_files").at(0).at("name"), folder.file("caf\xEF\xBF\xBD \"q\".bin-01.qvl"));
}

// Controls are escaped in every string, the C1 ones (U+009B works as ESC [ on some terminals)
// and DEL as well as those below U+0020; the value read back is the name itself.
TEST_F(JsonOutputTest, ControlsInNamesAreEscaped) {
    const std::string odd = folder.file("c1\xc2\x9b" "2J esc\x1b[2J del\x7f.bin");
    std::filesystem::rename(source, odd);
    ASSERT_EQ(RunCli({"dice", odd, "--size", "32k", "--recovery", "1"}).status, 0);
    for (const char* command : {"info", "verify"}) {
        SCOPED_TRACE(command);
        const CliRun run = RunCli({command, "--json", odd + "-01.qvl"});
        ASSERT_EQ(run.status, 0) << run.err;
        for (const char* raw : {"\xc2\x9b", "\x1b", "\x7f"}) EXPECT_EQ(run.out.find(raw), std::string::npos) << run.out;
        EXPECT_NE(run.out.find("c1\\u009b2J esc\\u001b[2J del\\u007f.bin"), std::string::npos) << run.out;
        EXPECT_EQ(json::parse(run.out).at("diced_files").at(0).at("name"), odd + "-01.qvl");
    }
}

// verify answers in JSON whatever the recovery data beside the set says, naming the diced files
// it finds missing.
TEST_F(JsonOutputTest, VerifyAnswersInJsonWhateverTheRecoveryDataSays) {
    struct Case {
        const char* name;
        std::vector<std::string> dice;  // the recovery asked for
        std::vector<int> lost;
        int status;
        const char* verdict;
        const char* recovery;  // its state
        std::vector<int> damaged;
    };
    const Case cases[] = {
        {"whole", {"--recovery", "2"}, {}, 0, "ok", "usable", {}},
        {"repairable", {"--recovery", "2"}, {2}, 1, "repairable", "usable", {2}},
        {"diced file 1 lost", {"--recovery", "1"}, {1}, 1, "repairable", "usable", {1}},
        {"beyond repair", {"--recovery", "1"}, {2, 3}, 1, "beyond_repair", "usable", {2, 3}},
        {"no recovery data", {}, {}, 0, "ok", "none", {}},
        {"recovery data of another set", {"--recovery", "1"}, {}, 0, "ok", "another_set", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            if (entry.path() != source) std::filesystem::remove(entry.path());
        diceSource(c.dice);
        if (std::string(c.recovery) == "another_set") {
            // The recovery data of this set beside the set diced anew from other bytes of that size.
            const std::string kept = subfolder("kept");
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                if (entry.path().extension() == ".par2") std::filesystem::rename(entry.path(), kept + "/" + entry.path().filename().string());
            WriteFileBytes(source, RandomBytes(kSourceSize, 99));
            diceSource();
            for (const auto& entry : std::filesystem::directory_iterator(kept))
                std::filesystem::rename(entry.path(), folder.file(entry.path().filename().string()));
            std::filesystem::remove(kept);
        }
        for (int k : c.lost) std::filesystem::remove(member(k));
        const json answer = Answer({"verify", "--json", member(4)}, c.status);
        EXPECT_EQ(answer.at("verdict"), c.verdict);
        EXPECT_EQ(answer.at("file_count"), 4);
        EXPECT_EQ(answer.at("total_size").is_null(), std::find(c.lost.begin(), c.lost.end(), 1) != c.lost.end());
        const json& recovery = answer.at("recovery");
        EXPECT_EQ(recovery.at("state"), c.recovery);
        EXPECT_EQ(recovery.at("problem").is_null(), std::string(c.recovery) != "another_set");
        std::vector<int> damaged;
        for (const json& file : recovery.at("damaged")) {
            EXPECT_EQ(file.at("name"), member(file.at("number").get<int>()));
            EXPECT_EQ(file.at("state"), "missing");
            damaged.push_back(file.at("number").get<int>());
        }
        EXPECT_EQ(damaged, c.damaged);
        if (std::string(c.recovery) == "usable") EXPECT_EQ(recovery.at("repairable"), std::string(c.verdict) != "beyond_repair");
    }
}

}  // namespace
}  // namespace quarvel::testing
