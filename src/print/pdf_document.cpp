// The PDF file, object by object (ISO 32000-1): the catalogue, the page
// tree, Courier in the WinAnsi encoding, the font of drawn characters with
// its ToUnicode map, and each page's content stream. Pages are 80 columns
// of 10-point Courier (6 points a character) on lines 12 points apart,
// centred across the paper, from a half-inch top margin.
//
// A chart comes in as its PNG's compressed rows: PDF's Flate filter with
// the PNG predictor reads them as they are, with the chart's 16 colours as
// an indexed colour space, so the picture is the PNG's pixels exactly.
#include "print/pdf_document.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "base/cp437.h"
#include "platform/graphics/image_encoders.h"
#include "platform/graphics/palette.h"

namespace clinavex {
namespace {

constexpr double kFontSize = 10;
constexpr double kAdvance = 6;   // Courier: 600 units of 1000 at 10 points
constexpr double kLeading = 12;  // six lines to the inch
constexpr double kMargin = 36;   // half an inch above and below
constexpr int kColumns = 80;

// --- the drawn characters

// A box-drawing character by the weight of its four arms: 0 none, 1 a
// single line, 2 a double line.
struct BoxArms {
  char32_t code;
  std::uint8_t up, down, left, right;
};

constexpr BoxArms kBoxes[] = {
    {U'\u2500', 0, 0, 1, 1}, {U'\u2502', 1, 1, 0, 0}, {U'\u250C', 0, 1, 0, 1}, {U'\u2510', 0, 1, 1, 0},
    {U'\u2514', 1, 0, 0, 1}, {U'\u2518', 1, 0, 1, 0}, {U'\u251C', 1, 1, 0, 1}, {U'\u2524', 1, 1, 1, 0},
    {U'\u252C', 0, 1, 1, 1}, {U'\u2534', 1, 0, 1, 1}, {U'\u253C', 1, 1, 1, 1}, {U'\u2550', 0, 0, 2, 2},
    {U'\u2551', 2, 2, 0, 0}, {U'\u2552', 0, 1, 0, 2}, {U'\u2553', 0, 2, 0, 1}, {U'\u2554', 0, 2, 0, 2},
    {U'\u2555', 0, 1, 2, 0}, {U'\u2556', 0, 2, 1, 0}, {U'\u2557', 0, 2, 2, 0}, {U'\u2558', 1, 0, 0, 2},
    {U'\u2559', 2, 0, 0, 1}, {U'\u255A', 2, 0, 0, 2}, {U'\u255B', 1, 0, 2, 0}, {U'\u255C', 2, 0, 1, 0},
    {U'\u255D', 2, 0, 2, 0}, {U'\u255E', 1, 1, 0, 2}, {U'\u255F', 2, 2, 0, 1}, {U'\u2560', 2, 2, 0, 2},
    {U'\u2561', 1, 1, 2, 0}, {U'\u2562', 2, 2, 1, 0}, {U'\u2563', 2, 2, 2, 0}, {U'\u2564', 0, 1, 2, 2},
    {U'\u2565', 0, 2, 1, 1}, {U'\u2566', 0, 2, 2, 2}, {U'\u2567', 1, 0, 2, 2}, {U'\u2568', 2, 0, 1, 1},
    {U'\u2569', 2, 0, 2, 2}, {U'\u256A', 1, 1, 2, 2}, {U'\u256B', 2, 2, 1, 1}, {U'\u256C', 2, 2, 2, 2},
};

// The other drawn characters, as paths in the glyph's units: a cell 600
// wide from y -300 to 900 (one line of 12 points at 10), so that lines of
// neighbouring cells and rows meet.
struct DrawnGlyph {
  char32_t code;
  std::string_view path;
};

constexpr DrawnGlyph kOtherGlyphs[] = {
    {U'\u2191', "300 -150 m 300 600 l S 300 800 m 150 550 l 450 550 l f"},    // up arrow
    {U'\u2193', "300 750 m 300 0 l S 300 -200 m 150 50 l 450 50 l f"},        // down arrow
    {U'\u2192', "0 300 m 400 300 l S 600 300 m 380 420 l 380 180 l f"},       // right arrow
    {U'\u2190', "600 300 m 200 300 l S 0 300 m 220 420 l 220 180 l f"},       // left arrow
    {U'\u2195', "300 0 m 300 600 l S 300 800 m 150 550 l 450 550 l f 300 -200 m 150 50 l 450 50 l f"},
    {U'\u2194', "200 300 m 400 300 l S 0 300 m 220 420 l 220 180 l f 600 300 m 380 420 l 380 180 l f"},
    {U'\u25BA', "80 20 m 560 300 l 80 580 l f"},                               // triangles
    {U'\u25C4', "520 20 m 40 300 l 520 580 l f"},
    {U'\u25B2', "40 40 m 560 40 l 300 620 l f"},
    {U'\u25BC', "40 620 m 560 620 l 300 40 l f"},
    {U'\u2588', "0 -300 600 1200 re f"},                                       // blocks
    {U'\u2580', "0 300 600 600 re f"},
    {U'\u2584', "0 -300 600 600 re f"},
    {U'\u258C', "0 -300 300 1200 re f"},
    {U'\u2590', "300 -300 300 1200 re f"},
    {U'\u25A0', "120 80 360 360 re f"},
    {U'\u2264', "500 650 m 100 450 l 500 250 l S 100 100 m 500 100 l S"},     // less or equal
    {U'\u2265', "100 650 m 500 450 l 100 250 l S 100 100 m 500 100 l S"},     // greater or equal
    {U'\u2248', "80 380 m 200 460 300 300 520 420 c S 80 180 m 200 260 300 100 520 220 c S"},
    {U'\u221A', "40 300 m 160 360 l 280 -100 l 420 800 l 600 800 l S"},       // square root
};

constexpr double kDoubleGap = 100;  // half the distance between a double line's strokes
constexpr int kCellCentreX = 300;
constexpr int kCellCentreY = 300;

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string s = text;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

// The strokes of a box-drawing character. Each arm runs from near the
// centre to the cell's edge; where it starts is chosen so that a double
// line's strokes meet their neighbours at a corner (outer stroke to outer
// stroke) and stop at a crossing line, and a single arm reaches the far
// stroke of a double line it only touches.
std::string BoxPath(const BoxArms& box) {
  // Arms by direction: 0 up, 1 down, 2 left, 3 right; each direction's
  // unit vector and its two perpendicular directions.
  const std::array<int, 4> weight = {box.up, box.down, box.left, box.right};
  constexpr std::array<std::array<int, 2>, 4> kVector = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{2, 3}, {2, 3}, {1, 0}, {1, 0}}};
  const auto offset = [](int w) { return w == 2 ? kDoubleGap : 0.0; };
  const auto edge = [](int direction) { return direction == 0 ? 600.0 : direction == 1 ? 600.0 : 300.0; };
  std::string path;
  for (int a = 0; a < 4; ++a) {
    const int w = weight[static_cast<std::size_t>(a)];
    if (w == 0) continue;
    const auto& v = kVector[static_cast<std::size_t>(a)];
    const auto& sides = kSides[static_cast<std::size_t>(a)];
    const int w_first = weight[static_cast<std::size_t>(sides[0])];
    const int w_second = weight[static_cast<std::size_t>(sides[1])];
    // (start along the arm, offset across it toward a side) for each stroke.
    std::vector<std::pair<double, double>> strokes;
    if (w == 1) {
      const int widest = std::max(w_first, w_second);
      const bool through = w_first != 0 && w_second != 0;
      strokes.push_back({through ? offset(widest) : -offset(widest), 0});
    } else {
      for (int s = 0; s < 2; ++s) {
        const int same = s == 0 ? w_first : w_second;
        const int opposite = s == 0 ? w_second : w_first;
        const double start = same != 0 ? offset(same) : -offset(opposite);
        strokes.push_back({start, s == 0 ? kDoubleGap : -kDoubleGap});
      }
    }
    const double length = edge(a);
    for (const auto& [start, across] : strokes) {
      // `across` is toward sides[0] when positive.
      const auto& side = kVector[static_cast<std::size_t>(sides[0])];
      const double x0 = kCellCentreX + v[0] * start + side[0] * across;
      const double y0 = kCellCentreY + v[1] * start + side[1] * across;
      const double x1 = kCellCentreX + v[0] * length + side[0] * across;
      const double y1 = kCellCentreY + v[1] * length + side[1] * across;
      path += Number(x0) + " " + Number(y0) + " m " + Number(x1) + " " + Number(y1) + " l S ";
    }
  }
  return path;
}

