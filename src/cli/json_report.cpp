/*
 * Builds the JSON reports of the info and verify commands. SetReport describes the set and its
 * members; VerifyJson adds the verdict and the recovery findings to that same object. Both reports
 * leave through Text, which lays them out and escapes the control characters the library lets
 * through. Facts that could not be learned mostly appear as null, so a script can tell unknown
 * from zero.
 */
#include "cli/json_report.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "cli/crc_text.h"
#include "cli/recovery_report.h"
#include "cli/terminal_text.h"
#include "format/job_state.h"
#include "format/diced_set.h"
#include "files/disk_file.h"
#include "protect/set_passphrase.h"

namespace quarvel::cli {

namespace {

using nlohmann::json;
using recovery::PieceState;
using recovery::RecoveryState;

json Member(const std::string& base, int32_t number) {
    const std::string path = FindDicedMember(base, number);
    // The size stays null unless it can be read, so a missing or unreadable member is not mistaken
    // for an empty file.
    json member{{"number", number}, {"name", path}, {"size", nullptr}};
    if (!FileExists(path)) {
        member["state"] = "missing";
        return member;
    }
    const int64_t size = FileSizeOf(path);
    member["state"] = size < 0 ? "unreadable" : "present";
    if (size >= 0) member["size"] = size;
    return member;
}

// The members a set can hold at most are listed; a hostile count beyond that shows only in
// file_count. Without a header, the count the recovery data gives (or nothing) stands in.
json SetReport(const DicedHeader* header, int32_t count, const std::string& base) {
    json members = json::array();
    // With neither a header nor a count from recovery data, count is 0 and the clamp still lists
    // diced file 1.
    const int32_t listed = std::clamp(header ? header->FileCount : count, 1, kMaxDicedFiles);
    for (int32_t k = 1; k <= listed; ++k) members.push_back(Member(base, k));
    if (!header)
        return json{{"file_count", count > 0 ? json(count) : json(nullptr)}, {"total_size", nullptr}, {"crc32", nullptr},
                    {"password", nullptr}, {"diced_files", std::move(members)}};
    return json{{"file_count", header->FileCount},
                {"total_size", RecordedSourceSize(*header)},
                {"crc32", CrcHex(header->TotalCrc)},
                {"password", ProtectionOf(*header) != Protection::None},
                {"protection", ProtectionDescription(*header, FindDicedMember(base, 1))},
                {"diced_files", std::move(members)}};
}

const char* StateName(RecoveryState state) {
    switch (state) {
        case RecoveryState::None: return "none";
        case RecoveryState::Refused: return "refused";
        case RecoveryState::Damaged: return "damaged";
        case RecoveryState::NotThisSet: return "not_this_set";
        case RecoveryState::AnotherSet: return "another_set";
        case RecoveryState::Usable: return "usable";
        case RecoveryState::Cancelled: return "cancelled";
    }
    // Reached only by a value outside the cases above; the switch has no default, so a compiler
    // can warn when a new state lacks a name.
    return "none";
}

// Each diced file of the set that is not whole in place, as the recovery data sees it.
json DamagedMembers(const recovery::SetCheck& check) {
    json damaged = json::array();
    // Pointers into check.pieces are sorted, which leaves the check const and copies no slice
    // lists. They stay valid because check outlives this call.
    std::vector<const recovery::PieceCheck*> members;
    for (const recovery::PieceCheck& piece : check.pieces)
        if (piece.member() && piece.state != PieceState::Whole) members.push_back(&piece);
    std::sort(members.begin(), members.end(), [](const auto* a, const auto* b) { return a->number < b->number; });
    for (const recovery::PieceCheck* piece : members) {
        // Whole pieces were left out above. What is neither damaged nor renamed is told apart by
        // oddEntry: nonzero gives blocked, zero gives missing.
        const char* state = piece->state == PieceState::Damaged   ? "damaged"
                            : piece->state == PieceState::Renamed ? "misplaced"
                            : piece->oddEntry != 0                ? "blocked"
                                                                  : "missing";
        json entry{{"number", piece->number}, {"name", piece->path}, {"state", state},
                   {"found_as", piece->state == PieceState::Renamed ? json(piece->foundAt) : json(nullptr)},
                   {"intact_slices", piece->state == PieceState::Damaged
                                         ? json(std::count(piece->goodSlices.begin(), piece->goodSlices.end(), true))
                                         : json(nullptr)},
                   {"slices", piece->slices}};
        damaged.push_back(std::move(entry));
    }
    return damaged;
}

json RecoveryReport(const recovery::RecoveryFindings& findings) {
    // The counts come from the check and mean something only when the findings are usable.
    // Otherwise they are null and the damaged list is empty, while state and problem say why.
    const bool usable = findings.usable();
    const recovery::SetCheck& check = findings.check;
    return json{{"state", StateName(findings.state)},
                {"problem", findings.problem.empty() ? json(nullptr) : json(findings.problem)},
                {"files", findings.files},
                {"slices", usable ? json(check.recoverySlices) : json(nullptr)},
                {"slice_size", usable ? json(findings.set.sliceSize) : json(nullptr)},
                {"worth_diced_files", usable ? json(WholeDicedFilesWorth(findings, check.recoverySlices)) : json(nullptr)},
                {"missing_slices", usable ? json(check.missingSlices) : json(nullptr)},
                {"repairable", usable ? json(check.repairable()) : json(nullptr)},
                {"damaged", usable ? DamagedMembers(check) : json::array()}};
}

// The library escapes the C0 controls of a string but leaves DEL and the C1 controls (some
// terminals obey U+009B as ESC [) as they are: they become \u escapes too. A raw line feed is
// the layout's, between values, and stays.
std::string EscapeRemainingControls(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t control = ControlLengthAt(text, i);
        if (control == 0 || text[i] == '\n') {
            out += text[i];
            continue;
        }
        i += control - 1;  // the last byte of the control is its code point's low byte
        // Six characters of escape and the closing zero.
        char escaped[7];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
        out += escaped;
    }
    return out;
}

std::string Text(const json& report) {
    // File names may hold bytes that are not UTF-8. The replace handler puts U+FFFD in their
    // place, where the default handler would throw and lose the whole report. Escaping runs on the
    // finished text, so the backslashes it adds are not escaped again.
    return EscapeRemainingControls(report.dump(2, ' ', false, json::error_handler_t::replace)) + '\n';
}

}  // namespace

std::string InfoJson(const DicedHeader& header, const std::string& base) {
    return Text(SetReport(&header, header.FileCount, base));
}

std::string VerifyJson(const std::string& base, const VerifyAnswer& answer) {
    // The recovery data's count is taken only from usable findings, and SetReport uses it only
    // when there is no header; a header's own count comes first.
    const int32_t count = answer.recovery && answer.recovery->usable() ? answer.recovery->binding.count : 0;
    json report = SetReport(answer.header, count, base);
    report["verdict"] = answer.verdict;
    report["damaged_file"] = answer.damagedFile.empty() ? json(nullptr) : json(answer.damagedFile);
    // Without recovery findings, default ones go through the same function, so the recovery object
    // has the same keys either way.
    report["recovery"] = answer.recovery ? RecoveryReport(*answer.recovery) : RecoveryReport({});
    return Text(report);
}

}  // namespace quarvel::cli
