#include "app/toolbar_button.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <algorithm>

namespace quarvel {

// The picture or the trimmed caption, whichever is wider, with the few pixels the style keeps
// clear on either side of a flat button's label.
QSize ToolbarButton::sizeHint() const {
    QSize hint = QToolButton::sizeHint();
    const int caption = fontMetrics().horizontalAdvance(text().trimmed());
    hint.setWidth(std::max(iconSize().width(), caption) + 2 * kLabelMargin);
    return hint;
}

void ToolbarButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text = option.text.trimmed();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}

}  // namespace quarvel
