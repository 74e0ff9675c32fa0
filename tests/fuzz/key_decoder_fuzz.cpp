// The key decoder on arbitrary bytes at arbitrary times. The input is a
// sequence of records: a time byte (bit 7: time passes with no bytes, a
// Tick; bits 0-6: milliseconds since the last record), a length byte (0 to
// 15) and that many bytes, fed at that moment.
//
// Besides the sanitizers' checks: no key comes from nothing (a character
// the PC set lacks may be typed as up to three keys, "(c)" or "3/4" for
// two bytes, so at most three keys for two bytes), a deadline is
// never in the past of the bytes it holds back, once the delay has passed
// nothing is left waiting, and bytes that arrive together decode the same
// however the reads cut them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/key_decoder.h"

using clinavex::platform::BiosKey;
using clinavex::platform::KeyDecoder;
using clinavex::platform::kEscDelayMs;

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoder timed;
  std::vector<BiosKey> keys;
  std::int64_t now = 0;
  std::string all;                  // every byte, for the cut-independence check
  std::vector<std::string> chunks;  // as the reads brought them
  std::size_t at = 0;
  while (at + 2 <= size) {
    const std::uint8_t time = data[at];
    const std::size_t length = data[at + 1] % 16;
    at += 2;
    now += time & 0x7F;
    if (time & 0x80) {
      timed.Tick(now, keys);
    } else {
      const std::size_t n = std::min(length, size - at);
      const std::string bytes(reinterpret_cast<const char*>(data + at), n);
      at += n;
      timed.Feed(bytes, now, keys);
      all += bytes;
      chunks.push_back(bytes);
    }
    const std::int64_t deadline = timed.Deadline();
    Require(deadline == -1 || deadline > now - kEscDelayMs);
    Require(2 * keys.size() <= 3 * all.size());
  }
  timed.Tick(now + 10 * kEscDelayMs, keys);
  Require(timed.Deadline() == -1);
  Require(2 * keys.size() <= 3 * all.size());

  // The same bytes at one moment, in one read and in the reads above.
  KeyDecoder whole, cut;
  std::vector<BiosKey> from_whole, from_cut;
  whole.Feed(all, 0, from_whole);
  whole.Tick(10 * kEscDelayMs, from_whole);
  for (const std::string& chunk : chunks) cut.Feed(chunk, 0, from_cut);
  cut.Tick(10 * kEscDelayMs, from_cut);
  Require(from_whole == from_cut);
  return 0;
}
