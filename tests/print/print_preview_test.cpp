// The print preview and the PDF: every printable item's PDF read back by
// poppler (pdfinfo, pdftotext, pdfimages) against the lines the preview
// shows; pages, paper and file modes; the preview's keys; saving from it;
// and the off-work form keeping its entries through a refused, a stalled
// and an abandoned print.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "charts/nomograms.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "platform/graphics/palette.h"
#include "platform/graphics_test_images.h"
#include "platform/paper_size.h"
#include "print/education_sheets.h"
#include "print/fake_printer.h"
#include "print/off_work_certificate.h"
#include "print/off_work_form.h"
#include "print/pdf_document.h"
#include "print/print_preview.h"
#include "support/command_run.h"
#include "support/screen_harness.h"
#include "support/temp_directory.h"
#include "topics/topic_printout.h"

namespace clinavex {
namespace {

using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A command's standard output, and whether it ended with 0.
struct Shell {
  bool ok = false;
  std::string out;
};
Shell RunShell(const std::string& command) {
  Shell result;
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.out.append(buffer, n);
  result.ok = ::pclose(pipe) == 0;
  return result;
}

bool PopplerInstalled() { return RunShell("command -v pdftotext && command -v pdfinfo").ok; }

// A line with its runs of blanks as one and none at either end: poppler
// places words by their position, and the blanks it puts between them
// need not be the same count.
std::string Squeezed(std::string_view line) {
  std::string out;
  for (char c : line) {
    if (c == ' ' || c == '\t') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// Pages of squeezed lines, empty lines left out.
using Pages = std::vector<std::vector<std::string>>;

Pages PdfTextPages(const std::filesystem::path& pdf) {
  const Shell text = RunShell("pdftotext -layout -enc UTF-8 '" + pdf.string() + "' -");
  Pages pages(1);
  std::istringstream in(text.out);
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && line.front() == '\f') {
      pages.emplace_back();
      line.erase(0, 1);
    }
    if (const std::string s = Squeezed(line); !s.empty()) pages.back().push_back(s);
  }
  while (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

class PrintPreview : public testing::FakePrinterTest {
 protected:
  void SetUp() override {
    FakePrinterTest::SetUp();
    ForgetOffWorkEntries();
    ::setenv("PAPERSIZE", "a4", 1);
  }
  void TearDown() override {
    ::unsetenv("PAPERSIZE");
    FakePrinterTest::TearDown();
  }

  // The lines the preview shows, page after page, read off the screen as
  // PgDn goes through them (a page's end drawn as its rule).
  Pages PreviewPages(const PrintItem& item) {
    const std::size_t lines = ItemLines(item).size();
    std::vector<std::string> shown;
    for (std::size_t top = 0; top < lines; top += 22) {
      ConsoleInit();
      for (std::size_t i = 0; i < top / 22; ++i) Press({keys::PgDn});
      EXPECT_TRUE(Run([&] { ShowPrintPreview(item); }).script_exhausted);
      // The last PgDn stops where the last line is on the last row.
      const std::size_t first_shown = lines > 22 ? std::min(top, lines - 22) : 0;
      for (std::size_t line = top; line < std::min(lines, top + 22); ++line) {
        shown.push_back(RowText(static_cast<int>(line - first_shown) + 3));
      }
    }
    ConsoleInit();
    Pages pages(1);
    for (const std::string& line : shown) {
      if (line.find(" new page ") != std::string::npos && line.starts_with("\u2500")) {
        pages.emplace_back();
      } else if (const std::string s = Squeezed(line); !s.empty()) {
        pages.back().push_back(s);
      }
    }
    while (!pages.empty() && pages.back().empty()) pages.pop_back();
    return pages;
  }

  // The off-work form typed through to its print question, answered Y.
  void TypeCertificate() {
    Type("Jane Doe");
    Press({keys::Enter, keys::Enter});  // no date of birth
    Type("2027-01-04");
    Press({keys::Enter});
    Type("2027-01-08");
    Press({keys::Enter, keys::Enter, keys::Enter});  // no restrictions, no reason
    Type("Dr A. Jones");
    Press({keys::Enter, keys::Enter, keys::Char('y')});  // no practice
  }

  fixtures::TempDirectory directory_;
};

OffWorkCertificate Certificate() {
  OffWorkCertificate c;
  c.name = "Jane (J.) O'Brien\\Smith";  // the PDF string's delimiters
  c.from = {2027, 1, 4};
  c.to = CalendarDate{2027, 1, 8};
  c.reason = "No lifting over 10 kg";
  c.clinician = "Dr A. Jones";
  c.written = {2026, 12, 26};
  return c;
}

// One of the user's own topics: two pages of UTF-8 with the PC's drawing
// characters, accents and a sign Courier lacks.
PrintItem OwnTopic() {
  PrintItem item;
  item.title = "Asthma plan";
  item.text = TextOfLines({"Asthma plan   Page 1 of 2", "", "\u250C\u2500\u2500\u2500\u2510 step \u2192 SABA \u2264 2/week",
                           "\u2502 1 \u2502 caf\u00e9 \u00b1 5 \u00b0C, 10 \u00b5g", "\u2514\u2500\u2500\u2500\u2518 \u2551\u2550\u256C",
                           "\f", "Asthma plan   Page 2 of 2", "", "Review in 4 weeks", "\f"});
  return item;
}

// Every printable item: its PDF, on A4, has the preview's lines page for
// page, and is a valid file of that many pages; a chart adds a page.
TEST_F(PrintPreview, EveryItemsPdfHoldsThePreviewsText) {
  if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed (scripts/install-deps --test)";
  std::vector<PrintItem> items;
  for (std::string_view sheet : EducationSheetNames()) items.push_back(EducationSheetItem(sheet));
  items.push_back(OffWorkItem(Certificate()));
  items.push_back(OwnTopic());
  items.push_back(TopicPageItem("Differentials...", "Acid-base", 1));
  items.push_back(TopicPageItem("Differentials...", "Chest pain", 2));
  for (const PrintItem& item : items) {
    SCOPED_TRACE(item.title);
    const std::filesystem::path pdf = directory_.path() / (ItemFileStem(item) + ".pdf");
    ASSERT_EQ(SaveItemPdf(item, pdf.string()), "");
    const Shell info = RunShell("pdfinfo '" + pdf.string() + "'");
    ASSERT_TRUE(info.ok) << info.out;
    EXPECT_NE(info.out.find("(A4)"), std::string::npos) << info.out;
    Pages preview = PreviewPages(item);
    ASSERT_FALSE(preview.empty());
    Pages text = PdfTextPages(pdf);
    if (item.chart) {
      // The picture's page: its caption above the picture.
      ASSERT_EQ(text.size(), preview.size() + 1);
      EXPECT_EQ(text.back(), std::vector<std::string>{item.chart_caption});
      text.pop_back();
    }
    EXPECT_EQ(text, preview);
    EXPECT_NE(info.out.find("Pages:           " + std::to_string(preview.size() + (item.chart ? 1 : 0))),
              std::string::npos)
        << info.out;
  }
}

// The drawing characters are text in the PDF: they are found, and read
// back as themselves, not as question marks.
TEST_F(PrintPreview, DrawingCharactersReadBackAsThemselves) {
  if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
  const std::filesystem::path pdf = directory_.path() / "own.pdf";
  ASSERT_EQ(SaveItemPdf(OwnTopic(), pdf.string()), "");
  const Pages text = PdfTextPages(pdf);
  ASSERT_EQ(text.size(), 2u);
  ASSERT_GE(text[0].size(), 4u);
  EXPECT_EQ(text[0][1], "\u250C\u2500\u2500\u2500\u2510 step \u2192 SABA \u2264 2/week");
  EXPECT_EQ(text[0][2], "\u2502 1 \u2502 caf\u00e9 \u00b1 5 \u00b0C, 10 \u00b5g");
  EXPECT_EQ(text[0][3], "\u2514\u2500\u2500\u2500\u2518 \u2551\u2550\u256C");
}

// The chart is the picture, pixel for pixel in its 16 colours.
TEST_F(PrintPreview, ChartIsInThePdfAsItsPicture) {
  if (!PopplerInstalled() || !RunShell("command -v pdfimages").ok) GTEST_SKIP() << "poppler-utils";
  const std::filesystem::path pdf = directory_.path() / "acid-base.pdf";
  const PrintItem item = TopicPageItem("Differentials...", "Acid-base", 1);
  ASSERT_TRUE(item.chart);
  ASSERT_EQ(SaveItemPdf(item, pdf.string()), "");
  const std::filesystem::path stem = directory_.path() / "image";
  ASSERT_TRUE(RunShell("pdfimages -png '" + pdf.string() + "' '" + stem.string() + "'").ok);
  const testing::RgbImage image = testing::DecodePng(ReadFile(stem.string() + "-000.png"));
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 480);
  platform::GraphicsScreen chart;
  DrawAcidBaseNomogram(chart);
  int differing = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      differing += !(image.At(x, y) == platform::kStandardPalette[chart.Shown(x, y)]);
    }
  }
  EXPECT_EQ(differing, 0);
}

// Pages: a form feed ends one, a text longer than the paper goes on to the
// next, and no empty page follows the last form feed; Letter is shorter.
TEST(PdfDocument, PagesAndPaper) {
  struct Case {
    platform::PaperSize paper;
    int lines;
    std::string media_box;
  };
  for (const Case& c : {Case{platform::kA4Paper, 64, "/MediaBox [0 0 595.28 841.89]"},
                        Case{platform::kLetterPaper, 60, "/MediaBox [0 0 612 792]"}}) {
    EXPECT_EQ(PdfLinesPerPage(c.paper), c.lines) << c.paper.name;
    std::vector<std::string> lines(static_cast<std::size_t>(c.lines + 1), "x");
    lines.push_back("\f");
    lines.push_back("last");
    lines.push_back("\f");
    const std::string pdf = PdfDocument(TextOfLines(lines), c.paper, "Test");
    EXPECT_NE(pdf.find("/Count 3 "), std::string::npos) << c.paper.name;
    EXPECT_NE(pdf.find(c.media_box), std::string::npos) << c.paper.name;
    EXPECT_EQ(pdf.find("/Type3"), std::string::npos) << "no drawn font where none is drawn";
  }
  EXPECT_EQ(platform::PaperNamed("LETTER").name, "Letter");
  EXPECT_EQ(platform::PaperNamed("a4").name, "A4");
  EXPECT_EQ(platform::PaperNamed("legal").name, "A4");
}

// The paper from PAPERSIZE, then the locale's.
TEST(PdfDocument, PaperFromTheEnvironment) {
  ::setenv("PAPERSIZE", "letter", 1);
  EXPECT_EQ(platform::LocalePaper().name, "Letter");
  ::setenv("PAPERSIZE", "a4", 1);
  EXPECT_EQ(platform::LocalePaper().name, "A4");
  ::unsetenv("PAPERSIZE");
}

// A certificate's file is its owner's alone; a sheet's follows the umask.
TEST_F(PrintPreview, PatientFilesAreTheOwnersOnly) {
  const mode_t mask = ::umask(022);
  struct Case {
    PrintItem item;
    bool pdf;
    unsigned mode;
  };
  const Case cases[] = {
      {OffWorkItem(Certificate()), true, 0600},
      {OffWorkItem(Certificate()), false, 0600},
      {EducationSheetItem("Cystitis"), true, 0644},
      {EducationSheetItem("Cystitis"), false, 0644},
  };
  for (const Case& c : cases) {
    const std::filesystem::path path = directory_.path() / "out";
    // A file already there, readable by all, is replaced by one that is not.
    std::ofstream(path) << "before";
    ::chmod(path.c_str(), 0644);
    ASSERT_EQ(c.pdf ? SaveItemPdf(c.item, path.string()) : SaveItemText(c.item, path.string()), "");
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, c.mode) << c.item.title << (c.pdf ? " PDF" : " text");
    if (!c.pdf) {
      EXPECT_EQ(ReadFile(path), c.item.text);
    }
    std::filesystem::remove(path);
  }
  ::umask(mask);
}

