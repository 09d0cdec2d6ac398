#pragma once
#include <QDialog>
#include <QPixmap>

class QEvent;
class QFrame;
class QLabel;
class QPaintEvent;
class QPushButton;
class QScrollArea;
class QShowEvent;

namespace quarvel {

// The maker's texts the About box shows and the addresses it opens.
extern const char* const kMakerAddress;   // name and postal address, three lines
extern const char* const kMakerHost;      // the web address as shown
extern const char* const kMakerWebUrl;    // the web address as opened
extern const char* const kMakerEmail;
extern const char* const kCopyrightLine;

// FrmAbout: the program's name, version, logo and maker over a tiled background. Made once
// after the application title is set; a click on the web or e-mail address hands it to the
// desktop (QDesktopServices), which opens the browser or mail program. On a screen too short
// for it (a small one at a large scale), the box is as tall as the screen allows: what lies above
// OK scrolls, and OK stays at the bottom.
class TFrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TFrmAbout(QWidget* parent = nullptr);

    QLabel* ImgBackground = nullptr;
    QFrame* Panel1 = nullptr;
    QLabel* LblAppName = nullptr;
    QLabel* LblVersion = nullptr;
    QLabel* LblCopyright = nullptr;
    QFrame* Panel3 = nullptr;
    QLabel* ImgLogo = nullptr;
    QFrame* Panel4 = nullptr;
    QLabel* LblAddress = nullptr;
    QLabel* LblEmail = nullptr;
    QLabel* LblUrl = nullptr;
    QPushButton* BtnOK = nullptr;

public slots:
    void LblUrlClick();
    void LblEmailClick();
    void BtnOKClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void FormCreate();
    void FormPaint();
    void FitScreen();
    int FrameHeight() const;

    QWidget* Sheet = nullptr;            // everything above OK, at its designed place
    QScrollArea* SheetView = nullptr;    // shows Sheet, scrolled when the box is shortened

    QPixmap background_;  // the tile, copied once from ImgBackground
};

}  // namespace quarvel
