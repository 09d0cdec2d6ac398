#pragma once
#include <QString>
#include <QTranslator>

namespace quarvel {

// The language the window speaks while this lives: the program's translation and Qt's own
// (qtbase_LANG.qm, for the buttons of its dialogs), installed on the application, removed again
// at the end. English needs neither.
class ShownLanguage {
public:
    // The user's language: QUARVEL_LANGUAGE when set (en_XA, the pseudo-language, among them),
    // else the system's; the program's .qm beside the program or where it is installed.
    ShownLanguage();
    // A language by its name ("de", "pt_BR", "en_XA"), the program's .qm from folder.
    ShownLanguage(const QString& language, const QString& folder);
    ~ShownLanguage();
    ShownLanguage(const ShownLanguage&) = delete;
    ShownLanguage& operator=(const ShownLanguage&) = delete;

    // Whether the program's own translation was found.
    bool found() const { return found_; }

private:
    QTranslator program_;
    QTranslator qt_;
    bool found_ = false;
};

// Where the program's .qm files are: beside the program in the build tree, else as installed.
QString TranslationsFolder();

}  // namespace quarvel
