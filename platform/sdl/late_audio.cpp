// Sound opened on a thread of its own once the first frame is shown.
#include "platform/sdl/late_audio.hpp"

#include <ostream>

namespace taveru {

namespace {

// Sounds are short: of calls made while the device opens, only the last few matter.
constexpr std::size_t max_waiting_calls = 16;

}  // namespace

LateAudio::~LateAudio() {
  if (worker_) SDL_WaitThread(worker_, nullptr);
  // device_ (or an untaken result_) closes itself here, after its thread has ended.
}

void LateAudio::start() {
  if (worker_ || opened_) return;
  worker_ = SDL_CreateThread(
      [](void* self) {
        auto& audio = *static_cast<LateAudio*>(self);
        audio.result_ = audio.open_(audio.why_);
        audio.opened_.store(true, std::memory_order_release);
        return 0;
      },
      "audio-open", this);
  if (!worker_) {  // no thread to spare: open it here, late all the same
    result_ = open_(why_);
    opened_.store(true, std::memory_order_release);
  }
}

void LateAudio::poll(std::ostream& err) {
  if (!taken_ && opened_.load(std::memory_order_acquire)) take_result(err);
}

void LateAudio::finish(std::ostream& err) {
  if (taken_ || (!worker_ && !opened_)) return;
  if (worker_) {
    SDL_WaitThread(worker_, nullptr);
    worker_ = nullptr;
  }
  take_result(err);
}

void LateAudio::take_result(std::ostream& err) {
  taken_ = true;
  device_ = std::move(result_);
  if (!device_) {
    err << why_ << '\n';
    waiting_.clear();
    return;
  }
  for (const Call& call : waiting_) {
    switch (call.kind) {
      case Call::Kind::play:
        device_->play(call.sound);
        break;
      case Call::Kind::stop:
        device_->stop(call.sound);
        break;
      case Call::Kind::stop_all:
        device_->stop_all();
        break;
    }
  }
  waiting_.clear();
}

void LateAudio::play(std::string_view sound) {
  if (device_) return device_->play(sound);
  if (taken_) return;
  if (waiting_.size() == max_waiting_calls) waiting_.erase(waiting_.begin());
  waiting_.push_back({Call::Kind::play, std::string(sound)});
}

void LateAudio::stop(std::string_view sound) {
  if (device_) return device_->stop(sound);
  if (taken_) return;
  if (waiting_.size() == max_waiting_calls) waiting_.erase(waiting_.begin());
  waiting_.push_back({Call::Kind::stop, std::string(sound)});
}

void LateAudio::stop_all() {
  if (device_) return device_->stop_all();
  waiting_.clear();  // nothing before it can still be heard
}

}  // namespace taveru
