/*
 * Stores the chosen size in the user settings, checking it with IsWindowDiceSize both when writing
 * and when reading.
 */
#include "app/kept_dice_size.h"

#include "app/user_settings.h"
#include "format/job_state.h"
#include "jobs/dice_sizes.h"

namespace quarvel {

namespace {

constexpr const char* kDiceSizeKey = "dice/size";

}  // namespace

int64_t KeptDiceSize() {
    bool number = false;
    const qint64 kept = UserSettings().value(kDiceSizeKey).toLongLong(&number);
    // A missing or non-numeric value leaves number false and gives the default.
    return number && IsWindowDiceSize(kept) ? kept : kDefaultDiceSize;
}

void KeepDiceSize(int64_t size) {
    if (!IsWindowDiceSize(size)) return;
    QSettings settings = UserSettings();
    settings.setValue(kDiceSizeKey, QVariant::fromValue<qint64>(size));
    settings.sync();
}

}  // namespace quarvel
