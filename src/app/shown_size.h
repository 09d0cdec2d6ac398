#pragma once
#include <QString>
#include <cstdint>

namespace quarvel {

// A size in bytes as the panel shows it: in the locale's digits and, beside them, in a unit a
// person reads ("4,294,967,295 bytes (4 GiB)"); under the C locale the bare digits alone, as the
// panel always showed them.
QString BytesShown(int64_t bytes);

// A count in the locale's digits; under the C locale the bare digits.
QString NumberShown(int64_t number);

}  // namespace quarvel
