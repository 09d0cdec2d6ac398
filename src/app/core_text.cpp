/*
 * Turns core texts into window strings. Messages and refusals prefer their phrase, which Spoken
 * reads through WindowReader; that sends each template back to the plain string overload, where
 * the catalogue lookup happens.
 */
#include "app/core_text.h"

#include <QCoreApplication>

#include "app/shown_size.h"

namespace quarvel {

namespace {

class WindowReader : public PhraseReader {
public:
    std::string text(const std::string& source) const override { return CoreText(source).toStdString(); }
    std::string count(int64_t number) const override { return NumberShown(number).toStdString(); }
};

}  // namespace

QString CoreText(const std::string& source) {
    if (source.empty()) return {};
    return QCoreApplication::translate(kCoreTextContext, source.c_str());
}

QString CoreText(const Phrase& phrase) { return QString::fromStdString(Spoken(phrase, WindowReader())); }

QString CoreText(const Message& message) {
    // An empty phrase means only the plain text is there to translate.
    return message.said.empty() ? CoreText(message.text) : CoreText(message.said);
}

QString CoreText(const Refusal& refusal) {
    return refusal.said.empty() ? CoreText(refusal.text) : CoreText(refusal.said);
}

}  // namespace quarvel
