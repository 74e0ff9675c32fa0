#include "print/print_item.h"

#include <cctype>

#include "platform/graphics/image_encoders.h"
#include "platform/graphics/indexed_image.h"
#include "print/pdf_document.h"

namespace clinavex {

std::string TextOfLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

std::vector<std::string_view> ItemLines(const PrintItem& item) {
  std::vector<std::string_view> lines;
  std::string_view text = item.text;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

std::string PrinterDocument(const PrintItem& item) {
  std::string document;
  for (std::string_view line : ItemLines(item)) {
    document += line;
    document += "\r\n";
  }
  return document;
}

std::string ItemPdf(const PrintItem& item, const platform::PaperSize& paper) {
  std::optional<PdfPicture> picture;
  if (item.chart) {
    platform::GraphicsScreen screen;
    item.chart(screen);
    picture = PdfPicture{platform::ShownImage(screen), item.chart_caption};
  }
  return PdfDocument(item.text, paper, item.title, picture);
}

std::string SaveItemPdf(const PrintItem& item, const std::string& path) {
  std::string error;
  if (!platform::ReplaceFile(path, ItemPdf(item, platform::LocalePaper()), error, item.holds_patient)) {
    return error;
  }
  return "";
}

std::string SaveItemText(const PrintItem& item, const std::string& path) {
  std::string error;
  if (!platform::ReplaceFile(path, item.text, error, item.holds_patient)) return error;
  return "";
}

std::string ItemFileStem(const PrintItem& item) {
  std::string stem;
  for (char c : item.title) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u)) {
      stem += static_cast<char>(std::tolower(u));
    } else if (!stem.empty() && stem.back() != '-') {
      stem += '-';
    }
  }
  while (!stem.empty() && stem.back() == '-') stem.pop_back();
  return stem.empty() ? "printout" : stem;
}

}  // namespace clinavex
