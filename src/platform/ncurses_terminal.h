// The real terminal, on ncursesw: presents the cell image with only the
// changed cells sent, reads the keyboard byte by byte through KeyDecoder,
// and restores the terminal on every way out.
#pragma once

#include <termios.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/key_decoder.h"
#include "platform/terminal.h"

namespace clinavex::platform {

class NcursesTerminal : public Terminal {
 public:
  // `force_mono`: --mono. NO_COLOR in the environment and terminals without
  // colours give monochrome as well.
  explicit NcursesTerminal(bool force_mono);
  ~NcursesTerminal() override;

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
  void SetUpColours();
  // Reads what the keyboard has sent, waiting at most `timeout_ms` (-1:
  // until something happens). Handles signals on the way.
  void Pump(int timeout_ms);
  void HandleSignals();
  void CheckSize();
  void Draw();
  void DrawSizeNotice();
  int AttributesFor(std::uint8_t attribute, short* pair) const;

  bool force_mono_;
  bool monochrome_ = false;
  bool started_ = false;
  bool invalid_ = true;
  bool too_small_ = false;
  bool colours16_ = false;
  int input_fd_ = 0;
  int output_fd_ = 1;
  int rows_ = 0;
  int columns_ = 0;
  termios saved_{};
  KeyDecoder decoder_;
  std::deque<BiosKey> keys_;
  std::vector<std::uint8_t> cells_;   // the image last given to Present
  std::vector<std::uint8_t> shown_;   // the image on the terminal
  CursorState cursor_{};
};

}  // namespace clinavex::platform
