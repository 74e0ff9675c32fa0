// A printed item as one text, the same for every way out: the preview
// shows its lines, the printer receives them with CR LF line ends, the
// text file holds them as they are and the PDF sets them on pages. A line
// holding a form feed alone ends a page.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics_screen.h"
#include "platform/paper_size.h"

namespace clinavex {

struct PrintItem {
  std::string title;  // the printer job's title, the preview's heading, the file's name
  std::string text;   // UTF-8 lines, each ended by '\n'
  // An item that names a patient (a certificate): its files are created
  // readable by their owner only.
  bool holds_patient = false;
  // C in the preview puts the text on the terminal's clipboard (OSC 52).
  bool copies = false;
  // A chart the PDF carries as a picture on a page of its own, with its
  // caption; none when empty.
  std::function<void(platform::GraphicsScreen&)> chart;
  std::string chart_caption;
};

// Lines joined into the item's text.
std::string TextOfLines(const std::vector<std::string>& lines);

// The item's lines, without their line ends.
std::vector<std::string_view> ItemLines(const PrintItem& item);

// What the printer receives: every line ended with CR LF.
std::string PrinterDocument(const PrintItem& item);

// The item as a PDF on `paper`.
std::string ItemPdf(const PrintItem& item, const platform::PaperSize& paper);

// The item written to `path` as a PDF (on the locale's paper) or as its
// text, through a temporary file renamed over it. Empty on success, else
// the reason.
std::string SaveItemPdf(const PrintItem& item, const std::string& path);
std::string SaveItemText(const PrintItem& item, const std::string& path);

// A file name for the item: its title in small letters, blanks and other
// marks as hyphens ("Off-work certificate" -> "off-work-certificate").
std::string ItemFileStem(const PrintItem& item);

}  // namespace clinavex
