// The off-work certificate: calendar dates (leap years, the days of each
// month, the weekday), the certificate byte for byte through a file port,
// the command's refusals, and the form: its window, a printout through the
// printer, the checks of its fields, F1, F4 and F5, and Esc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_directory.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "platform/printer_ports.h"
#include "print/fake_printer.h"
#include "print/off_work_certificate.h"
#include "print/off_work_form.h"
#include "shell/feature_seams.h"
#include "shell/main_loop.h"
#include "support/command_run.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

constexpr CalendarDate kToday{2026, 12, 26};

TEST(CalendarDates, ParsedOnlyWhenOnTheCalendar) {
  struct Case {
    std::string_view text;
    std::optional<CalendarDate> date;
  };
  const Case cases[] = {
      {"2027-01-04", CalendarDate{2027, 1, 4}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},  // leap year
      {"2000-02-29", CalendarDate{2000, 2, 29}},  // divisible by 400
      {"2100-02-29", std::nullopt},               // divisible by 100 only
      {"2027-02-29", std::nullopt},
      {"2027-04-31", std::nullopt},
      {"2027-12-31", CalendarDate{2027, 12, 31}},
      {"2027-13-01", std::nullopt},
      {"2027-00-10", std::nullopt},
      {"2027-01-00", std::nullopt},
      {"2027-1-04", std::nullopt},
      {"04/01/2027", std::nullopt},  // one order only
      {"1899-12-31", std::nullopt},
      {"+027-01-04", std::nullopt},
      {"", std::nullopt},
      {"today", kToday},
      {"TODAY", kToday},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseCalendarDate(c.text, kToday), c.date) << c.text;
  }
}

TEST(CalendarDates, WrittenOutWithTheirWeekday) {
  EXPECT_EQ(DayNumber({1970, 1, 1}), 0);
  EXPECT_EQ(DayNumber({1969, 12, 31}), -1);
  EXPECT_EQ(DayNumber({2000, 3, 1}) - DayNumber({2000, 2, 28}), 2);
  EXPECT_EQ(LongDate({1970, 1, 1}), "Thursday, January 1, 1970");
  EXPECT_EQ(LongDate({2000, 2, 29}), "Tuesday, February 29, 2000");
  EXPECT_EQ(LongDate({2026, 12, 26}), "Saturday, December 26, 2026");
  EXPECT_EQ(LongDate({1900, 1, 1}), "Monday, January 1, 1900");
}

OffWorkCertificate Sample() {
  OffWorkCertificate c;
  c.name = "Jane Doe";
  c.birth = CalendarDate{1980, 3, 3};
  c.from = {2027, 1, 4};
  c.to = CalendarDate{2027, 1, 8};
  c.restrictions = "Light duties, no lifting over 10 kg";
  c.reason = "Back strain";
  c.clinician = "Dr A. Jones";
  c.practice = "Riverside Family Practice";
  c.written = kToday;
  return c;
}

TEST(OffWorkCertificate, TheCertificateLineByLine) {
  EXPECT_EQ(OffWorkDocument(Sample(), "\n"),
            "\n"
            "  Riverside Family Practice\n"
            "\n"
            "                       Fit-for-Work Certificate\n"
            "\n\n"
            "  Date: Saturday, December 26, 2026\n"
            "\n\n"
            "  This is to certify that\n"
            "\n"
            "      Jane Doe\n"
            "      Date of birth: March 3, 1980\n"
            "\n"
            "  is fit for work from Monday, January 4, 2027\n"
            "  to Friday, January 8, 2027 inclusive (5 days),\n"
            "  with these restrictions:\n"
            "      Light duties, no lifting over 10 kg\n"
            "\n"
            "  Reason:\n"
            "      Back strain\n"
            "\n\n\n"
            "  Signed: ______________________________\n"
            "\n"
            "  Clinician: Dr A. Jones\n"
            "\f\n");
  // Unfit for work until review, with none of the optional lines.
  OffWorkCertificate open = Sample();
  open.birth.reset();
  open.to.reset();
  open.restrictions.clear();
  open.reason.clear();
  open.clinician.clear();
  open.practice.clear();
  const std::string text = OffWorkDocument(open, "\n");
  EXPECT_EQ(text.substr(0, 36), "\n\n\n                         Off-Work") << text;
  EXPECT_NE(text.find("      Jane Doe\n\n  is unfit for work from Monday, January 4, 2027\n"
                      "  until review.\n\n\n\n"),
            std::string::npos)
      << text;
  for (std::string_view absent : {"Reason", "restrictions", "birth"}) {
    EXPECT_EQ(text.find(absent), std::string::npos) << absent;
  }
  EXPECT_NE(text.find("  Clinician: ______________________________\n"), std::string::npos);
  // Fit with restrictions until review: the sentence goes on to them.
  open.restrictions = "Light duties";
  EXPECT_NE(OffWorkDocument(open, "\n")
                .find("  until review,\n  with these restrictions:\n      Light duties\n"),
            std::string::npos);
  OffWorkCertificate one = Sample();
  one.restrictions.clear();
  one.to = one.from;
  EXPECT_NE(OffWorkDocument(one).find("inclusive (1 day).\r\n"), std::string::npos);
}

