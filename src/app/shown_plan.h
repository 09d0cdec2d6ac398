#pragma once
#include <QPalette>
#include <QString>
#include <utility>
#include <vector>

class QObject;
class QWidget;

namespace quarvel {

class TFrmMain;

// What the panel and the job commands show, taken before a plan is made and put back when the
// plan does not come about: a set whose check fails or is cancelled after the panel showed it
// at work leaves the window as it was, its commands referring to the plan still on show.
class ShownPlan {
public:
    explicit ShownPlan(TFrmMain& window);
    ~ShownPlan();  // puts it back, unless kept
    void keep() { kept_ = true; }
    ShownPlan(const ShownPlan&) = delete;
    ShownPlan& operator=(const ShownPlan&) = delete;

private:
    struct Control {
        QWidget* widget;
        bool visible;
        QString text;  // of a label
        QString toolTip;
        bool ownPalette;
        QPalette palette;
    };
    void putBack();

    TFrmMain& window_;
    bool panelShown_;
    std::vector<Control> controls_;
    std::vector<std::pair<QObject*, bool>> commands_;
    int progressMaximum_;
    bool kept_ = false;
};

}  // namespace quarvel
