// `clinavex chart`: the PNG export read back pixel for pixel, on standard
// output and replacing a file whole; bad names and paths that cannot be
// written, which are left as they were.
#include "charts/chart_command.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/quoted_text.h"
#include "charts/nomograms.h"
#include "charts/prepared_chart_pngs.h"
#include "platform/graphics/image_encoders.h"
#include "platform/graphics/palette.h"
#include "platform/graphics_test_images.h"
#include "support/full_disk.h"

namespace clinavex {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A path of this run's own under the temporary directory, which other runs
// of the tests may share at the same time.
std::string ScratchPath(std::string_view name) {
  return ::testing::TempDir() + "clinavex-" + std::string(name) + "-" + std::to_string(::getpid());
}

struct PngCase {
  std::string_view name;
  void (*draw)(platform::GraphicsScreen&);
};

TEST(ChartCommandTest, PngIsTheChartPixelForPixel) {
  for (const PngCase& c : {PngCase{"acid-base", DrawAcidBaseNomogram},
                           PngCase{"acetaminophen", DrawAcetaminophenNomogram}}) {
    const std::string path = ScratchPath(c.name) + ".png";
    std::ostringstream out, err;
    ASSERT_EQ(RunChartCommand(std::string(c.name), path, false, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const testing::RgbImage image = testing::DecodePng(ReadFile(path));
    ASSERT_EQ(image.width, 640) << c.name;
    ASSERT_EQ(image.height, 480) << c.name;
    platform::GraphicsScreen g;
    c.draw(g);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) differing += !(image.At(x, y) == platform::kStandardPalette[g.Shown(x, y)]);
    }
    EXPECT_EQ(differing, 0) << c.name;
    std::remove(path.c_str());
  }
}

// The picture holds the chart alone: the rows where the screen writes its
// key prompt are the background's, although the prompt would mark them.
TEST(ChartCommandTest, PngHoldsNoKeyPrompt) {
  struct PromptCase {
    std::string_view name;
    void (*prompt)(platform::GraphicsScreen&);
    int first_row;  // the prompt's top row
  };
  for (const PromptCase& c : {PromptCase{"acid-base", DrawAcidBasePrompt, 450},
                              PromptCase{"acetaminophen", DrawAcetaminophenPrompt, 440}}) {
    std::ostringstream out, err;
    ASSERT_EQ(RunChartCommand(std::string(c.name), "-", false, out, err), 0) << err.str();
    const testing::RgbImage image = testing::DecodePng(out.str());
    ASSERT_EQ(image.height, 480) << c.name;
    const platform::Rgb background = image.At(639, 479);
    int marked = 0;
    for (int y = c.first_row; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) marked += !(image.At(x, y) == background);
    }
    EXPECT_EQ(marked, 0) << c.name << ": pixels of the prompt's rows that are not background";
    platform::GraphicsScreen with_prompt;
    c.prompt(with_prompt);
    int prompt_pixels = 0;
    for (int y = c.first_row; y < c.first_row + 8; ++y) {
      for (int x = 0; x < 640; ++x) {
        prompt_pixels += !(platform::kStandardPalette[with_prompt.Shown(x, y)] == background);
      }
    }
    EXPECT_GT(prompt_pixels, 0) << c.name << ": the prompt is drawn in those rows";
  }
}

struct ErrorCase {
  std::string chart;
  std::optional<std::string> png;
  int code;
  std::string error;
};

