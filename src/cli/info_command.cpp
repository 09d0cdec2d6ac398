#include <algorithm>
#include <cstdint>

#include "cli/crc_text.h"
#include "cli/diced_set_path.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/set_arguments.h"
#include "cli/subcommands.h"
#include "dicer/diced_header_io.h"
#include "dicer/member_lookup.h"
#include "dicer/disk_file.h"

namespace quarvel::cli {

namespace {

// What a member is on disk: its size, or why there is none.
std::string MemberState(const std::string& path) {
    if (!FileExists(path)) return "missing";
    const int64_t size = FileSizeOf(path);
    return size < 0 ? std::string("unreadable") : std::to_string(size) + " bytes";
}

void PrintHeader(const DicedHeader& header, std::ostream& out) {
    out << "File count: " << header.FileCount << '\n'
        << "Total size: " << static_cast<uint32_t>(header.TotalSize) << " bytes\n"
        << "CRC-32: " << CrcHex(header.TotalCrc) << '\n'
        << "Password: " << (header.HasPassword != 0 ? "yes" : "no") << '\n';
}

// Every member the header counts; a foreign count beyond what a set can hold is not walked.
void PrintMembers(const std::string& base, int32_t fileCount, std::ostream& out) {
    const int32_t listed = std::clamp(fileCount, 1, kMaxDicedFiles);
    for (int32_t k = 1; k <= listed; ++k) {
        const std::string path = FindDicedMember(base, k);
        out << "Diced file " << k << ": " << path << ", " << MemberState(path) << '\n';
    }
    if (fileCount > listed) out << "Diced files " << listed + 1 << " to " << fileCount << ": not listed\n";
}

}  // namespace

int RunInfo(const CommandLine& line, CliContext& context) {
    const std::string named = AbsolutePath(line.file);
    if (!FileExists(named)) {
        context.ui.showMessage(MissingFileMessage(named));
        return kExitFailed;
    }
    const std::string base = DicedBaseOf(named);
    const std::string first = FindDicedMember(base, 1);
    if (!FileExists(first)) {
        context.ui.showMessage(MissingFileMessage(first));
        return kExitFailed;
    }
    DicedHeader header;
    if (!ReadDicedHeader(first, header)) {
        context.ui.showMessage(Message{"Not a Quarvel File.", "Wrong File Format", MessageIcon::Information,
                                       MessageButtons::Ok, MessageAnswer::Ok});
        return kExitFailed;
    }
    if (line.json) {
        context.out << InfoJson(header, base);
        return kExitDone;
    }
    PrintHeader(header, context.out);
    PrintMembers(base, header.FileCount, context.out);
    return kExitDone;
}

}  // namespace quarvel::cli