// The preview's window: its heading, the lines as printed, a page's end as
// a rule, and the keys that do something (scrolling only for a long item).
TEST_F(PrintPreview, WindowHeadingLinesAndKeys) {
  const PrintItem own = OwnTopic();
  ASSERT_TRUE(Run([&] { ShowPrintPreview(own); }).script_exhausted);
  EXPECT_EQ(RowText(2).substr(0, 28), " Print preview: Asthma plan ") << ScreenDump();
  EXPECT_NE(RowText(2).find("lines 1-10 of 10"), std::string::npos) << ScreenDump();
  EXPECT_EQ(Squeezed(RowText(3)), "Asthma plan Page 1 of 2");
  EXPECT_EQ(Squeezed(RowText(5)), "\u250C\u2500\u2500\u2500\u2510 step \u2192 SABA \u2264 2/week");
  EXPECT_NE(RowText(8).find(" new page "), std::string::npos) << ScreenDump();
  EXPECT_EQ(RowText(25, 1, 52), " P-print  D-save PDF  T-save text  F1-help  Esc-back");
  ConsoleInit();

  const PrintItem sheet = EducationSheetItem("Stomach flu");
  Press({keys::PgDn});
  ASSERT_TRUE(Run([&] { ShowPrintPreview(sheet); }).script_exhausted);
  EXPECT_NE(RowText(25).find("PgUp/PgDn-scroll"), std::string::npos) << RowText(25);
  EXPECT_NE(RowText(2).find("lines 18-39 of 39"), std::string::npos) << RowText(2);
  ConsoleInit();

  const PrintItem page = TopicPageItem("Differentials...", "Acid-base", 1);
  ASSERT_TRUE(Run([&] { ShowPrintPreview(page); }).script_exhausted);
  EXPECT_NE(RowText(25).find("D-save PDF+chart"), std::string::npos) << RowText(25);
  ConsoleInit();

  // Esc leaves with nothing printed, and the screen as it was.
  const std::string before = testing::Snapshot();
  Press({keys::Down, keys::Char('x'), keys::Esc});
  PreviewEnd end{};
  ASSERT_FALSE(Run([&] { end = ShowPrintPreview(own); }).script_exhausted);
  EXPECT_EQ(end, PreviewEnd::kLeft);
  EXPECT_EQ(testing::Snapshot(), before);
  EXPECT_TRUE(printer_->jobs.empty());
}

