// A terminal without a screen, for tests: keys come from a script, bells and
// presents are counted, and the cells are read straight from VideoMemory.
// When the script runs out, ReadKey throws ScriptExhausted, which returns
// control to the test.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal.h"

namespace clinavex::platform {

struct ScriptExhausted {};

struct Tone {
  unsigned hertz;
  unsigned milliseconds;
};

class HeadlessTerminal : public Terminal {
 public:
  explicit HeadlessTerminal(bool monochrome = false) : monochrome_(monochrome) {}

  void Start() override {}
  void Stop() override {}
  void Present(const std::uint8_t* cells, CursorState cursor) override;
  void Invalidate() override { ++invalidations_; }
  BiosKey ReadKey() override;
  bool KeyWaiting() override { return !script_.empty(); }
  // Time passes at once: true when the script holds a key; when it has
  // run out, throws ScriptExhausted as ReadKey does, since nothing could
  // ever arrive.
  bool WaitForKey(unsigned milliseconds) override;
  void Tone(unsigned hertz, unsigned milliseconds) override;
  bool Monochrome() const override { return monochrome_; }
  void WriteRaw(std::string_view bytes) override { raw_output_.append(bytes); }
  int Descriptor() const override { return -1; }
  // Records the queries and answers with the replies set, all at once.
  std::string Query(std::string_view queries, bool (*)(std::string_view), int) override {
    queries_.append(queries);
    ++invalidations_;
    return replies_;
  }

  // --- the test's side
  void SetMonochrome(bool monochrome) { monochrome_ = monochrome; }
  void Push(BiosKey key) { script_.push_back(key); }
  void PushText(std::string_view text);  // plain characters
  std::size_t KeysLeft() const { return script_.size(); }
  void ClearScript() { script_.clear(); }

  int presents() const { return presents_; }
  int invalidations() const { return invalidations_; }
  int keys_read() const { return keys_read_; }
  const std::vector<struct Tone>& tones() const { return tones_; }
  void ClearTones() { tones_.clear(); }
  const CursorState& last_cursor() const { return last_cursor_; }
  const std::string& raw_output() const { return raw_output_; }
  // What Query answers, and every query sent so far.
  void SetReplies(std::string replies) { replies_ = std::move(replies); }
  const std::string& queries() const { return queries_; }
  // The cells as last presented.
  const std::vector<std::uint8_t>& presented() const { return presented_; }

 private:
  bool monochrome_;
  std::deque<BiosKey> script_;
  int presents_ = 0;
  int invalidations_ = 0;
  int keys_read_ = 0;
  std::vector<struct Tone> tones_;
  CursorState last_cursor_{};
  std::string raw_output_;
  std::string replies_;
  std::string queries_;
  std::vector<std::uint8_t> presented_;
};

}  // namespace clinavex::platform
