#include "common/job_cancel.h"

#include <atomic>

namespace quarvel {

namespace {
// Lock-free, so a signal handler may store into it.
std::atomic<int> gCancelReason{0};
static_assert(std::atomic<int>::is_always_lock_free);
}  // namespace

void RequestJobCancel(int reason) { gCancelReason.store(reason == 0 ? -1 : reason, std::memory_order_relaxed); }

bool JobCancelRequested() { return gCancelReason.load(std::memory_order_relaxed) != 0; }

int JobCancelReason() {
    const int reason = gCancelReason.load(std::memory_order_relaxed);
    return reason < 0 ? 0 : reason;
}

void ClearJobCancel() { gCancelReason.store(0, std::memory_order_relaxed); }

}  // namespace quarvel
