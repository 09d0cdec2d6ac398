#pragma once
#include <QString>
#include <string>

#include "common/message.h"
#include "common/refusal.h"

namespace quarvel {

// The context every core text is translated in (QV_TEXT), and the window's own texts that go
// through the core's questions as plain strings.
inline constexpr const char* kCoreTextContext = "Quarvel";

// The core's texts in the user's language: a fixed text is its own template; a phrase is read
// template by template, its counts in the locale's digits. Line breaks stay "\r\n".
QString CoreText(const std::string& source);
QString CoreText(const Phrase& phrase);
// A message's or a refusal's text, translated from its phrase when it has one.
QString CoreText(const Message& message);
QString CoreText(const Refusal& refusal);

}  // namespace quarvel
