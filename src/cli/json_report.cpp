#include "cli/json_report.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "cli/crc_text.h"
#include "common/job_state.h"
#include "dicer/member_lookup.h"
#include "dicer/disk_file.h"

namespace quarvel::cli {

namespace {

using nlohmann::json;

json Member(const std::string& base, int32_t number) {
    const std::string path = FindDicedMember(base, number);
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
// file_count.
json SetReport(const DicedHeader& header, const std::string& base) {
    json members = json::array();
    const int32_t listed = std::clamp(header.FileCount, 1, kMaxDicedFiles);
    for (int32_t k = 1; k <= listed; ++k) members.push_back(Member(base, k));
    return json{{"file_count", header.FileCount},
                {"total_size", static_cast<uint32_t>(header.TotalSize)},
                {"crc32", CrcHex(header.TotalCrc)},
                {"password", header.HasPassword != 0},
                {"diced_files", std::move(members)}};
}

std::string Text(const json& report) {
    return report.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
}

}  // namespace

std::string InfoJson(const DicedHeader& header, const std::string& base) { return Text(SetReport(header, base)); }

std::string VerifyJson(const DicedHeader& header, const std::string& base, const VerifyResult& result) {
    json report = SetReport(header, base);
    report["verdict"] = result.outcome == JobOutcome::Done ? "ok" : "corrupted";
    report["damaged_file"] = result.damagedMember.empty() ? json(nullptr) : json(result.damagedMember);
    return Text(report);
}

}  // namespace quarvel::cli
