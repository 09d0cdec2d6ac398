/*
 * Checks that a secret buffer owns its bytes, gives them up when moved from, and starts zeroed
 * when made by size.
 */
#include "common/secret_bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvel {
namespace {

TEST(SecretBytes, HoldsACopyOfTheTextAndHandsItOnWhenMoved) {
    std::string text = "correct horse battery staple";
    SecretBytes secret(text);
    // Overwrites the source at the same length, so a secret that merely pointed at it would show
    // x's.
    text.assign(text.size(), 'x');
    EXPECT_EQ(secret.view(), "correct horse battery staple");

    SecretBytes taken(std::move(secret));
    EXPECT_EQ(taken.view(), "correct horse battery staple");
    EXPECT_TRUE(secret.empty());  // NOLINT(bugprone-use-after-move): moved-from is empty by contract
    EXPECT_EQ(secret.data(), nullptr);

    taken = SecretBytes(std::string_view("other"));
    EXPECT_EQ(taken.view(), "other");
}

TEST(SecretBytes, StartsZeroedAndKeepsLargeSecretsWhole) {
    SecretBytes secret(size_t{10000});
    for (const uint8_t byte : secret.span()) ASSERT_EQ(byte, 0);
    // Values wrap at 256, so the last byte, 9999, holds 15.
    for (size_t i = 0; i < secret.size(); ++i) secret.data()[i] = static_cast<uint8_t>(i);
    EXPECT_EQ(secret.data()[9999], static_cast<uint8_t>(9999));
}

}  // namespace
}  // namespace quarvel
