#include "app/caption_width.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QSpacerItem>

namespace quarvel {

namespace {

// A title bar's icon, its three buttons and the padding between them, as common desktops draw
// them; generous, since a cut caption is worse than a wider box.
constexpr int kTitleBarFurniture = 136;

}  // namespace

int CaptionWidth(const QString& caption) {
    QFont title = QApplication::font();
    title.setBold(true);
    return QFontMetrics(title).horizontalAdvance(caption) + kTitleBarFurniture;
}

// The message box fixes its own size when shown, from its layout's minimum width; a spacer
// across the layout's last row raises that minimum.
void FitCaption(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const int margins = grid->contentsMargins().left() + grid->contentsMargins().right();
    grid->addItem(new QSpacerItem(CaptionWidth(box.windowTitle()) - margins, 0, QSizePolicy::Fixed,
                                  QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// The input box builds its layout late and sizes itself to it; asking for a button's text builds
// it now, and a spacer raises the layout's minimum width.
void FitCaption(QInputDialog& box) {
    (void)box.okButtonText();
    QLayout* layout = box.layout();
    auto* column = qobject_cast<QBoxLayout*>(layout);
    if (!column) return;
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    column->addSpacerItem(
        new QSpacerItem(CaptionWidth(box.windowTitle()) - margins, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

}  // namespace quarvel
