#pragma once
#include <QToolButton>

namespace quarvel {

// A toolbar button of the designed 53 pixels. Its caption may carry spaces on either side (the
// old way of padding a button to that width); they are not drawn and take no room, so that the
// caption's letters show whole within the 53 pixels.
class ToolbarButton : public QToolButton {
public:
    using QToolButton::QToolButton;

    static constexpr int kWidth = 53;
    static constexpr int kLabelMargin = 3;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quarvel
