#pragma once
#include <QProgressBar>
#include <cstdint>

namespace quarvel {

// A progress bar whose value counts a job's steps (one per diced file) and which also shows how
// far the step under way has come. The value, the range and the steps are those of a plain bar;
// the part of a step is painted only, and goes as soon as the value changes (or is cleared, as
// when the range changes), so it never shows a step as taken before it is.
class SteppedProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit SteppedProgressBar(QWidget* parent = nullptr);

    // The step under way has done of total bytes behind it.
    void showWithinStep(uint64_t done, uint64_t total);
    // Paints the value's steps alone, as a plain bar would.
    void clearWithinStep();
    // Where the bar is painted, in steps from its minimum: the value's steps and the part of the next.
    double shownSteps() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int unitsPerStep() const;

    double withinStep_ = 0.0;  // 0 <= part < 1 of the step after the value
};

}  // namespace quarvel