// One-line errors; the user's text comes back escaped and cut.
TEST(ChartCommandTest, BadArgumentsAreAOneLineError) {
  const ErrorCase cases[] = {
      {"tylenol", std::nullopt, 1,
       "clinavex: unknown chart \"tylenol\" (acid-base or acetaminophen)\n"},
      {"x\x1b[31my", std::nullopt, 1,
       "clinavex: unknown chart \"x\\e[31my\" (acid-base or acetaminophen)\n"},
      {std::string(100000, 'c'), "out.png", 1,
       "clinavex: unknown chart \"" + std::string(60, 'c') + "...\" (acid-base or acetaminophen)\n"},
      {"acid-base", "", 2, "clinavex: chart: --png needs a file name (or - for standard output)\n"},
      {"a", std::nullopt, 2, "clinavex: \"a\" matches more than one chart: acid-base, acetaminophen\n"},
      {"acid-base", "/nonexistent-directory/ab.png", 1,
       "clinavex: cannot write the PNG file \"/nonexistent-directory/ab.png\": No such file or "
       "directory\n"},
      // A device node is never replaced or removed.
      {"acid-base", "/dev/null", 1,
       "clinavex: cannot write the PNG file \"/dev/null\": is a device, not a regular file\n"},
      {"acid-base", "/tmp", 1, "clinavex: cannot write the PNG file \"/tmp\": is a directory\n"},
  };
  for (const ErrorCase& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunChartCommand(c.chart, c.png, false, out, err), c.code) << c.error;
    EXPECT_EQ(err.str(), c.error);
    EXPECT_EQ(out.str(), "");
  }
  struct stat status {};
  ASSERT_EQ(::stat("/dev/null", &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
}

TEST(ChartCommandTest, PngGoesToStandardOutputForADash) {
  std::ostringstream out, err;
  ASSERT_EQ(RunChartCommand("ACETA", "-", false, out, err), 0) << err.str();  // the name's start
  EXPECT_EQ(err.str(), "");
  platform::GraphicsScreen g;
  DrawAcetaminophenNomogram(g);
  EXPECT_EQ(out.str(), platform::EncodePng(platform::ShownImage(g)));
}

// The PNG files prepared with the program are the charts as drawn at a run;
// once installed they are what an unmarked chart writes, and a marked one
// is its mark drawn onto them (or, where they cannot be read, the chart
// drawn whole with its mark).
TEST(ChartCommandTest, PreparedPngsAreTheDrawnChartsAndOnlyTheUnmarkedOnes) {
  for (const PreparedChartPng& prepared : ProgramChartPngs()) {
    EXPECT_EQ(prepared.png, UnmarkedChartPng(prepared.chart)) << prepared.chart;
  }
  EXPECT_EQ(ProgramChartPngs().size(), ChartNames().size());
  const PreparedChartPng stand_in[] = {{"acid-base", "prepared"}};
  InstallPreparedChartPngs(stand_in);
  struct Case {
    const char* chart;
    std::optional<AcidBaseMark> mark;
    bool prepared;
  };
  const Case cases[] = {
      {"acid-base", std::nullopt, true},
      {"acid-base", AcidBaseMark{7.2, 30}, false},
      {"acetaminophen", std::nullopt, false},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    ASSERT_EQ(RunChartCommand(c.chart, "-", false, out, err, c.mark), 0) << c.chart << err.str();
    EXPECT_EQ(out.str() == "prepared", c.prepared) << c.chart << (c.mark ? " marked" : "");
    EXPECT_EQ(out.str().substr(1, 3), c.prepared ? "rep" : "PNG") << c.chart;
  }
  InstallPreparedChartPngs({});
}

// A marked chart drawn onto the prepared chart is the same file, byte for
// byte, as the chart drawn whole with its mark: inside the frame, at its
// corners, and off the chart (said under it, not plotted).
TEST(ChartCommandTest, AMarkOnThePreparedChartIsTheChartDrawnWithIt) {
  for (const PreparedChartPng& prepared : ProgramChartPngs()) {
    ASSERT_TRUE(platform::DecodePalettePng(prepared.png).has_value()) << prepared.chart << ": read back";
  }
  InstallPreparedChartPngs(ProgramChartPngs());
  const AcidBaseMark marks[] = {{7.2, 60}, {7.4, 40}, {7.0, 1}, {7.6, 99}, {6.5, 60}, {7.4, 120}};
  for (const AcidBaseMark& mark : marks) {
    std::ostringstream out, err;
    ASSERT_EQ(RunChartCommand("acid-base", "-", false, out, err, mark), 0) << err.str();
    platform::GraphicsScreen whole;
    DrawAcidBaseNomogramAt(whole, mark);
    EXPECT_TRUE(out.str() == platform::EncodePng(platform::ShownImage(whole)))
        << "pH " << mark.ph << ", pCO2 " << mark.paco2;
  }
  InstallPreparedChartPngs({});
}

// The target is replaced whole, through a symbolic link too, and nothing
// else is left in its directory.
TEST(ChartCommandTest, AnExistingFileIsReplacedWhole) {
  const std::filesystem::path dir = ScratchPath("chart-replace");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::filesystem::path target = dir / "chart.png";
  std::ofstream(target) << "an older, longer file that is not a PNG at all............";
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  std::filesystem::create_symlink("chart.png", dir / "link.png");
  std::ostringstream out, err;
  ASSERT_EQ(RunChartCommand("acid-base", (dir / "link.png").string(), false, out, err), 0)
      << err.str();
  platform::GraphicsScreen g;
  DrawAcidBaseNomogram(g);
  EXPECT_EQ(ReadFile(target.string()), platform::EncodePng(platform::ShownImage(g)));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.png"));
  EXPECT_EQ(std::filesystem::status(target).permissions(), std::filesystem::perms(0640));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"chart.png", "link.png"}));
  std::filesystem::remove_all(dir);
}