// Every drawn character: its code point and its glyph's path. Codes 1, 2,
// ... of the drawn font, in this order.
struct Drawn {
  char32_t code;
  std::string path;
};

const std::vector<Drawn>& DrawnCharacters() {
  static const std::vector<Drawn> drawn = [] {
    std::vector<Drawn> all;
    for (const BoxArms& box : kBoxes) all.push_back({box.code, BoxPath(box)});
    for (const DrawnGlyph& glyph : kOtherGlyphs) all.push_back({glyph.code, std::string(glyph.path)});
    return all;
  }();
  return drawn;
}

// The drawn characters a document uses, numbered from 1 in the order they
// first appear: the drawn font holds those alone.
class DrawnUse {
 public:
  // The drawn font's code for `code`, or 0 when it is not a drawn one.
  std::uint8_t Code(char32_t code) {
    const std::vector<Drawn>& drawn = DrawnCharacters();
    for (std::size_t i = 0; i < used_.size(); ++i) {
      if (drawn[used_[i]].code == code) return static_cast<std::uint8_t>(i + 1);
    }
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i].code != code) continue;
      used_.push_back(i);
      return static_cast<std::uint8_t>(used_.size());
    }
    return 0;
  }
  const std::vector<std::size_t>& used() const { return used_; }

 private:
  std::vector<std::size_t> used_;
};

