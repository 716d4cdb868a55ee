// Sound, links and progress storage in the browser: Web Audio, a new tab, local storage.
#pragma once

#include <string>

#include "engine/audio.hpp"
#include "engine/link_opener.hpp"
#include "engine/progress_storage.hpp"

namespace taveru::web {

// Web Audio; the page unlocks it on the first touch, as browsers require, and drops sounds
// asked for before that.
class WebAudio final : public Audio {
 public:
  void play(std::string_view sound) override;
  void stop(std::string_view sound) override;
  void stop_all() override;
};

// Opens store and web links in a new tab, never the game's own.
class WebLinkOpener final : public LinkOpener {
 public:
  bool open(std::string_view url) override;
};

// vn.ini's text under one key of the page's local storage.
class WebStorage final : public ProgressStorage {
 public:
  explicit WebStorage(std::string key) : key_(std::move(key)) {}
  std::string where() const override { return "localStorage " + key_; }
  void prepare(Violations&) override {}
  std::optional<std::string> load(Violations& problems) override;
  bool save(std::string_view text, Violations& problems) override;

 private:
  std::string key_;
};

}  // namespace taveru::web