// Names in `dir`, sorted.
std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Links: a dangling one is written through (the file it names is made, the
// link stays); one of another user in a shared sticky directory is not
// followed at all, as the kernel would not follow it either.
TEST(ChartCommandTest, LinksAreWrittenThroughNeverReplaced) {
  const std::filesystem::path dir = ScratchPath("chart-links");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::create_symlink("made.png", dir / "dangling.png");
  std::ostringstream out, err;
  ASSERT_EQ(RunChartCommand("acid-base", (dir / "dangling.png").string(), false, out, err), 0)
      << err.str();
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.png"));
  EXPECT_EQ(ReadFile((dir / "made.png").string()).substr(1, 3), "PNG");
  EXPECT_EQ(Names(dir), (std::vector<std::string>{"dangling.png", "made.png"}));

  if (::geteuid() == 0) {
    const std::filesystem::path shared = dir / "shared";
    std::filesystem::create_directory(shared);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    std::ofstream(dir / "victim") << "root's file";
    std::filesystem::create_symlink(dir / "victim", shared / "chart.png");
    ASSERT_EQ(::lchown((shared / "chart.png").c_str(), 4242, 4242), 0);
    std::ostringstream out2, err2;
    EXPECT_EQ(RunChartCommand("acid-base", (shared / "chart.png").string(), false, out2, err2), 1);
    EXPECT_EQ(err2.str(), "clinavex: cannot write the PNG file " + QuotedText((shared / "chart.png").string()) +
                              ": is a symbolic link of another user in a shared directory\n");
    EXPECT_EQ(ReadFile((dir / "victim").string()), "root's file");
    EXPECT_TRUE(std::filesystem::is_symlink(shared / "chart.png"));
  }
  std::filesystem::remove_all(dir);
}

// Whether process `pid` has a file open in `dir`: a named temporary there,
// or one with no name yet ("dir/#1234 (deleted)").
bool WritingInto(pid_t pid, const std::filesystem::path& dir) {
  std::error_code ec;
  const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& fd : std::filesystem::directory_iterator(fds, ec)) {
    const std::filesystem::path open = std::filesystem::read_symlink(fd.path(), ec);
    if (!ec && open.string().starts_with(dir.string() + "/")) return true;
  }
  return false;
}

// A termination signal while the file is being written leaves nothing: no
// temporary file, and the target is not made.
TEST(ChartCommandTest, AKillDuringTheWriteLeavesNoTemporaryFile) {
  const std::filesystem::path dir = ScratchPath("chart-kill");
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string target = (dir / "big.png").string();
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    const pid_t child = ::fork();
    if (child == 0) {
      // Long enough to be caught midway: the parent signals as soon as the
      // file being written is open.
      const std::string bytes(128u << 20, 'x');
      std::string error;
      platform::ReplaceFile(target, bytes, error);
      ::_exit(0);
    }
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
      seen = WritingInto(child, dir);
      if (!seen) ::usleep(1000);
    }
    ::kill(child, signal_number);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(seen) << signal_number;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal_number) << status;
    EXPECT_EQ(Names(dir), std::vector<std::string>{}) << signal_number;
  }
  std::filesystem::remove_all(dir);
}

// The PNG on a full disk: the command fails with one line and exit code 1,
// an existing target keeps its old bytes, a new one is not created, and no
// part-written file stays.
TEST(ChartCommandTest, AFullDiskLeavesTheTargetAsItWas) {
  const std::string old_bytes = "the chart as it was before";
  const testing::FullDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  const std::filesystem::path& dir = disk.dir();
  std::ofstream(dir / "chart.png") << old_bytes;
  disk.Fill();
  for (const char* name : {"chart.png", "new.png"}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunChartCommand("acid-base", (dir / name).string(), false, out, err), 1) << name;
    const std::string message = err.str();
    EXPECT_NE(message.find("No space left on device"), std::string::npos) << message;
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
  }
  EXPECT_EQ(ReadFile((dir / "chart.png").string()), old_bytes);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"chart.png", "filler"}));
}

}  // namespace
}  // namespace clinavex