// --- Courier's characters

// The WinAnsi byte of `code`, or 0 when Courier has no such character.
std::uint8_t WinAnsi(char32_t code) {
  if (code >= 0x20 && code < 0x7F) return static_cast<std::uint8_t>(code);
  if (code >= 0xA0 && code <= 0xFF) return static_cast<std::uint8_t>(code);
  struct Pair {
    char32_t code;
    std::uint8_t byte;
  };
  static constexpr Pair kHigh[] = {
      {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85},
      {0x2020, 0x86}, {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A},
      {0x2039, 0x8B}, {0x0152, 0x8C}, {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92},
      {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95}, {0x2013, 0x96}, {0x2014, 0x97},
      {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B}, {0x0153, 0x9C},
      {0x017E, 0x9E}, {0x0178, 0x9F}, {0x2219, 0xB7}, {0x03B2, 0xDF},
  };
  for (const Pair& pair : kHigh) {
    if (pair.code == code) return pair.byte;
  }
  return 0;
}

// --- pages

// A run of characters of one font, from a column of a line.
struct Run {
  bool drawn = false;
  int column = 0;
  std::string bytes;
};

// A line's runs. A character neither font has is a "?", as on the screen;
// a byte that is not UTF-8 is taken as a PC character.
std::vector<Run> Runs(std::string_view line, DrawnUse& use) {
  std::vector<Run> runs;
  int column = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    char32_t code = 0;
    if (const auto decoded = platform::DecodeUtf8(line, at)) {
      code = *decoded;
    } else {
      code = platform::Cp437ToUnicode(static_cast<std::uint8_t>(line[at++]));
    }
    if (code == U' ') {
      // Inside a run of Courier a blank is a character like another (the
      // pitch is fixed); elsewhere the next run starts at its column.
      if (!runs.empty() && !runs.back().drawn &&
          runs.back().column + static_cast<int>(runs.back().bytes.size()) == column) {
        runs.back().bytes += ' ';
      }
      ++column;
      continue;
    }
    std::uint8_t byte = WinAnsi(code);
    bool drawn = false;
    if (byte == 0) {
      byte = use.Code(code);
      drawn = byte != 0;
      if (!drawn) byte = '?';
    }
    if (runs.empty() || runs.back().drawn != drawn ||
        runs.back().column + static_cast<int>(runs.back().bytes.size()) != column) {
      runs.push_back({drawn, column, {}});
    }
    runs.back().bytes += static_cast<char>(byte);
    ++column;
  }
  for (Run& run : runs) {
    while (run.bytes.back() == ' ') run.bytes.pop_back();
  }
  return runs;
}

