#pragma once
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace quarvel::recovery {

// A second thread for the other half of each small piece of work, started once: a thread
// started for every piece would wait to be scheduled each time, which on a busy machine costs
// more than the piece.
class SecondHand {
public:
    SecondHand();
    ~SecondHand();  // waits for the work in hand, then ends the thread
    SecondHand(const SecondHand&) = delete;
    SecondHand& operator=(const SecondHand&) = delete;

    // Runs work on the thread; the work given before must have been waited for.
    void start(std::function<void()> work);
    // Until the work is done; rethrows what it threw.
    void wait();

private:
    void run();
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> work_;
    bool busy_ = false;
    bool ending_ = false;
    std::exception_ptr failure_;
    std::thread thread_;
};

// Runs first here and second on the second hand at the same time; rethrows what either threw.
void OnBothHands(SecondHand& hand, const std::function<void()>& first, std::function<void()> second);

}  // namespace quarvel::recovery
