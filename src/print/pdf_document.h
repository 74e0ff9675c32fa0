// A printed item as a PDF file: fixed-pitch pages of 80 columns, as the
// printer would set them, with a chart as a picture on a page of its own.
// Written here rather than through a PDF library: the pages hold nothing
// but lines of a fixed-pitch font and at most one 16-colour picture, and
// the few hundred lines below cost the static release binary 65 KB where
// the smallest library would add several hundred (README, "PDF").
//
// The text is set in Courier, one of the fonts every PDF reader carries,
// so nothing is embedded. The PC's drawing characters (box lines, arrows,
// blocks, the comparison signs) are not in Courier: they are glyphs of a
// small font of lines drawn here (a PDF Type 3 font), each one cell wide,
// and carry their Unicode character so that the text copies and searches
// as it reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/graphics/indexed_image.h"
#include "platform/paper_size.h"

namespace clinavex {

// A picture for the PDF: the image and the line set above it.
struct PdfPicture {
  platform::IndexedImage image;
  std::string caption;
};

// Lines of a page: the paper's height less a half-inch margin above and
// below, at six lines to the inch.
int PdfLinesPerPage(const platform::PaperSize& paper);

// `text`: UTF-8 lines, each ended by '\n'; a line holding a form feed
// alone ends a page, and a page that runs past the paper's last line goes
// on to the next. `title` goes into the document's information (it names
// the item, never the patient). The picture, if any, is a last page.
std::string PdfDocument(std::string_view text, const platform::PaperSize& paper,
                        std::string_view title, const std::optional<PdfPicture>& picture = std::nullopt);

}  // namespace clinavex
