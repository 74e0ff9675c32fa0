// The preview window: screen rows 2 to 25, the heading on the first, the
// item's lines on the 22 below it (a page's end drawn as a rule), and the
// keys on the last. Printing goes through the printer wait and channel of
// the sheets; saving asks for a file name, prefilled in the directory used
// last in this run, and asks before a file is replaced.
#include "print/print_preview.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "base/cp437.h"
#include "base/cp437_glyphs.h"
#include "base/text_screen_model.h"
#include "console/console.h"
#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "platform/clipboard.h"
#include "print/line_edit.h"
#include "print/printer.h"

namespace clinavex {
namespace {

constexpr int kTextRows = 22;    // window rows 2 to 23
constexpr int kKeyRow = 24;      // screen row 25
constexpr int kWidth = 80;
constexpr unsigned kRefusedTone = 200;

// The directory a file was last saved in during this run.
std::string& LastDirectory() {
  static std::string directory;
  return directory;
}

enum class SaveKind { kPdf, kText };

struct PreviewState {
  const PrintItem& item;
  std::vector<std::string_view> lines;
  int top = 0;          // the first line shown
  std::string status;   // said on the heading row after an action
  bool saved = false;
};

int LastTop(const PreviewState& s) {
  return std::max(0, static_cast<int>(s.lines.size()) - kTextRows);
}

bool Scrolls(const PreviewState& s) { return static_cast<int>(s.lines.size()) > kTextRows; }

void DrawHeading(const PreviewState& s) {
  SetColour(AccentColour);
  constexpr std::size_t kLongestTitle = 40;
  std::string heading = " Print preview: " + ScreenTextOf(s.item.title).substr(0, kLongestTitle);
  std::string right;
  if (!s.status.empty()) {
    right = s.status;
  } else if (!s.lines.empty()) {
    const int last = std::min(static_cast<int>(s.lines.size()), s.top + kTextRows);
    right = "lines " + std::to_string(s.top + 1) + "-" + std::to_string(last) + " of " +
            std::to_string(s.lines.size());
  }
  const std::size_t room = kWidth - 1 - heading.size();
  right = ScreenTextOf(right).substr(0, room > 1 ? room - 1 : 0);
  heading += std::string(kWidth - heading.size() - right.size() - 1, ' ') + right + " ";
  WriteAt(1, 1, heading.substr(0, kWidth));
}

// The page's end as a rule across the page, where the printer starts a new
// sheet of paper.
std::string PageRule() {
  const std::string words = " new page ";
  const std::size_t side = (kWidth - words.size()) / 2;
  return std::string(side, kSingleHorizontal) + words +
         std::string(kWidth - side - words.size(), kSingleHorizontal);
}

void DrawLines(const PreviewState& s) {
  for (int row = 0; row < kTextRows; ++row) {
    const std::size_t index = static_cast<std::size_t>(s.top + row);
    std::string text;
    ColourPair colour = NormalColour;
    if (index < s.lines.size()) {
      if (s.lines[index] == "\f") {
        text = PageRule();
        colour = AccentColour;
      } else {
        text = ScreenTextOf(s.lines[index]).substr(0, kWidth);
      }
    }
    SetColour(colour);
    WriteAt(1, row + 2, text + std::string(kWidth - text.size(), ' '));
  }
}

// The keys that do something now: scrolling only when the item is longer
// than the window.
void DrawKeys(const PreviewState& s) {
  struct Hint {
    std::string_view key, does;
  };
  std::vector<Hint> hints = {
      {"P", "print"}, {"D", s.item.chart ? "save PDF+chart" : "save PDF"}, {"T", "save text"}};
  if (s.item.copies) hints.push_back({"C", "copy"});
  if (Scrolls(s)) hints.push_back({"PgUp/PgDn", "scroll"});
  hints.push_back({"F1", "help"});
  hints.push_back({"Esc", "back"});
  GotoXY(1, kKeyRow);
  int used = 0;
  for (const Hint& hint : hints) {
    SetColour(AccentColour);
    WriteText(" " + std::string(hint.key));
    SetColour(NormalColour);
    WriteText("-" + std::string(hint.does) + " ");
    used += static_cast<int>(hint.key.size() + hint.does.size()) + 3;
  }
  // Up to the last column but one: the window's last cell would scroll it.
  if (used < kWidth - 1) WriteText(std::string(static_cast<std::size_t>(kWidth - 1 - used), ' '));
}

void Draw(const PreviewState& s) {
  DrawHeading(s);
  DrawLines(s);
  DrawKeys(s);
}

void ShowHelp(const PreviewState& s) {
  TextScreen help{{12, 6, 70, 19}, AccentColour, "Help", {}};
  const std::vector<std::string> lines = {
      "The preview shows what will print, line for line.",
      "  P         - print it on the printer",
      "  D         - save it as a PDF file",
      "  T         - save it as a text file",
      "  PgUp/PgDn - the lines before or after",
      "  Esc       - back, nothing printed",
      s.item.holds_patient ? "A saved file is readable by you only."
                           : "A saved file replaces one of its name.",
      "If the printer fails, nothing typed is lost.",
  };
  int row = 3;
  for (const std::string& line : lines) {
    help.lines.push_back({3, row, row == 3 ? AccentColour : NormalColour, line});
    ++row;
  }
  ShowTextScreen(help);
}

// A one-window notice of a few lines, until a key.
void Notice(std::string_view title, const std::vector<std::string>& lines) {
  const int rows = static_cast<int>(lines.size());
  TextScreen notice{{10, 9, 70, 13 + rows}, NormalColour, std::string(title), {}};
  int row = 3;
  for (const std::string& line : lines) notice.lines.push_back({3, row++, NormalColour, line.substr(0, 56)});
  ShowTextScreen(notice);
}

// Y or N in a small window; Esc is N.
bool AskReplace(std::string_view path) {
  OpenWindow(10, 10, 70, 15, NormalColour, Framed, "Replace the file?", "None");
  std::string shown = ScreenTextOf(path);
  if (shown.size() > 56) shown = "..." + shown.substr(shown.size() - 53);
  WriteAt(3, 2, shown);
  WriteAt(3, 3, "is there already. Replace it (Y/N): ");
  CursorOn();
  bool yes = false;
  for (;;) {
    const KeyCode key = ReadCommandKey();
    if (key == 'y' || key == 'Y') {
      yes = true;
      break;
    }
    if (key == 'n' || key == 'N' || key == kKeyEsc || key == kKeyEnter) break;
    Beep(kRefusedTone);
  }
  CursorOff();
  CloseWindow();
  return yes;
}

// A file name typed on one line of `width` cells that scrolls sideways
// under a longer name: printable characters, Left/Right/Home/End,
// Backspace and Del. True with Enter, false with Esc.
bool EditPath(int column, int row, std::size_t width, std::string& text) {
  constexpr std::size_t kLongest = 4000;
  std::size_t at = text.size();
  std::size_t first = 0;  // the first character shown
  CursorOn();
  for (;;) {
    if (at < first) first = at;
    if (at >= first + width) first = at - width + 1;
    const std::string shown = text.substr(first, width);
    SetColour(HighlightColour);
    WriteAt(column, row, shown + std::string(width - shown.size(), kFill));
    GotoXY(column + static_cast<int>(at - first), row);
    const KeyCode key = ReadCommandKey();
    if (EditLineKey(key, text, at, kLongest)) continue;
    if (key == kKeyEnter || key == kKeyEsc) {
      SetColour(NormalColour);
      CursorOff();
      return key == kKeyEnter;
    }
    Beep(kRefusedTone);
  }
}

// "~/" as the home directory.
std::string Expanded(const std::string& path) {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0' && (path == "~" || path.starts_with("~/"))) {
    return std::string(home) + path.substr(1);
  }
  return path;
}

std::string DefaultPath(const PrintItem& item, SaveKind kind) {
  std::string directory = LastDirectory();
  std::error_code ec;
  // The current directory, until a file is saved somewhere that is still
  // there.
  if (directory.empty() || !std::filesystem::is_directory(directory, ec)) {
    directory = std::filesystem::current_path(ec).string();
  }
  if (!directory.empty() && directory.back() != '/') directory += '/';
  return directory + ItemFileStem(item) + (kind == SaveKind::kPdf ? ".pdf" : ".txt");
}

// Asks for the file and saves the item there; the outcome goes to the
// heading row.
void Save(PreviewState& s, SaveKind kind) {
  const std::string what = kind == SaveKind::kPdf ? "PDF" : "text";
  std::string path = DefaultPath(s.item, kind);
  for (;;) {
    OpenWindow(3, 9, 78, 15, NormalColour, Framed, "Save as " + what, "None");
    WriteAt(3, 2, "File name (Enter saves, Esc goes back):");
    if (s.item.holds_patient) WriteAt(3, 5, "It names the patient: it is made readable by you only.");
    const bool entered = EditPath(3, 3, 70, path);
    CloseWindow();
    if (!entered) return;
    if (path.empty()) {
      Beep(kRefusedTone);
      continue;
    }
    const std::string target = Expanded(path);
    std::error_code ec;
    if (std::filesystem::exists(target, ec) && !AskReplace(target)) continue;
    const std::string failure =
        kind == SaveKind::kPdf ? SaveItemPdf(s.item, target) : SaveItemText(s.item, target);
    if (!failure.empty()) {
      Notice("Not saved", {"The " + what + " file could not be written:", ScreenTextOf(target),
                           ScreenTextOf(failure), "Nothing was changed there."});
      continue;
    }
    const std::filesystem::path written(target);
    LastDirectory() = written.has_parent_path() ? written.parent_path().string() : "";
    s.status = "saved as " + written.filename().string();
    s.saved = true;
    return;
  }
}

// Prints the item; true when the printer took it.
bool Print(PreviewState& s, std::string_view kept) {
  std::vector<std::string> note;
  if (!kept.empty()) note.push_back(std::string(kept));
  note.push_back("P tries again; D saves a PDF, T a text file.");
  const PrinterErrorNote error_note(note);
  if (WaitForPrinter()) {
    PrinterOutput.Discard();
    PrinterOutput.Write(PrinterDocument(s.item));
    if (PrinterOutput.Send(s.item.title)) return true;
  }
  s.status = "not printed; D or T saves it";
  return false;
}

}  // namespace

