#pragma once
#include <QFontMetrics>
#include <QString>
#include <string>

#include "common/path_text.h"

namespace quarvel {

// The path as ShortenPath gives it for the panel (at most 50 characters), shortened further by
// the same rule until it fits `room` pixels in the font of metrics, so that a label never runs
// under the button beside it: the beginning of the folder, "...", the last separator and the name.
QString FitPath(const std::string& path, const QFontMetrics& metrics, int room, PathRules rules);

}  // namespace quarvel
