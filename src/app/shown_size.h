#pragma once
#include <QString>
#include <cstdint>

namespace quarvel {

// A size in bytes as the panel shows it.
QString BytesShown(int64_t bytes);

// A count as the window shows it.
QString NumberShown(int64_t number);

}  // namespace quarvel
