/*
 * Writes and reads passphrase-protected age files. A random file key is sealed in the header under
 * a key that scrypt makes from the passphrase; the same file key then yields one key for the
 * header's MAC and another for the payload. The payload is a run of chunks, each with its own tag,
 * whose nonces carry a running counter and a last-chunk flag, so chunks must be sealed and opened
 * in file order. Opening goes from parsing to the stanza checks, the file key, the MAC and only
 * then the payload.
 */
#include "protect/age_file.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/secure_random.h"
#include "protect/age_crypto.h"
#include "protect/age_header.h"

namespace quarvel {

namespace {

constexpr std::string_view kScryptKind = "scrypt";
constexpr std::string_view kScryptLabel = "age-encryption.org/v1/scrypt";
constexpr size_t kSaltLength = 16;
constexpr size_t kKeyLength = 32;
constexpr size_t kSealedChunk = kAgeChunkLength + kAgeTagLength;

std::span<const uint8_t> AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }

// The passphrase stanza's facts, checked before any key is derived.
struct ScryptStanza {
    std::array<uint8_t, kSaltLength> salt{};
    int workFactor = 0;
    // A view of the stanza's body, so the parsed header must outlive this struct.
    std::span<const uint8_t> sealedFileKey;
};

// Decimal without a sign or leading zeros, as age writes it; nullopt for anything else or past int.
std::optional<int> ParseWorkFactor(std::string_view text) {
    // Nine digits reach at most 999,999,999, which fits an int, so the conversion below cannot
    // overflow and its result needs no check.
    if (text.empty() || text.size() > 9 || text[0] == '0') return std::nullopt;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::variant<ScryptStanza, AgeProblem> FindScryptStanza(const AgeHeaderText& header) {
    const auto isScrypt = [](const AgeStanza& s) { return s.arguments[0] == kScryptKind; };
    const auto count = std::count_if(header.stanzas.begin(), header.stanzas.end(), isScrypt);
    if (count == 0) return AgeProblem::NotPassphrase;
    if (header.stanzas.size() != 1) return AgeProblem::Malformed;  // a passphrase stanza stands alone
    const AgeStanza& stanza = header.stanzas[0];
    if (stanza.arguments.size() != 3 || stanza.body.size() != kAgeFileKeyLength + kAgeTagLength) return AgeProblem::Malformed;
    const auto salt = DecodeBase64(stanza.arguments[1]);
    const auto workFactor = ParseWorkFactor(stanza.arguments[2]);
    if (!salt || salt->size() != kSaltLength || !workFactor) return AgeProblem::Malformed;
    // Tested before any derivation, because the number comes from the file and each step up
    // doubles the time and memory scrypt takes.
    if (*workFactor > kAgeMaxWorkFactor) return AgeProblem::WorkFactorTooHigh;
    ScryptStanza found;
    std::copy(salt->begin(), salt->end(), found.salt.begin());
    found.workFactor = *workFactor;
    found.sealedFileKey = stanza.body;
    return found;
}

// Scrypt's salt is the label followed by the stanza's salt, 28 + 16 = 44 bytes. Sealing and
// opening both come through here, so the two agree on the key.
SecretBytes WrappingKey(const SecretBytes& passphrase, std::span<const uint8_t, kSaltLength> salt, int workFactor) {
    std::vector<uint8_t> labelledSalt(kScryptLabel.begin(), kScryptLabel.end());
    labelledSalt.insert(labelledSalt.end(), salt.begin(), salt.end());
    SecretBytes key(kKeyLength);
    ScryptKey(passphrase.span(), labelledSalt, workFactor, key.span());
    return key;
}

// One file key serves several purposes by varying salt and info: the MAC key uses no salt and
// "header", the payload key uses the nonce and "payload".
SecretBytes DerivedKey(const SecretBytes& fileKey, std::span<const uint8_t> salt, std::string_view info, size_t length) {
    SecretBytes key(length);
    HkdfSha256(fileKey.span(), salt, info, key.span());
    return key;
}

Sha256Digest HeaderMac(const SecretBytes& fileKey, std::span<const uint8_t> covered) {
    const SecretBytes macKey = DerivedKey(fileKey, {}, "header", kKeyLength);
    return HmacSha256(macKey.span(), covered);
}

// The chunk's nonce: an 11-byte big-endian counter and the last-chunk flag.
std::array<uint8_t, 12> ChunkNonce(uint64_t counter, bool last) {
    std::array<uint8_t, 12> nonce{};
    // The counter's 8 bytes fill places 3 to 10 and the first three stay zero. Counter 258 puts 1
    // in nonce[9] and 2 in nonce[10].
    for (int i = 0; i < 8; ++i) nonce[10 - i] = static_cast<uint8_t>(counter >> (8 * i));
    nonce[11] = last ? 1 : 0;
    return nonce;
}

// A fixed nonce is acceptable for the file key because each wrapping key comes from a fresh random
// salt and seals just one message.
constexpr std::array<uint8_t, 12> kZeroNonce{};

// Rounds up, with at least one chunk: an empty plaintext and one of exactly kAgeChunkLength both
// take one, and a single byte more takes two.
uint64_t ChunkCount(uint64_t plaintextLength) { return std::max<uint64_t>(1, (plaintextLength + kAgeChunkLength - 1) / kAgeChunkLength); }

// Ends at the three dashes, without the space that follows them, because this is exactly the text
// the MAC covers.
std::string HeaderUpToMac(std::span<const uint8_t> salt, int workFactor, std::span<const uint8_t> sealedFileKey) {
    return std::string(kAgeVersionLine) + "\n-> " + std::string(kScryptKind) + " " + EncodeBase64(salt) + " " +
           std::to_string(workFactor) + "\n" + EncodeBase64(sealedFileKey) + "\n---";
}

}  // namespace

size_t AgeHeaderLength(int workFactor) {
    const std::array<uint8_t, kSaltLength> salt{};
    const std::array<uint8_t, kAgeFileKeyLength + kAgeTagLength> sealed{};
    const std::array<uint8_t, kAgeMacLength> mac{};
    // Zeros can stand in for the real fields since only their lengths count here. The two ones are
    // the space before the MAC and the newline after it. A work factor of 10 gives a header one
    // byte longer than 9.
    return HeaderUpToMac(salt, workFactor, sealed).size() + 1 + EncodeBase64(mac).size() + 1 + kAgeNonceLength;
}

uint64_t AgeFileLength(uint64_t plaintextLength, int workFactor) {
    return AgeHeaderLength(workFactor) + plaintextLength + ChunkCount(plaintextLength) * kAgeTagLength;
}

// Full chunks, then a last one of a tag and up to a full chunk of plaintext; its plaintext is
// empty only when it is the only chunk.
std::optional<uint64_t> AgePlaintextLength(uint64_t fileLength, size_t headerLength) {
    // Keeps the subtraction below from wrapping and ensures that there is at least one chunk to
    // count.
    if (fileLength < headerLength + kAgeTagLength) return std::nullopt;
    const uint64_t payload = fileLength - headerLength;
    const uint64_t chunks = (payload + kSealedChunk - 1) / kSealedChunk;
    // What remains after the full chunks. A payload of kSealedChunk + kAgeTagLength + 1 has two
    // chunks, the last holding one byte of plaintext; one byte less leaves a bare tag and is
    // refused.
    const uint64_t lastChunk = payload - (chunks - 1) * kSealedChunk;
    if (lastChunk < kAgeTagLength || (lastChunk == kAgeTagLength && chunks > 1)) return std::nullopt;
    return payload - chunks * kAgeTagLength;
}

AgeEncryptor::AgeEncryptor(const SecretBytes& passphrase, int workFactor) {
    if (passphrase.size() < kAgeMinPassphrase || passphrase.size() > kAgeMaxPassphrase)
        throw std::invalid_argument("An age passphrase takes 1 to 1024 bytes");
    if (workFactor < 1 || workFactor > kAgeMaxWorkFactor) throw std::invalid_argument("The age work factor is out of range");
    SecretBytes fileKey(kAgeFileKeyLength);
    FillSecureRandom(fileKey.data(), fileKey.size());
    std::array<uint8_t, kSaltLength> salt{};
    std::array<uint8_t, kAgeNonceLength> nonce{};
    FillSecureRandom(salt.data(), salt.size());
    FillSecureRandom(nonce.data(), nonce.size());

    std::array<uint8_t, kAgeFileKeyLength + kAgeTagLength> sealedFileKey{};
    ChaChaPoly(WrappingKey(passphrase, salt, workFactor).span()).seal(kZeroNonce.data(), fileKey.data(), fileKey.size(), sealedFileKey.data());
    const std::string text = HeaderUpToMac(salt, workFactor, sealedFileKey);
    // The MAC is taken before the space and its own encoding are added, matching what the reader
    // checks.
    const Sha256Digest mac = HeaderMac(fileKey, AsBytes(text));
    const std::string macLine = text + " " + EncodeBase64(mac) + "\n";
    header_.assign(macLine.begin(), macLine.end());
    // The nonce counts as part of header_, so the first sealed chunk can follow header_ directly.
    header_.insert(header_.end(), nonce.begin(), nonce.end());
    payload_ = std::make_unique<ChaChaPoly>(DerivedKey(fileKey, nonce, "payload", kKeyLength).span());
}

void AgeEncryptor::sealChunk(const uint8_t* in, size_t count, bool last, uint8_t* out) {
    // The counter moves on with every call, so no nonce repeats under the payload key. Every chunk
    // but the last must be full, or the reader will not find where the next one starts.
    const auto nonce = ChunkNonce(counter_++, last);
    payload_->seal(nonce.data(), in, count, out);
}

// Needs no passphrase and derives no key, so it is cheap, but it also leaves the MAC unchecked:
// the facts are only what the header claims.
AgeHeaderRead ReadAgeHeader(std::span<const uint8_t> firstBytes) {
    auto header = ParseAgeHeader(firstBytes);
    if (auto* problem = std::get_if<AgeProblem>(&header)) return {*problem, std::nullopt};
    const auto& text = std::get<AgeHeaderText>(header);
    const auto stanza = FindScryptStanza(text);
    if (auto* problem = std::get_if<AgeProblem>(&stanza)) {
        if (*problem != AgeProblem::WorkFactorTooHigh) return {*problem, std::nullopt};
        // Named with its work factor, so that the refusal can say what it would cost.
        const auto workFactor = ParseWorkFactor(text.stanzas[0].arguments[2]);
        // The value is present, since FindScryptStanza reports this problem only after the same
        // text has parsed.
        return {*problem, AgeHeaderFacts{text.headerLength, *workFactor}};
    }
    return {AgeProblem::None, AgeHeaderFacts{text.headerLength, std::get<ScryptStanza>(stanza).workFactor}};
}

std::variant<AgeDecryptor, AgeProblem> AgeDecryptor::Open(std::span<const uint8_t> firstBytes, const SecretBytes& passphrase) {
    auto header = ParseAgeHeader(firstBytes);
    if (auto* problem = std::get_if<AgeProblem>(&header)) return *problem;
    const auto stanza = FindScryptStanza(std::get<AgeHeaderText>(header));
    if (auto* problem = std::get_if<AgeProblem>(&stanza)) return *problem;
    const auto& scrypt = std::get<ScryptStanza>(stanza);
    SecretBytes fileKey(kAgeFileKeyLength);
    ChaChaPoly unwrap(WrappingKey(passphrase, scrypt.salt, scrypt.workFactor).span());
    // The tag on the sealed file key is what tells a wrong passphrase, before the header's MAC is
    // looked at.
    if (!unwrap.open(kZeroNonce.data(), scrypt.sealedFileKey.data(), scrypt.sealedFileKey.size(), fileKey.data()))
        return AgeProblem::WrongPassphrase;
    return OpenWithFileKey(firstBytes, fileKey);
}

std::variant<AgeDecryptor, AgeProblem> AgeDecryptor::OpenWithFileKey(std::span<const uint8_t> firstBytes, const SecretBytes& fileKey) {
    auto parsed = ParseAgeHeader(firstBytes);
    if (auto* problem = std::get_if<AgeProblem>(&parsed)) return *problem;
    const auto& header = std::get<AgeHeaderText>(parsed);
    // Computed over the bytes as read, not over a rebuilt header, so any change in the covered
    // text shows.
    const Sha256Digest mac = HeaderMac(fileKey, firstBytes.first(header.macCovered));
    uint8_t differ = 0;
    // Gathers the differences of all bytes instead of stopping at the first, so the time taken
    // does not tell how many matched.
    for (size_t i = 0; i < mac.size(); ++i) differ |= static_cast<uint8_t>(mac[i] ^ header.mac[i]);
    if (differ != 0) return AgeProblem::HeaderMacMismatch;
    return AgeDecryptor(DerivedKey(fileKey, header.nonce, "payload", kKeyLength), header.headerLength);
}

bool AgeDecryptor::openChunk(const uint8_t* in, size_t count, bool last, uint8_t* out) {
    if (count < kAgeTagLength || count > kSealedChunk) return false;
    if (last && count == kAgeTagLength && counter_ > 0) return false;  // only an empty payload ends in an empty chunk
    const auto nonce = ChunkNonce(counter_, last);
    if (!payload_->open(nonce.data(), in, count, out)) return false;
    // Moves on only after a success, so a chunk that failed with one last flag can be tried again
    // with the other under the same counter.
    ++counter_;
    return true;
}

// As age reads: a full chunk is tried as one that goes on, then as the last; what opens is
// released, and a last chunk with more after it, or a file that stops after a chunk that goes on,
// is damaged.
AgeDecrypted DecryptAgePayload(AgeDecryptor& decryptor, std::span<const uint8_t> file) {
    // Starts out as damaged, so every early return reports that along with the plaintext opened so
    // far. A file with nothing after its header ends this way too, since even an empty plaintext
    // has one chunk.
    AgeDecrypted result{AgeProblem::PayloadDamaged, {}};
    size_t at = decryptor.headerLength();
    std::vector<uint8_t> plain(kAgeChunkLength);
    while (at < file.size()) {
        const size_t count = std::min(kSealedChunk, file.size() - at);
        bool last = count < kSealedChunk;
        if (!decryptor.openChunk(file.data() + at, count, last, plain.data())) {
            // A short chunk can only be the last, so it gets one try. A full one may still be the
            // last, as when the plaintext is exactly kAgeChunkLength long.
            if (last || !decryptor.openChunk(file.data() + at, count, true, plain.data())) return result;
            last = true;
        }
        result.plaintext.insert(result.plaintext.end(), plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(count - kAgeTagLength));
        at += count;
        if (last) {
            // Success needs the last chunk to end exactly where the file does.
            if (at == file.size()) result.problem = AgeProblem::None;
            return result;
        }
    }
    return result;
}

namespace {

// Takes the variant by value because decrypting advances the decryptor's counter, so each one
// serves a single pass over the payload.
AgeDecrypted DecryptOpened(std::variant<AgeDecryptor, AgeProblem> opened, std::span<const uint8_t> file) {
    if (auto* problem = std::get_if<AgeProblem>(&opened)) return {*problem, {}};
    return DecryptAgePayload(std::get<AgeDecryptor>(opened), file);
}

}  // namespace

AgeDecrypted DecryptAgeFile(std::span<const uint8_t> file, const SecretBytes& passphrase) {
    return DecryptOpened(AgeDecryptor::Open(file, passphrase), file);
}

// Skips scrypt and the sealed file key, so a wrong key shows as a header MAC mismatch, not as a
// wrong passphrase.
AgeDecrypted DecryptAgeFileWithKey(std::span<const uint8_t> file, const SecretBytes& fileKey) {
    return DecryptOpened(AgeDecryptor::OpenWithFileKey(file, fileKey), file);
}

}  // namespace quarvel