// Saving from the preview: the name offered in the current directory, a
// file there asked about before it is replaced, and the heading saying
// where it went; Esc then says it was saved.
TEST_F(PrintPreview, SavedAsPdfAndTextFromThePreview) {
  const fixtures::CurrentDirectory here(directory_.path());
  const PrintItem sheet = EducationSheetItem("Suture care");
  Press({keys::Char('t')});
  ASSERT_TRUE(Run([&] { ShowPrintPreview(sheet); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("suture-care.txt"), std::string::npos) << ScreenDump();
  ConsoleInit();

  Press({keys::Char('t'), keys::Enter, keys::Char('d'), keys::Enter, keys::Esc});
  PreviewEnd end{};
  ASSERT_FALSE(Run([&] { end = ShowPrintPreview(sheet); }).script_exhausted) << ScreenDump();
  EXPECT_EQ(end, PreviewEnd::kSaved);
  EXPECT_EQ(ReadFile(directory_.path() / "suture-care.txt"), sheet.text);
  EXPECT_EQ(ReadFile(directory_.path() / "suture-care.pdf").substr(0, 8), "%PDF-1.4");
  EXPECT_TRUE(printer_->jobs.empty());

  // There already: N keeps it and asks for another name; Y replaces it.
  std::ofstream(directory_.path() / "suture-care.txt") << "kept";
  Press({keys::Char('t'), keys::Enter, keys::Char('n'), keys::Esc, keys::Esc});
  ASSERT_FALSE(Run([&] { ShowPrintPreview(sheet); }).script_exhausted) << ScreenDump();
  EXPECT_EQ(ReadFile(directory_.path() / "suture-care.txt"), "kept");
  Press({keys::Char('t'), keys::Enter, keys::Char('y')});
  ASSERT_TRUE(Run([&] { ShowPrintPreview(sheet); }).script_exhausted);
  EXPECT_NE(RowText(2).find("saved as suture-care.txt"), std::string::npos) << RowText(2);
  EXPECT_EQ(ReadFile(directory_.path() / "suture-care.txt"), sheet.text);
  ConsoleInit();

  // A directory that is not there: the reason, and nothing saved.
  Press({keys::Char('d')});
  for (int i = 0; i < 200; ++i) Press({keys::Backspace});
  Type("/nonexistent-directory/x.pdf");
  Press({keys::Enter});
  ASSERT_TRUE(Run([&] { ShowPrintPreview(sheet); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("No such file or directory"), std::string::npos) << ScreenDump();
}

// A printer that refuses the certificate: the error window says the
// entries are kept and what else can be done; back in the preview, Esc
// returns to the form with every entry; leaving the form keeps them too,
// and the next opening prints them once the printer takes it. After that
// the form is empty.
TEST_F(PrintPreview, RefusedCertificateKeepsItsEntries) {
  printer_->refusal = "the printer is out of toner";
  TypeCertificate();
  Press({keys::Char('p')});
  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  const std::string error = ScreenDump();
  EXPECT_NE(error.find("the printer is out of toner"), std::string::npos) << error;
  EXPECT_NE(error.find("The certificate's entries are kept for this visit."), std::string::npos) << error;
  EXPECT_NE(error.find("P tries again; D saves a PDF, T a text file."), std::string::npos) << error;
  ConsoleInit();

  ForgetOffWorkEntries();
  TypeCertificate();
  Press({keys::Char('p'), keys::Char(' '), keys::Esc});  // the error closed, the preview left
  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(RowText(3, 36, 8), "Jane Doe") << ScreenDump();
  EXPECT_EQ(RowText(6, 36, 10), "2027-01-04");
  EXPECT_EQ(RowText(7, 36, 10), "2027-01-08");
  EXPECT_EQ(RowText(15, 36, 11), "Dr A. Jones");
  ConsoleInit();

  Press({keys::Esc});  // the form left as it is
  ASSERT_FALSE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(FormContext, "Escape");
  EXPECT_TRUE(printer_->jobs.empty());

  printer_->refusal.reset();
  Press({keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter,
         keys::Enter, keys::Char('y'), keys::Char('p')});
  ASSERT_FALSE(Run([] { PrintOffWorkCertificate(); }).script_exhausted) << ScreenDump();
  ASSERT_EQ(printer_->jobs.size(), 1u);
  EXPECT_NE(printer_->jobs[0].second.find("      Jane Doe\r\n"), std::string::npos);
  EXPECT_NE(printer_->jobs[0].second.find("to Friday, January 8, 2027 inclusive (5 days)."),
            std::string::npos);

  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(RowText(3, 36, 8), std::string(8, ' ')) << "a new certificate starts empty";
}

// A printer that never becomes ready: Esc gives up the wait, the preview
// says it was not printed, and the certificate is saved as a PDF instead,
// readable by its owner only, with the preview's text. Saved, the form
// is done with and starts empty.
TEST_F(PrintPreview, StalledPrinterTheCertificateSavedAsPdfInstead) {
  if (!PopplerInstalled()) GTEST_SKIP() << "poppler-utils is not installed";
  const fixtures::CurrentDirectory here(directory_.path());
  printer_->last = 0x80;  // not selected, for ever
  TypeCertificate();
  Press({keys::Char('p'), keys::Esc});
  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_NE(RowText(2).find("not printed"), std::string::npos) << ScreenDump();
  ConsoleInit();

  ForgetOffWorkEntries();
  TypeCertificate();
  Press({keys::Char('p'), keys::Esc, keys::Char('d'), keys::Enter, keys::Esc});
  ASSERT_FALSE(Run([] { PrintOffWorkCertificate(); }).script_exhausted) << ScreenDump();
  EXPECT_TRUE(printer_->jobs.empty());
  const std::filesystem::path pdf = directory_.path() / "off-work-certificate.pdf";
  struct stat status {};
  ASSERT_EQ(::stat(pdf.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  const Pages text = PdfTextPages(pdf);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_NE(std::find(text[0].begin(), text[0].end(), "Jane Doe"), text[0].end());
  EXPECT_NE(std::find(text[0].begin(), text[0].end(), "Clinician: Dr A. Jones"), text[0].end());

  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(RowText(6, 29, 8), std::string(8, ' ')) << "saved: a new certificate starts empty";
}

// `sheet` and `off-work` write text on the standard output unless a
// printer (--printer, CLINAVEX_PRINTER) or a PDF file is named.
TEST(PrintCommands, TextUnlessAPrinterOrAPdfIsNamed) {
  fixtures::TempDirectory directory;
  const std::string printed = (directory.path() / "printed.prn").string();
  const std::string pdf = (directory.path() / "sheet.pdf").string();
  const std::vector<std::string> certificate = {"off-work", "--name", "Jane Doe", "--from",
                                                "2027-01-04", "--to", "review"};
  struct Case {
    std::vector<std::string> words;
    std::optional<std::string> variable;  // CLINAVEX_PRINTER
    int code;
    std::string out_starts;
    std::string err;
  };
  std::vector<std::string> to_pdf = certificate;
  to_pdf.insert(to_pdf.end(), {"--pdf", pdf});
  std::vector<std::string> both = certificate;
  both.insert(both.end(), {"--pdf", pdf, "--printer", "file:" + printed});
  const Case cases[] = {
      {{"sheet", "flu"}, std::nullopt, 0, "\n\n\n                      Patient Education:\n", ""},
      {{"sheet", "flu"}, "", 0, "\n\n\n                      Patient Education:\n", ""},
      {certificate, std::nullopt, 0, "\n\n\n                         Off-Work Certificate\n", ""},
      {{"sheet", "flu"}, "file:" + printed, 0, "\"Stomach flu\" sent to file " + printed, ""},
      {{"sheet", "flu", "--pdf", "-"}, std::nullopt, 0, "%PDF-1.4\n", ""},
      {{"sheet", "flu", "--pdf", pdf}, "file:" + printed, 0, "", ""},
      {to_pdf, std::nullopt, 0, "", ""},
      {{"sheet", "flu", "--pdf", ""}, std::nullopt, 2, "",
       "clinavex: --pdf needs a file name (or - for standard output)\n"},
      {both, std::nullopt, 2, "", "clinavex: give --printer or --pdf, not both\n"},
      {{"sheet", "flu", "--pdf", "/nonexistent-directory/x.pdf"}, std::nullopt, 1, "",
       "clinavex: cannot write the PDF file \"/nonexistent-directory/x.pdf\": No such file or "
       "directory\n"},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& w : c.words) shown += w + " ";
    if (c.variable) {
      ::setenv("CLINAVEX_PRINTER", c.variable->c_str(), 1);
    } else {
      ::unsetenv("CLINAVEX_PRINTER");
    }
    std::filesystem::remove(printed);
    const testing::CommandRun run = testing::RunClinavexCommand(c.words);
    EXPECT_EQ(run.code, c.code) << shown << run.err;
    EXPECT_EQ(run.out.substr(0, c.out_starts.size()), c.out_starts) << shown;
    EXPECT_EQ(run.err, c.err) << shown;
    if (!c.variable || c.variable->empty() || c.words.size() > 2) {
      EXPECT_FALSE(std::filesystem::exists(printed)) << shown << ": nothing printed";
    }
  }
  ::unsetenv("CLINAVEX_PRINTER");
  platform::InstallPrinterPort(nullptr);
  struct stat status {};
  ASSERT_EQ(::stat(pdf.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "the certificate's PDF, written last";
}

}  // namespace
}  // namespace clinavex