// A PDF string of bytes: the delimiters escaped, other bytes beyond ASCII
// as octal escapes.
std::string PdfString(std::string_view bytes) {
  std::string out = "(";
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '(' || c == ')' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b >= 0x7F) {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", b);
      out += octal;
    } else {
      out += c;
    }
  }
  return out + ")";
}

// The pages' lines: split at form feeds and where the paper is full; the
// last empty page after a final form feed is not a page.
std::vector<std::vector<std::string_view>> Pages(std::string_view text, int lines_per_page) {
  std::vector<std::vector<std::string_view>> pages(1);
  bool ended = false;  // the last page was ended by a form feed
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (ended) {
      pages.emplace_back();
      ended = false;
    }
    if (line == "\f") {
      ended = true;
      continue;
    }
    if (static_cast<int>(pages.back().size()) == lines_per_page) pages.emplace_back();
    pages.back().push_back(line);
  }
  return pages;
}

// The objects of the file, numbered from 1 in the order they are added.
class PdfWriter {
 public:
  int Reserve() {
    objects_.emplace_back();
    return static_cast<int>(objects_.size());
  }
  void Set(int number, std::string body) { objects_[static_cast<std::size_t>(number - 1)] = std::move(body); }
  int Add(std::string body) {
    const int number = Reserve();
    Set(number, std::move(body));
    return number;
  }
  static std::string Stream(std::string_view dictionary, std::string_view data) {
    return "<< " + std::string(dictionary) + " /Length " + std::to_string(data.size()) +
           " >>\nstream\n" + std::string(data) + "\nendstream";
  }

  std::string File(int catalogue, int information) const {
    // The binary comment tells transfer programs the file is not text.
    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      offsets.push_back(out.size());
      out += std::to_string(i + 1) + " 0 obj\n" + objects_[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects_.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
      char entry[24];
      std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
      out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects_.size() + 1) + " /Root " +
           std::to_string(catalogue) + " 0 R /Info " + std::to_string(information) +
           " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return out;
  }

 private:
  std::vector<std::string> objects_;
};

