#include "app/stepped_progress_bar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>
#include <algorithm>
#include <climits>

namespace quarvel {

namespace {
// Fine enough for any bar on a screen; the steps are few (at most 99 diced files).
constexpr int kUnitsPerStep = 1000;
}  // namespace

SteppedProgressBar::SteppedProgressBar(QWidget* parent) : QProgressBar(parent) {
    connect(this, &QProgressBar::valueChanged, this, [this] { clearWithinStep(); });
}

void SteppedProgressBar::showWithinStep(uint64_t done, uint64_t total) {
    if (value() >= maximum() || total == 0) return clearWithinStep();
    // Short of the whole step: the step itself is shown when the job takes it.
    const double part = std::min(static_cast<double>(done) / static_cast<double>(total),
                                 1.0 - 1.0 / kUnitsPerStep);
    if (static_cast<int>(part * unitsPerStep()) == static_cast<int>(withinStep_ * unitsPerStep())) return;
    withinStep_ = part;
    update();
}

double SteppedProgressBar::shownSteps() const { return value() - minimum() + withinStep_; }

int SteppedProgressBar::unitsPerStep() const {
    const int64_t steps = std::max<int64_t>(1, int64_t{maximum()} - minimum());
    return static_cast<int>(std::clamp<int64_t>(INT_MAX / steps, 1, kUnitsPerStep));
}

void SteppedProgressBar::clearWithinStep() {
    if (withinStep_ == 0.0) return;
    withinStep_ = 0.0;
    update();
}

// The plain bar's picture, on a range of many units a step.
void SteppedProgressBar::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionProgressBar option;
    initStyleOption(&option);
    if (withinStep_ > 0.0 && maximum() > minimum()) {
        const int units = unitsPerStep();
        option.minimum = 0;
        option.maximum = (maximum() - minimum()) * units;
        option.progress = (value() - minimum()) * units + static_cast<int>(withinStep_ * units);
    }
    painter.drawControl(QStyle::CE_ProgressBar, option);
}

}  // namespace quarvel
