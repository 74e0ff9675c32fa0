// The real terminal: presents the cell image through a ScreenWriter, with
// only the changed cells sent and each update in one write; reads the
// keyboard byte by byte through KeyDecoder; and restores the terminal on
// every way out. The terminal database gives the capabilities only.
#pragma once

#include <termios.h>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/screen_writer.h"
#include "platform/terminal.h"
#include "platform/terminal_type.h"

namespace clinavex::platform {

class DirectTerminal : public Terminal {
 public:
  // `force_mono`: --mono, --color=never or NO_COLOR. Terminals without
  // colours give monochrome as well. The keyboard is read from `input_fd`,
  // the screen written to `output_fd`.
  explicit DirectTerminal(bool force_mono, int input_fd = 0, int output_fd = 1);
  ~DirectTerminal() override;

  void Start() override;
  void Stop() override;
  void Present(const std::uint8_t* cells, CursorState cursor) override;
  void Invalidate() override { invalid_ = true; }
  BiosKey ReadKey() override;
  bool KeyWaiting() override;
  bool WaitForKey(unsigned milliseconds) override;
  void Tone(unsigned hertz, unsigned milliseconds) override;
  bool Monochrome() const override { return monochrome_; }
  void WriteRaw(std::string_view bytes) override;
  int Descriptor() const override { return output_fd_; }
  std::string Query(std::string_view queries, bool (*complete)(std::string_view), int timeout_ms) override;

 private:
  // Every byte to the terminal goes through here: one write(2) call
  // unless the terminal takes less at a time.
  void Send(std::string_view bytes);
  // Reads what the keyboard has sent, waiting at most `timeout_ms` (-1:
  // until something happens). Handles signals on the way.
  void Pump(int timeout_ms);
  void HandleSignals();
  void CheckSize();
  void Draw();
  void DrawSizeNotice();

  bool force_mono_;
  bool monochrome_ = false;
  bool started_ = false;
  bool invalid_ = true;
  bool too_small_ = false;
  int input_fd_;
  int output_fd_;
  int rows_ = 0;
  int columns_ = 0;
  termios saved_{};
  termios raw_{};
  KeyDecoder decoder_;
  std::deque<BiosKey> keys_;
  TerminalCapabilities caps_;
  std::optional<ScreenWriter> writer_;  // made at Start, when the display kind is known
  std::vector<std::uint8_t> cells_;   // the image last given to Present
  CursorState cursor_{};
  std::string out_;                   // the bytes of one update
};

}  // namespace clinavex::platform