// The drawn font: the glyphs used, their encoding and the map back to
// Unicode.
int AddDrawnFont(PdfWriter& pdf, const DrawnUse& use) {
  std::vector<Drawn> drawn;
  for (std::size_t index : use.used()) drawn.push_back(DrawnCharacters()[index]);
  std::string procs = "<<";
  std::string names;
  std::string widths;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    // d1: the glyph's width and box; lines half a point wide at 10 points,
    // with square ends so that neighbouring cells join without a gap.
    const std::string glyph = "600 0 0 -300 600 900 d1 50 w 2 J " + drawn[i].path;
    const int proc = pdf.Add(PdfWriter::Stream("", glyph));
    procs += " /g" + std::to_string(i + 1) + " " + std::to_string(proc) + " 0 R";
    names += " /g" + std::to_string(i + 1);
    widths += " 600";
  }
  procs += " >>";
  std::string cmap =
      "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
      "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
      "/CMapName /Clinavex-Drawn-UCS def /CMapType 2 def\n"
      "1 begincodespacerange <00> <FF> endcodespacerange\n";
  // At most 100 entries a block.
  for (std::size_t from = 0; from < drawn.size(); from += 100) {
    const std::size_t to = std::min(drawn.size(), from + 100);
    cmap += std::to_string(to - from) + " beginbfchar\n";
    for (std::size_t i = from; i < to; ++i) {
      char entry[32];
      std::snprintf(entry, sizeof entry, "<%02zX> <%04X>\n", i + 1, static_cast<unsigned>(drawn[i].code));
      cmap += entry;
    }
    cmap += "endbfchar\n";
  }
  cmap += "endcmap CMapName currentdict /CMap defineresource pop end end";
  const int to_unicode = pdf.Add(PdfWriter::Stream("", cmap));
  return pdf.Add("<< /Type /Font /Subtype /Type3 /FontBBox [0 -300 600 900] "
                 "/FontMatrix [0.001 0 0 0.001 0 0] /CharProcs " + procs +
                 " /Encoding << /Type /Encoding /Differences [1" + names + "] >> /FirstChar 1 /LastChar " +
                 std::to_string(drawn.size()) + " /Widths [" + widths.substr(1) +
                 "] /Resources << >> /ToUnicode " + std::to_string(to_unicode) + " 0 R >>");
}

// The text of one page's lines, from the top margin.
std::string PageContent(const std::vector<std::string_view>& lines, const platform::PaperSize& paper,
                        DrawnUse& use) {
  const double left = (paper.width - kColumns * kAdvance) / 2;
  double baseline = paper.height - kMargin - kFontSize;
  std::string content = "BT\n";
  for (std::string_view line : lines) {
    for (const Run& run : Runs(line, use)) {
      content += std::string(run.drawn ? "/F2" : "/F1") + " " + Number(kFontSize) + " Tf 1 0 0 1 " +
                 Number(left + run.column * kAdvance) + " " + Number(baseline) + " Tm " +
                 PdfString(run.bytes) + " Tj\n";
    }
    baseline -= kLeading;
  }
  return content + "ET\n";
}

// The compressed rows and the bit depth of a PNG, read from its chunks;
// empty when it is not the non-interlaced palette PNG the encoder writes.
struct PngRows {
  std::string data;
  int bits = 0;
};

PngRows PngImageData(std::string_view png) {
  PngRows rows;
  const auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(png[at])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(png[at + 3]));
  };
  std::size_t at = 8;  // past the signature
  while (at + 12 <= png.size()) {
    const std::uint32_t length = u32(at);
    const std::string_view type = png.substr(at + 4, 4);
    if (at + 12 + length > png.size()) return {};
    const std::string_view body = png.substr(at + 8, length);
    if (type == "IHDR") {
      if (length < 13 || body[9] != 3 || body[12] != 0) return {};  // palette, not interlaced
      rows.bits = static_cast<unsigned char>(body[8]);
    } else if (type == "IDAT") {
      rows.data += body;
    }
    at += 12 + length;
  }
  return rows;
}

