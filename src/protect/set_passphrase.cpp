/*
 * Opens an encrypted set with its passphrase, and reports its protection and restored size without
 * one. All of it rests on the first bytes of diced file 1's payload, where the age header lies.
 * OpenEncryptedSet turns away an empty or ill-sized passphrase before it reads the disk, then lets
 * AgeDecryptor::Open judge the rest and shows one note for whatever problem comes back.
 */
#include "protect/set_passphrase.h"

#include <vector>

#include "common/phrase.h"
#include "common/secret_bytes.h"
#include "files/disk_file.h"
#include "format/diced_header.h"
#include "format/diced_set.h"

namespace quarvel {

namespace {

const char* const kRefusalCaption = QV_TEXT("Quarvel", "Can't Restore File");
// An age header with one passphrase stanza takes about 200 bytes; a longer one is not ours.
constexpr size_t kAgeHeaderBytes = 4096;

// The first bytes of diced file 1's payload, as many as an age header can take.
std::vector<uint8_t> PayloadStart(const std::string& dicedFileOne) {
    // The buffer is cut to what was really read, so a payload of 900 bytes gives 900 and not 4096
    // with zeros behind them. A failed seek or read gives an empty vector, which callers meet as a
    // header that cannot be read.
    std::vector<uint8_t> bytes(kAgeHeaderBytes);
    DiskFile file = OpenDiskFile(dicedFileOne, OpenMode::OpenRead);
    const int64_t got = file.seek(kDicedHeaderSize) ? file.read(bytes.data(), bytes.size()) : -1;
    bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return bytes;
}

std::string WorkFactorText(int workFactor) { return "scrypt 2^" + std::to_string(workFactor); }

Phrase RefusalText(AgeProblem problem, const std::string& dicedFileOne, const std::vector<uint8_t>& start) {
    switch (problem) {
    case AgeProblem::WrongPassphrase: return Said(QV_TEXT("Quarvel", "Bad Password."));
    case AgeProblem::WorkFactorTooHigh: {
        // The problem code carries no number, so the header is read again for the factor to show;
        // 0 stands in if its facts are missing.
        const AgeHeaderRead read = ReadAgeHeader(start);
        const int factor = read.facts ? read.facts->workFactor : 0;
        return Said(QV_TEXT("Quarvel", "The set's key takes %1, more than the %2 Quarvel accepts."),
                    {Verbatim(WorkFactorText(factor)), Verbatim(WorkFactorText(kAgeMaxWorkFactor))});
    }
    // Whatever else went wrong is put down to diced file 1, not to the passphrase.
    default:
        return Said(QV_TEXT("Quarvel", "%1: its encryption header cannot be read."), {DamagedMemberPhrase(dicedFileOne)});
    }
}

}  // namespace

bool PassphraseFits(const std::string& passphrase) {
    return passphrase.size() >= kAgeMinPassphrase && passphrase.size() <= kAgeMaxPassphrase;
}

std::optional<AgeDecryptor> OpenEncryptedSet(JobQuestions& ui, const std::string& dicedFileOne,
                                             const std::string& passphrase) {
    // Tested ahead of PassphraseFits, which also refuses an empty passphrase but would lead to the
    // wrong message.
    if (passphrase.empty()) {
        ui.showNote(Note(Said(QV_TEXT("Quarvel", "No Password.")), kRefusalCaption));
        return std::nullopt;
    }
    if (!PassphraseFits(passphrase)) {
        ui.showNote(Note(Said(QV_TEXT("Quarvel", "Bad Password.")), kRefusalCaption));
        return std::nullopt;
    }
    const std::vector<uint8_t> start = PayloadStart(dicedFileOne);
    const SecretBytes secret{std::string_view(passphrase)};
    std::variant<AgeDecryptor, AgeProblem> opened = AgeDecryptor::Open(start, secret);
    if (AgeDecryptor* decryptor = std::get_if<AgeDecryptor>(&opened)) return std::move(*decryptor);
    ui.showNote(Note(RefusalText(std::get<AgeProblem>(opened), dicedFileOne, start), kRefusalCaption));
    return std::nullopt;
}

std::string ProtectionDescription(const DicedHeader& header, const std::string& dicedFileOne) {
    switch (ProtectionOf(header)) {
    case Protection::None: return "none";
    case Protection::Scramble: return "scrambled (password)";
    // Only an encrypted set goes on to read the disk; the other two are answered from the diced
    // header alone.
    case Protection::Encrypt: break;
    }
    const AgeHeaderRead read = ReadAgeHeader(PayloadStart(dicedFileOne));
    if (!read.facts) return "encrypted (age)";
    return "encrypted (age, " + WorkFactorText(read.facts->workFactor) + ")";
}

std::optional<uint64_t> EncryptedSourceSize(const DicedHeader& header, const std::string& dicedFileOne) {
    const AgeHeaderRead read = ReadAgeHeader(PayloadStart(dicedFileOne));
    if (read.problem != AgeProblem::None || !read.facts) return std::nullopt;
    // The recorded size is passed as the length of the whole age file, so the age header's length
    // is needed to get from it to the plaintext.
    return AgePlaintextLength(RecordedSourceSize(header), read.facts->headerLength);
}

}  // namespace quarvel
