/*
 * Stores the protection choice in the user settings as a word, not as the enum's number, so
 * renumbering the enum cannot change what a kept value means.
 */
#include "app/kept_protection.h"

#include "app/user_settings.h"

namespace quarvel {

namespace {

constexpr const char* kProtectionKey = "dice/protection";
constexpr const char* kEncryptValue = "encrypt";
constexpr const char* kScrambleValue = "scramble";

}  // namespace

Protection KeptProtection() {
    return UserSettings().value(kProtectionKey).toString() == kEncryptValue ? Protection::Encrypt
                                                                             : Protection::Scramble;
}

void KeepProtection(Protection kind) {
    QSettings settings = UserSettings();
    // Any kind but Encrypt is written as scramble.
    settings.setValue(kProtectionKey, kind == Protection::Encrypt ? kEncryptValue : kScrambleValue);
    settings.sync();
}

}  // namespace quarvel