// The picture's page: its caption at the top, the picture under it, as
// wide as the 80 columns of text and in its own proportions.
void AddPicturePage(PdfWriter& pdf, int pages, int fonts, const PdfPicture& picture,
                    const platform::PaperSize& paper, DrawnUse& use, std::vector<int>& kids) {
  const PngRows rows = PngImageData(platform::EncodePng(picture.image));
  if (rows.data.empty() || rows.bits == 0) return;
  std::string palette = "<";
  for (const platform::Rgb& colour : platform::kStandardPalette) {
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X", colour.r, colour.g, colour.b);
    palette += hex;
  }
  palette += ">";
  const std::string columns = std::to_string(picture.image.width);
  const int image = pdf.Add(PdfWriter::Stream(
      "/Type /XObject /Subtype /Image /Width " + columns + " /Height " +
          std::to_string(picture.image.height) + " /ColorSpace [/Indexed /DeviceRGB " +
          std::to_string(platform::kStandardPalette.size() - 1) + " " + palette +
          "] /BitsPerComponent " + std::to_string(rows.bits) +
          " /Filter /FlateDecode /DecodeParms << /Predictor 15 /Colors 1 /BitsPerComponent " +
          std::to_string(rows.bits) + " /Columns " + columns + " >>",
      rows.data));
  const double width = kColumns * kAdvance;
  const double height = width * picture.image.height / picture.image.width;
  const double left = (paper.width - width) / 2;
  const double top = paper.height - kMargin - 2 * kLeading;
  std::string content = PageContent({picture.caption}, paper, use);
  content += "q " + Number(width) + " 0 0 " + Number(height) + " " + Number(left) + " " +
             Number(top - height) + " cm /Im1 Do Q\n";
  const int stream = pdf.Add(PdfWriter::Stream("", content));
  kids.push_back(pdf.Add("<< /Type /Page /Parent " + std::to_string(pages) + " 0 R /MediaBox [0 0 " +
                         Number(paper.width) + " " + Number(paper.height) + "] /Resources << /Font " +
                         std::to_string(fonts) + " 0 R /XObject << /Im1 " + std::to_string(image) +
                         " 0 R >> >> /Contents " + std::to_string(stream) + " 0 R >>"));
}

}  // namespace

int PdfLinesPerPage(const platform::PaperSize& paper) {
  return static_cast<int>((paper.height - 2 * kMargin) / kLeading);
}

std::string PdfDocument(std::string_view text, const platform::PaperSize& paper,
                        std::string_view title, const std::optional<PdfPicture>& picture) {
  PdfWriter pdf;
  const int catalogue = pdf.Reserve();
  const int pages = pdf.Reserve();
  const int fonts = pdf.Reserve();
  DrawnUse use;
  std::vector<int> kids;
  for (const std::vector<std::string_view>& lines : Pages(text, PdfLinesPerPage(paper))) {
    const int stream = pdf.Add(PdfWriter::Stream("", PageContent(lines, paper, use)));
    kids.push_back(pdf.Add("<< /Type /Page /Parent " + std::to_string(pages) +
                           " 0 R /MediaBox [0 0 " + Number(paper.width) + " " + Number(paper.height) +
                           "] /Resources << /Font " + std::to_string(fonts) + " 0 R >> /Contents " +
                           std::to_string(stream) + " 0 R >>"));
  }
  if (picture) AddPicturePage(pdf, pages, fonts, *picture, paper, use, kids);
  const int courier = pdf.Add(
      "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
  std::string font_list = "<< /F1 " + std::to_string(courier) + " 0 R";
  if (!use.used().empty()) font_list += " /F2 " + std::to_string(AddDrawnFont(pdf, use)) + " 0 R";
  pdf.Set(fonts, font_list + " >>");
  std::string kid_list;
  for (int kid : kids) {
    kid_list += ' ';
    kid_list += std::to_string(kid);
    kid_list += " 0 R";
  }
  pdf.Set(pages, "<< /Type /Pages /Kids [" + kid_list.substr(1) + "] /Count " +
                     std::to_string(kids.size()) + " >>");
  pdf.Set(catalogue, "<< /Type /Catalog /Pages " + std::to_string(pages) + " 0 R >>");
  // The title's bytes beyond ASCII are dropped: it is one of the program's
  // own names.
  std::string ascii_title;
  for (char c : title) {
    if (c >= ' ' && c <= '~') ascii_title += c;
  }
  const int information =
      pdf.Add("<< /Title " + PdfString(ascii_title) + " /Producer (Clinavex) >>");
  return pdf.File(catalogue, information);
}

}  // namespace clinavex