TEST(OffWorkCertificate, ProblemsThatKeepItFromPrinting) {
  struct Case {
    void (*change)(OffWorkCertificate&);
    std::optional<std::string> problem;
  };
  const Case cases[] = {
      {[](OffWorkCertificate&) {}, std::nullopt},
      {[](OffWorkCertificate& c) { c.name = "   "; }, "the patient's name is missing"},
      {[](OffWorkCertificate& c) { c.name = std::string(41, 'a'); },
       "a name must be at most 40 printable ASCII characters"},
      {[](OffWorkCertificate& c) { c.clinician = "Dr \x1b[2J"; },
       "a name must be at most 40 printable ASCII characters"},
      {[](OffWorkCertificate& c) { c.reason = std::string(61, 'r'); },
       "the reason must be at most 60 printable ASCII characters"},
      {[](OffWorkCertificate& c) { c.to = CalendarDate{2027, 1, 3}; },
       "the last day off (Sunday, January 3, 2027) is before the first (Monday, January 4, 2027)"},
      {[](OffWorkCertificate& c) { c.to.reset(); }, std::nullopt},
      {[](OffWorkCertificate& c) { c.practice = std::string(41, 'p'); },
       "a name must be at most 40 printable ASCII characters"},
      {[](OffWorkCertificate& c) { c.restrictions = std::string(61, 'r'); },
       "the restrictions must be at most 60 printable ASCII characters"},
      {[](OffWorkCertificate& c) { c.birth = CalendarDate{2026, 12, 27}; },
       "the date of birth (December 27, 2026) is after today"},
      {[](OffWorkCertificate& c) { c.birth = kToday; }, std::nullopt},
  };
  for (const Case& c : cases) {
    OffWorkCertificate certificate = Sample();
    c.change(certificate);
    EXPECT_EQ(CertificateProblem(certificate), c.problem) << c.problem.value_or("none");
  }
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Through a file port, byte for byte: CR LF line ends and the form feed,
// dated today.
TEST(OffWorkCommand, CertificateThroughAFilePortByteForByte) {
  fixtures::TempDirectory directory;
  const std::filesystem::path file = directory.path() / "out.prn";
  const testing::CommandRun run = testing::RunClinavexCommand(
      {"off-work", "--name", "Jane Doe", "--birth", "1980-03-03", "--from", "2027-01-04", "--to",
       "2027-01-08", "--restrictions", "Light duties, no lifting over 10 kg", "--reason",
       "Back strain", "--clinician", "Dr A. Jones", "--practice", "Riverside Family Practice",
       "--printer", "file:" + file.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "\"Off-work certificate\" sent to file " + file.string() + "\n");
  std::string expected =
      "\r\n"
      "  Riverside Family Practice\r\n"
      "\r\n"
      "                       Fit-for-Work Certificate\r\n"
      "\r\n\r\n"
      "  Date: " + LongDate(Today()) + "\r\n"
      "\r\n\r\n"
      "  This is to certify that\r\n"
      "\r\n"
      "      Jane Doe\r\n"
      "      Date of birth: March 3, 1980\r\n"
      "\r\n"
      "  is fit for work from Monday, January 4, 2027\r\n"
      "  to Friday, January 8, 2027 inclusive (5 days),\r\n"
      "  with these restrictions:\r\n"
      "      Light duties, no lifting over 10 kg\r\n"
      "\r\n"
      "  Reason:\r\n"
      "      Back strain\r\n"
      "\r\n\r\n\r\n"
      "  Signed: ______________________________\r\n"
      "\r\n"
      "  Clinician: Dr A. Jones\r\n"
      "\f\r\n";
  EXPECT_EQ(ReadFile(file), expected);
  // It names the patient: the printout file is its owner's alone.
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));
  platform::InstallPrinterPort(nullptr);

  // To a pipe without a printer named: the text, with LF line ends.
  const testing::CommandRun text = testing::RunClinavexCommand(
      {"off-work", "--name", "Jane Doe", "--from", "today", "--to", "review"});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("  until review.\n"), std::string::npos) << text.out;
  EXPECT_EQ(text.out.find('\r'), std::string::npos);
}

