// Row 25 written cell by cell (WriteAt would scroll the screen at its last
// cell), in the menus' style: each key in the accent colour, what it does
// in the normal colour, a double bar between, the rest of the row in the
// page colour.
#include "entry/key_line.h"

#include <cstring>

#include "console/console.h"
#include "entry/reference_keys.h"

namespace clinavex {
namespace {

constexpr int kRow = 25;
std::string g_note;

std::uint8_t* RowCells() { return VideoMemory + (kRow - 1) * kRowBytes; }

std::uint8_t AttributeOf(ColourPair pair) { return AttributeFor(pair, MonochromeShown()); }

}  // namespace

void DrawKeyLine(std::span<const KeyLineHint> hints) {
  std::uint8_t* cells = RowCells();
  const std::uint8_t accent = AttributeOf(AccentColour);
  const std::uint8_t normal = AttributeOf(NormalColour);
  const std::uint8_t page = AttributeOf(PageColour);
  int column = 0;
  auto put = [&](std::string_view text, std::uint8_t attribute) {
    for (char c : text) {
      if (column >= 80) return;
      cells[column * 2] = static_cast<std::uint8_t>(c);
      cells[column * 2 + 1] = attribute;
      ++column;
    }
  };
  bool first = true;
  for (const KeyLineHint& hint : hints) {
    if (!first) put("\xBA", normal);
    first = false;
    put(" ", accent);
    put(hint.key, accent);
    put(std::string(hint.does.empty() ? "" : "-") + std::string(hint.does) + " ", normal);
  }
  while (column < 80) put(" ", page);
}

std::vector<KeyLineHint> OfferedKeys(std::span<const KeyLineHint> hints,
                                     std::string_view context) {
  std::vector<KeyLineHint> offered;
  for (const KeyLineHint& hint : hints) {
    const bool works = hint.key == "F1"   ? HelpShown("Info", context)
                       : hint.key == "F4" ? MoreInfoShown(context, 1)
                       : hint.key == "F5" ? BibliographyShown(context)
                                          : true;
    if (works) offered.push_back(hint);
  }
  return offered;
}

KeyLineScope::KeyLineScope(std::span<const KeyLineHint> hints, std::string_view note)
    : saved_note_(g_note) {
  std::memcpy(saved_.data(), RowCells(), saved_.size());
  g_note = note;
  DrawKeyLine(hints);
}

KeyLineScope::~KeyLineScope() {
  std::memcpy(RowCells(), saved_.data(), saved_.size());
  g_note = saved_note_;
}

std::string_view FieldNote() { return g_note; }

}  // namespace clinavex