std::string ScreenTextOf(std::string_view line) {
  std::string bytes;
  std::size_t at = 0;
  while (at < line.size()) {
    if (const auto code = platform::DecodeUtf8(line, at)) {
      std::optional<std::uint8_t> byte = platform::UnicodeToCp437(*code);
      // The PC's glyphs below the blank (arrows, triangles) are what a
      // topic page draws its flowcharts with.
      for (std::uint8_t low = 1; !byte && low < ' '; ++low) {
        if (platform::Cp437ToUnicode(low) == *code) byte = low;
      }
      if (byte) bytes += static_cast<char>(*byte);
      else bytes += platform::Transliterated(*code);
    } else {
      bytes += line[at++];
    }
  }
  return bytes;
}

PreviewEnd ShowPrintPreview(const PrintItem& item, std::string_view kept) {
  PreviewState s{item, ItemLines(item), 0, {}, false};
  OpenWindow(1, 2, 80, 25, NormalColour, Unframed, "None", "None");
  CursorOff();
  for (;;) {
    Draw(s);
    const KeyCode key = ReadCommandKey();
    const std::string previous = s.status;
    s.status.clear();
    switch (key) {
      case kKeyUp: s.top = std::max(0, s.top - 1); break;
      case kKeyDown: s.top = std::min(LastTop(s), s.top + 1); break;
      case kKeyPgUp: s.top = std::max(0, s.top - kTextRows); break;
      case kKeyPgDn: s.top = std::min(LastTop(s), s.top + kTextRows); break;
      case kKeyHome: s.top = 0; break;
      case kKeyEnd: s.top = LastTop(s); break;
      case kKeyF1: ShowHelp(s); s.status = previous; break;
      case 'p':
      case 'P':
        if (Print(s, kept)) {
          CloseWindow();
          return PreviewEnd::kPrinted;
        }
        break;
      case 'd':
      case 'D': Save(s, SaveKind::kPdf); break;
      case 't':
      case 'T': Save(s, SaveKind::kText); break;
      case 'c':
      case 'C':
        if (!s.item.copies) {
          s.status = previous;
          Beep(kRefusedTone);
          break;
        }
        platform::CopyToClipboard(s.item.text);
        s.status = "copied to the clipboard";
        break;
      case kKeyEsc:
        CloseWindow();
        return s.saved ? PreviewEnd::kSaved : PreviewEnd::kLeft;
      default:
        s.status = previous;
        Beep(kRefusedTone);
        break;
    }
  }
}

}  // namespace clinavex
