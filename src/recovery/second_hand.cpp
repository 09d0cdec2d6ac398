/*
 * Hands one piece of work at a time to a single long-lived thread. start() stores the work and
 * sets busy_, run() takes it, and clearing busy_ releases wait(). One mutex guards the work, the
 * flags and the failure.
 */
#include "recovery/second_hand.h"

#include <utility>

namespace quarvel::recovery {

// thread_ is declared last, so the mutex and flags that run() uses exist before it starts.
SecondHand::SecondHand() : thread_([this] { run(); }) {}

SecondHand::~SecondHand() {
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !busy_; });
        ending_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void SecondHand::start(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_ = std::move(work);
        busy_ = true;
    }
    changed_.notify_all();
}

void SecondHand::wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return !busy_; });
    // Emptied as it is thrown, so a later wait() does not throw it again.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void SecondHand::run() {
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return busy_ || ending_; });
            if (!busy_) return;
            work = std::move(work_);
        }
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            failure_ = failure;
            busy_ = false;
        }
        changed_.notify_all();
    }
}

void OnBothHands(SecondHand& hand, const std::function<void()>& first, std::function<void()> second) {
    hand.start(std::move(second));
    std::exception_ptr failure;
    // A failure here is held back because second may still be using the caller's locals; if both
    // throw, second's is the one that leaves.
    try {
        first();
    } catch (...) {
        failure = std::current_exception();
    }
    hand.wait();  // the second half is done, or its failure thrown, before this half's failure goes on
    if (failure) std::rethrow_exception(failure);
}

}  // namespace quarvel::recovery
