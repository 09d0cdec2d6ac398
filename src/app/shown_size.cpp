#include "app/shown_size.h"

namespace quarvel {

QString BytesShown(int64_t bytes) { return QString::number(bytes); }

QString NumberShown(int64_t number) { return QString::number(number); }

}  // namespace quarvel
