/*
 * Tries ShortenPath at 50 characters, then one fewer each time, keeping the first result that
 * fits.
 */
#include "app/fitted_path.h"

namespace quarvel {

namespace {

constexpr int kPanelPathLength = 50;
constexpr int kShortestPath = 4;  // "..." and one character

}  // namespace

QString FitPath(const std::string& path, const QFontMetrics& metrics, int room, PathRules rules) {
    QString shown;
    for (int length = kPanelPathLength; length >= kShortestPath; --length) {
        shown = QString::fromStdString(ShortenPath(path, length, rules));
        if (metrics.horizontalAdvance(shown) <= room) break;
    }
    // If even four characters are too wide, that last attempt is returned.
    return shown;
}

}  // namespace quarvel