TEST(OffWorkCommand, AnswersThatCannotStandOnItAreRefused) {
  struct Case {
    std::vector<std::string> words;
    std::string error;
  };
  const std::vector<std::string> name = {"off-work", "--name", "A B"};
  const auto with = [&](std::vector<std::string> more) {
    std::vector<std::string> words = name;
    words.insert(words.end(), more.begin(), more.end());
    return words;
  };
  const Case cases[] = {
      {with({"--from", "2027-02-30", "--to", "review"}),
       "clinavex: off-work: --from \"2027-02-30\" is not a date; give YYYY-MM-DD (a real day of "
       "1900 to 2199) or today\n"},
      {with({"--from", "2027-01-04", "--to", "01/08/2027"}),
       "clinavex: off-work: --to \"01/08/2027\" is not a date; give YYYY-MM-DD (a real day of "
       "1900 to 2199) or today\n"},
      {with({"--from", "2027-01-04", "--to", "2027-01-03"}),
       "clinavex: off-work: the last day off (Sunday, January 3, 2027) is before the first "
       "(Monday, January 4, 2027)\n"},
      {with({"--from", "2027-01-04", "--to", "review", "--reason", "a\nb"}),
       "clinavex: off-work: the reason must be at most 60 printable ASCII characters\n"},
      {{"off-work", "--name", "", "--from", "today", "--to", "review"},
       "clinavex: off-work: the patient's name is missing\n"},
      {with({"--birth", "today", "--from", "today", "--to", "review"}),
       "clinavex: off-work: --birth \"today\" is not a date; give YYYY-MM-DD (a real day of 1900 "
       "to 2199)\n"},
      {with({"--birth", "2100-01-01", "--from", "today", "--to", "review"}),
       "clinavex: off-work: the date of birth (January 1, 2100) is after today\n"},
      {{"off-work", "--from", "today", "--to", "review"},
       "clinavex: --name is required (try --help)\n"},
  };
  for (const Case& c : cases) {
    const testing::CommandRun run = testing::RunClinavexCommand(c.words);
    EXPECT_EQ(run.code, 2) << c.error;
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
  }
}

// Each test starts from the form's first opening of a run.
class OffWorkForm : public testing::FakePrinterTest {
 protected:
  void SetUp() override {
    FakePrinterTest::SetUp();
    ForgetOffWorkEntries();
  }
};

// The window's labels, and one bar: the field being typed. Once left, a
// field shows what it holds in the window's colours.
TEST_F(OffWorkForm, TheWindowAndItsFields) {
  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(FormContext, "Off-work");
  EXPECT_NE(RowText(2).find("Off-work"), std::string::npos) << ScreenDump();
  EXPECT_EQ(RowText(2, 2, 1), "╔");
  EXPECT_EQ(RowText(23, 78, 1), "╝");
  struct Label {
    int row, column;
    std::string_view text;
  };
  const Label labels[] = {
      {3, 4, "Patient's name:"},
      {4, 4, "Date of birth (Enter: none):"},
      {4, 48, "YYYY-MM-DD"},
      {6, 4, "First day:"},
      {6, 48, "YYYY-MM-DD or today"},
      {7, 4, "Last day (Enter: until review):"},
      {9, 4, "Fit for work with these restrictions (Enter: none):"},
      {11, 6, "Left empty, the certificate says unfit for work."},
      {12, 4, "Reason (Enter: none):"},
      {15, 4, "Clinician (Enter: none):"},
      {16, 4, "Practice (Enter: none):"},
  };
  for (const Label& l : labels) {
    EXPECT_EQ(RowText(l.row, l.column, static_cast<int>(l.text.size())), l.text) << l.text;
  }
  EXPECT_NE(RowText(22).find("Esc-quit        F1-help"), std::string::npos);
  const auto highlighted = [](int column, int row) {
    return testing::AttrAt(column, row) == testing::ColourAttr(HighlightColour);
  };
  // The name's bar only; the other fields are not drawn yet.
  EXPECT_TRUE(highlighted(36, 3));
  for (const auto& [column, row] : {std::pair{36, 4}, {36, 6}, {6, 10}, {36, 15}}) {
    EXPECT_FALSE(highlighted(column, row)) << column << "," << row;
  }
  // The name typed and left: plain; the date of birth is now the bar.
  ConsoleInit();
  ForgetOffWorkEntries();
  Type("Jane");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(RowText(3, 36, 4), "Jane");
  EXPECT_FALSE(highlighted(36, 3));
  EXPECT_EQ(testing::AttrAt(36, 3), testing::ColourAttr(NormalColour));
  EXPECT_TRUE(highlighted(36, 4));
}

