// The board the picture threads share: which job starts next, what is made and waits to be
// taken, and how much that weighs.
#include "platform/sdl/picture_jobs.hpp"

#include <SDL.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace taveru {

namespace {

class Board {
 public:
  explicit Board(const PictureJobs& jobs) : jobs_(jobs) {}

  // A helper thread's life: start jobs while there are any, as the limit allows.
  void help() {
    std::unique_lock lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return next_ >= jobs_.count || may_start(); });
      if (next_ >= jobs_.count) return;
      run_next(lock);
    }
  }

  // The calling thread's part: it takes what is ready first, so that memory goes back
  // before more is made, then starts jobs itself, and waits only when it can do neither.
  void lead() {
    std::unique_lock lock(mutex_);
    while (jobs_.take ? taken_ < jobs_.count : next_ < jobs_.count) {
      if (jobs_.take && !ready_.empty()) {
        take_oldest(lock);
      } else if (may_start()) {
        run_next(lock);
      } else {
        changed_.wait(lock);
      }
    }
  }

 private:
  bool may_start() const {
    if (next_ >= jobs_.count) return false;
    // Nothing is held back when no one takes the results: they all stay until the end.
    return !jobs_.take || in_hand_ == 0 || in_hand_ + jobs_.weight(next_) <= jobs_.max_waiting;
  }

  // Runs the next job without the lock; its weight counts from its start, since that is
  // when its picture takes memory.
  void run_next(std::unique_lock<std::mutex>& lock) {
    const std::size_t job = next_++;
    in_hand_ += jobs_.weight(job);
    lock.unlock();
    jobs_.make(job);
    lock.lock();
    ready_.push_back(job);
    changed_.notify_all();
  }

  void take_oldest(std::unique_lock<std::mutex>& lock) {
    const std::size_t job = ready_.front();
    ready_.pop_front();
    lock.unlock();
    jobs_.take(job);
    lock.lock();
    in_hand_ -= jobs_.weight(job);
    ++taken_;
    changed_.notify_all();  // room for a waiting helper
  }

  const PictureJobs& jobs_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t next_ = 0;
  std::size_t taken_ = 0;
  std::size_t in_hand_ = 0;  // the weight of jobs started and not yet taken
  std::deque<std::size_t> ready_;
};

// The body of an SDL thread that helps on a board. Threads are SDL's own, which free what
// SDL keeps per thread (its error text) when they end.
int help_on(void* board) {
  static_cast<Board*>(board)->help();
  return 0;
}

}  // namespace

void run_picture_jobs(const PictureJobs& jobs, unsigned threads) {
  if (jobs.count == 0) return;
  Board board(jobs);
  std::vector<SDL_Thread*> helpers;
  for (unsigned t = 1; t < threads && t < jobs.count; ++t) {
    if (SDL_Thread* helper = SDL_CreateThread(help_on, "rasterise", &board)) helpers.push_back(helper);
  }
  board.lead();  // with no helper at all, this thread makes every picture
  for (SDL_Thread* helper : helpers) SDL_WaitThread(helper, nullptr);
}

}  // namespace taveru
