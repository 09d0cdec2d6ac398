#include <cerrno>
#include <cstdint>
#include <cstring>

#include "cli/console_terminal.h"
#include "cli/crc_text.h"
#include "cli/exit_status.h"
#include "cli/terminal_text.h"
#include "cli/subcommands.h"
#include "files/disk_file.h"
#include "format/crc32_file.h"

namespace quarvel::cli {

int RunCrc(const CommandLine& line, CliContext& context) {
    if (line.file == kStandardStream) {
        int64_t byteCount = 0;
        const DiskFile input = StandardInputStream();
        context.out << CrcHex(StreamCrc(input.descriptor(), line.offset, byteCount)) << "  -\n";
        return kExitDone;
    }
    // A link, a FIFO or a device is not read: the checksum would be of something else, or never come.
    const Entry entry = LookAt(line.file);
    if (const int refusal = entry.refusal(); refusal != 0 && refusal != EISDIR) {
        context.ui.reportError("Can't open file: \"" + line.file + "\" (" + FileErrorText(refusal) + ").");
        return kExitFailed;
    }
    int64_t byteCount = 0;
    uint16_t openResult = 0;
    const uint32_t crc = FileCrc(line.file, line.offset, byteCount, openResult);
    // The engines read an unopenable file as CRC 0; here that would pass for a real checksum.
    if (openResult != 0) {
        context.ui.reportError("Can't open file: \"" + line.file + "\" (" + std::strerror(openResult) + ").");
        return kExitFailed;
    }
    context.out << CrcHex(crc) << "  " << EscapeControls(line.file) << '\n';
    return kExitDone;
}

}  // namespace quarvel::cli