// Typed through, with a refused date, a last day before the first, and Up
// to mend the first day: one job, the certificate as the command prints it.
TEST_F(OffWorkForm, TypedThroughAndPrinted) {
  Press({keys::Enter});  // an empty name: refused
  Type("Jane Doe");
  Press({keys::Enter});
  Type("2100-01-01");  // a date of birth after today: refused
  Press({keys::Enter});
  Type("1980-03-03");
  Press({keys::Enter});
  Type("2027-02-29");  // not a day: refused and cleared
  Press({keys::Enter});
  Type("2027-01-05");
  Press({keys::Enter});
  Type("2027-01-04");  // before the first day: refused
  Press({keys::Enter});
  Press({keys::Up});  // back to the first day, mended
  for (int i = 0; i < 10; ++i) Press({keys::Backspace});
  Type("2027-01-04");
  Press({keys::Enter});
  Type("2027-01-08");
  Press({keys::Enter});
  Type("Light duties, no lifting over 10 kg");
  Press({keys::Enter});
  Type("Back strain");
  Press({keys::Enter});
  Type("Dr A. Jones");
  Press({keys::Enter});
  Type("Riverside Family Practice");
  Press({keys::Enter});
  Press({keys::Char('y'), keys::Char('p')});  // printed from the preview
  const std::string before = testing::Snapshot();
  ASSERT_FALSE(Run([] { PrintOffWorkCertificate(); }).script_exhausted) << ScreenDump();
  EXPECT_EQ(terminal().tones().size(), 4u);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(testing::Snapshot(), before);
  ASSERT_EQ(printer_->jobs.size(), 1u);
  EXPECT_EQ(printer_->jobs[0].first, "Off-work certificate");
  OffWorkCertificate expected = Sample();
  expected.written = Today();
  EXPECT_EQ(printer_->jobs[0].second, OffWorkDocument(expected));
}

// F1 shows the form's help; F4 and F5 show nothing; Esc leaves with
// "Escape" and prints nothing; N prints nothing.
TEST_F(OffWorkForm, ReferenceKeysAndLeaving) {
  InstallFeatureSeams();
  Press({keys::F1});
  ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("Using Off-work"), std::string::npos) << ScreenDump();
  EXPECT_NE(ScreenDump().find("\"until review\""), std::string::npos) << ScreenDump();

  for (const platform::BiosKey key : {keys::F4, keys::F5}) {
    ConsoleInit();
    ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
    const std::string form = testing::Snapshot();
    ConsoleInit();
    Press({key});
    ASSERT_TRUE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
    EXPECT_EQ(testing::Snapshot(), form) << ScreenDump();
  }

  ConsoleInit();
  const std::string before = testing::Snapshot();
  Type("Jane");
  Press({keys::F1, keys::Enter, keys::Esc});
  ASSERT_FALSE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_EQ(FormContext, "Escape");
  EXPECT_EQ(testing::Snapshot(), before);

  Type("Jane");
  Press({keys::Enter, keys::Enter});  // no date of birth
  Type("today");
  Press({keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter,
         keys::Char('n')});
  ASSERT_FALSE(Run([] { PrintOffWorkCertificate(); }).script_exhausted);
  EXPECT_TRUE(printer_->jobs.empty());
  EXPECT_EQ(WindowDepth(), 0);
}

// The Print menu's item opens the form.
TEST_F(OffWorkForm, ThePrintMenuOpensIt) {
  ASSERT_TRUE(Run([] { DispatchItem("Print", "Off-work"); }).script_exhausted);
  EXPECT_EQ(RowText(3, 4, 15), "Patient's name:") << ScreenDump();
}

}  // namespace
}  // namespace clinavex
