#include "protect/new_password.h"

#include <optional>

#include "common/secure_random.h"
#include "common/path_text.h"
#include "protect/password.h"

namespace quarvel {

const char* const kBadPasswordCaption = QV_TEXT("Quarvel", "Bad Password");

namespace {

NewPassword Refused(Phrase said) {
    std::string refusal = said.english();
    return NewPassword{NewPasswordVerdict::Refused, "", std::move(refusal), std::move(said)};
}

}  // namespace

NewPassword ChooseNewPassword(const std::string& typed) {
    // Codes 0 to 32 never occur inside a UTF-8 sequence, so trimming the text trims the password.
    const std::optional<std::string> bytes = PasswordFromText(TrimControl(typed));
    if (!bytes) return Refused(Said(kPasswordCharsetMessage));
    if (bytes->empty()) return NewPassword{NewPasswordVerdict::Empty, "", ""};
    if (bytes->size() < kShortestPassword)
        return Refused(Said(QV_TEXT("Quarvel", "Password must be greater than %1 characters long."),
                            {Count(static_cast<int64_t>(kShortestPassword) - 1)}));
    if (bytes->size() > kLongestPassword)
        return Refused(Said(QV_TEXT("Quarvel", "Password must be less than %1 characters long."),
                            {Count(static_cast<int64_t>(kLongestPassword) + 1)}));
    return NewPassword{NewPasswordVerdict::Chosen, *bytes, ""};
}

namespace {

constexpr int kLetters = 26;
// The largest multiple of 26 a byte can hold; bytes from here up would make A to V more likely.
constexpr int kFairBytes = 256 / kLetters * kLetters;  // 234

char FairLetter(const RandomByteSource& nextByte) {
    for (;;) {
        const int byte = nextByte();
        if (byte < kFairBytes) return static_cast<char>('A' + byte % kLetters);
    }
}

// Letters in groups of four joined by hyphens, written into out (length bytes).
void FillLetterGroups(char* out, size_t length, const RandomByteSource& nextByte) {
    for (size_t position = 1; position <= length; ++position)
        out[position - 1] = position % 5 == 0 ? '-' : FairLetter(nextByte);
}

}  // namespace

std::string MakeAutoPassword(const RandomByteSource& nextByte) {
    std::string password(kAutoPasswordLength, '\0');
    FillLetterGroups(password.data(), password.size(), nextByte);
    return password;
}

std::string MakeAutoPassword() {
    SecureRandomBytes source;
    return MakeAutoPassword([&source] { return source.next(); });
}

SecretBytes MakeAutoPassphrase(const RandomByteSource& nextByte) {
    SecretBytes passphrase(kAutoPassphraseLength);
    FillLetterGroups(reinterpret_cast<char*>(passphrase.data()), passphrase.size(), nextByte);
    return passphrase;
}

// The random bytes are drawn into locked memory too: they spell the passphrase.
SecretBytes MakeAutoPassphrase() {
    SecretBytes pool(64);
    size_t used = pool.size();
    return MakeAutoPassphrase([&pool, &used] {
        if (used == pool.size()) {
            FillSecureRandom(pool.data(), pool.size());
            used = 0;
        }
        return pool.data()[used++];
    });
}

}  // namespace quarvel
