// A topic of the user's own through the real binary: written in File >
// "Topic editor...", saved with F2, found again after a restart under
// Topics > "Miscellaneous...", and printed to a file port; killed during a
// save; a save past the file size limit; the size notice over changes not
// saved; two programs saving one topic; and typed punctuation the PC
// character set lacks.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

constexpr std::string_view kF2 = "\x1bOQ", kF3 = "\x1bOR";

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A fresh directory for the run, removed afterwards.
struct ScratchHome {
  ScratchHome() {
    char name[] = "/tmp/clinavex-e2e-XXXXXX";
    if (::mkdtemp(name) != nullptr) dir = name;
  }
  ~ScratchHome() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  const std::filesystem::path& path() const { return dir; }
  // The topics directory under it, made, and a topic file written there.
  std::filesystem::path Topics() const {
    const std::filesystem::path topics = dir / "clinavex/topics";
    std::filesystem::create_directories(topics);
    return topics;
  }
  std::filesystem::path WriteTopic(std::string_view name, std::string_view text) const {
    const std::filesystem::path file = Topics() / (std::string(name) + ".topic");
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  // A session's options with the topics here.
  PtySession::Options Options() const {
    PtySession::Options options;
    options.env = {{"XDG_DATA_HOME", dir.string()}};
    return options;
  }
  std::filesystem::path dir;
};

TEST(UserTopics, WrittenSavedReopenedAfterARestartAndPrinted) {
  ScratchHome home;
  ASSERT_FALSE(home.path().empty());
  const std::filesystem::path printer = home.path() / "printer.prn";
  PtySession::Options options;
  options.env = {{"XDG_DATA_HOME", home.path().string()}, {"CLINAVEX_PRINTER", "file:" + printer.string()}};
  {
    PtySession session(options);
    ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
    session.Send(std::string(keys::Enter) + keys::Times(3, keys::Down) + std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("New topic...")) << session.Screen();
    session.Send(std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("Name of the new topic:")) << session.Screen();
    session.Type("Gout flare");
    session.Send(std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("Editing: Gout flare")) << session.Screen();
    session.Type("Colchicine 1.2 mg, then 0.6 mg an hour later");
    session.Send(std::string(kF2));
    session.SendEsc();
    ASSERT_TRUE(session.WaitForText("Gout flare")) << session.Screen();
    EXPECT_FALSE(session.Contains("Editing:")) << session.Screen();
  }
  EXPECT_EQ(ReadFile(home.path() / "clinavex/topics/Gout flare.topic"),
            "Colchicine 1.2 mg, then 0.6 mg an hour later\n");

  PtySession session(options);
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(std::string(keys::Right) + std::string(keys::Enter) + keys::Times(5, keys::Down) +
               std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Gout flare")) << session.Screen();
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Gout flare   Page #1")) << session.Screen();
  EXPECT_EQ(session.Row(3).substr(0, 45), " Colchicine 1.2 mg, then 0.6 mg an hour later") << session.Screen();

  session.SendEsc();
  session.SendEsc();
  session.SendEsc();
  session.Send(std::string(keys::Left) + std::string(keys::Enter) + keys::Times(3, keys::Down) +
               std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("New topic...")) << session.Screen();
  session.Send(std::string(keys::Down) + std::string(kF3));
  ASSERT_TRUE(session.WaitForText("Print preview: Gout flare")) << session.Screen();
  session.Type("P");
  ASSERT_TRUE(session.WaitFor([&] { return ReadFile(printer).size() > 0; })) << session.Screen();
  EXPECT_EQ(ReadFile(printer),
            "Gout flare   Page 1 of 1\r\n\r\nColchicine 1.2 mg, then 0.6 mg an hour later\r\n\f\r\n");
}

// Killed at once after F2, again and again with the kill a little later
// each time: the topic's file is always one whole version, the old or the
// new, never a part of one.
TEST(UserTopics, KilledDuringASaveLeavesAWholeVersion) {
  ScratchHome home;
  ASSERT_FALSE(home.path().empty());
  const std::filesystem::path topics = home.path() / "clinavex/topics";
  std::filesystem::create_directories(topics);
  std::string page;
  for (int row = 0; row < 22; ++row) page += std::string(78, static_cast<char>('a' + row % 26)) + "\n";
  const std::string old_text = page + "\f\n" + page + "\f\n" + page + "\f\n" + page;
  const std::filesystem::path file = topics / "Long.topic";
  std::ofstream(file, std::ios::binary) << old_text;
  PtySession::Options options;
  options.env = {{"XDG_DATA_HOME", home.path().string()}};
  for (int attempt = 0; attempt < 8; ++attempt) {
    SCOPED_TRACE(attempt);
    const std::string before = ReadFile(file);
    PtySession session(options);
    ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
    session.Send(std::string(keys::Enter) + keys::Times(3, keys::Down) + std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("New topic...")) << session.Screen();
    session.Send(std::string(keys::Down) + std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("Editing: Long")) << session.Screen();
    session.Send("\x1b[3~");  // Del: the first character goes
    session.SendRaw(kF2);
    ::usleep(static_cast<useconds_t>(attempt * 300));
    session.Signal(SIGKILL);
    session.WaitExit();
    const std::string after = ReadFile(file);
    EXPECT_TRUE(after == before || after == before.substr(1)) << after.size() << " bytes";
  }
}

// File > "Topic editor...", the topic `entry` lines below "New topic...",
// open in the editor.
bool EditorOn(PtySession& session, int entry, std::string_view name) {
  if (!session.PassStartScreens()) return false;
  session.Send(std::string(keys::Enter) + keys::Times(3, keys::Down) + std::string(keys::Enter));
  if (!session.WaitForText("New topic...")) return false;
  session.Send(keys::Times(entry, keys::Down) + std::string(keys::Enter));
  return session.WaitForText("Editing: " + std::string(name));
}

std::vector<std::string> FilesIn(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A save past the file size limit (ulimit -f 4): the write fails, the
// program says so and goes on, the old version and nothing else is left.
TEST(UserTopics, ASavePastTheFileSizeLimitFailsAndLeavesNoTemporaryFile) {
  ScratchHome home;
  std::string page;
  for (int row = 0; row < 22; ++row) page += std::string(78, 'a') + "\n";
  const std::string text = page + "\f\n" + page + "\f\n" + page + "\f\n" + page;  // about 7 kB
  const std::filesystem::path topics = home.WriteTopic("Long", text).parent_path();
  const PtySession::Options options = home.Options();
  rlimit before{};
  ::getrlimit(RLIMIT_FSIZE, &before);
  rlimit small = before;
  small.rlim_cur = 4 * 1024;
  ::setrlimit(RLIMIT_FSIZE, &small);  // inherited by the program alone
  PtySession session(options);
  ::setrlimit(RLIMIT_FSIZE, &before);
  ASSERT_TRUE(EditorOn(session, 1, "Long")) << session.Screen();
  session.Send("\x1b[3~");  // Del
  session.Send(std::string(kF2));
  ASSERT_TRUE(session.WaitForText("could not be saved:")) << session.Screen();
  EXPECT_TRUE(session.Contains("File too large")) << session.Screen();
  EXPECT_FALSE(session.WaitExit(std::chrono::milliseconds(100)).has_value()) << "the program goes on";
  EXPECT_EQ(ReadFile(topics / "Long.topic"), text);
  EXPECT_EQ(FilesIn(topics), std::vector<std::string>{"Long.topic"}) << "a temporary file is left";
}

// Typed and pasted text the PC character set cannot show is spelt in what
// it can, never dropped: a dash, curly quotes and an ellipsis saved plain,
// a letter the set has (e acute) kept as it is.
TEST(UserTopics, TypedAndPastedPunctuationIsTransliteratedNotDropped) {
  ScratchHome home;
  const std::filesystem::path file = home.WriteTopic("Plan", "kept\n");
  PtySession session(home.Options());
  ASSERT_TRUE(EditorOn(session, 1, "Plan")) << session.Screen();
  session.Send("Na \xe2\x80\x94 caf\xc3\xa9 ");
  session.Send("\x1b[200~\xe2\x80\x9c" "check\xe2\x80\x9d\xe2\x80\xa6\xc2\xa0\x1b[201~");
  ASSERT_TRUE(session.WaitForText("(changed)")) << session.Screen();
  session.Send(std::string(kF2));
  ASSERT_TRUE(session.WaitFor([&] { return ReadFile(file) != "kept\n"; })) << session.Screen();
  EXPECT_EQ(ReadFile(file), "Na - caf\xc3\xa9 \"check\"... kept\n");
}

// The window shrunk below 80 x 25 while a topic has changes not saved:
// Esc on the notice does not end the program and lose them; enlarged
// again, the editor is as it was and F2 saves.
TEST(UserTopics, TheSizeNoticeOverChangesNotSavedDoesNotLeave) {
  ScratchHome home;
  const std::filesystem::path file = home.WriteTopic("Plan", "kept\n");
  PtySession session(home.Options());
  ASSERT_TRUE(EditorOn(session, 1, "Plan")) << session.Screen();
  session.Send("x");
  session.Resize(80, 24);
  ASSERT_TRUE(session.WaitForText("Your changes are not saved yet: enlarge the window to go on."))
      << session.Screen();
  EXPECT_FALSE(session.Contains("Press Esc to leave")) << session.Screen();
  session.SendEsc();
  EXPECT_FALSE(session.WaitExit(std::chrono::milliseconds(300)).has_value()) << "Esc left, losing the change";
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitForText("(changed)")) << session.Screen();
  session.Send(std::string(kF2));
  EXPECT_EQ(ReadFile(file), "xkept\n");

  // Saved: the notice offers its way out again.
  session.Resize(80, 24);
  ASSERT_TRUE(session.WaitForText("Press Esc to leave Clinavex.")) << session.Screen();
  session.SendEsc();
  EXPECT_EQ(session.WaitExit(), 0);
}

// Two programs open one topic; the first saves, then the second: it asks
// before it saves over the first one's version, and keeps it beside.
TEST(UserTopics, TwoProgramsSavingOneTopicLoseNoUpdateSilently) {
  ScratchHome home;
  const std::filesystem::path file = home.WriteTopic("Plan", "start\n");
  PtySession first(home.Options()), second(home.Options());
  ASSERT_TRUE(EditorOn(first, 1, "Plan")) << first.Screen();
  ASSERT_TRUE(EditorOn(second, 1, "Plan")) << second.Screen();
  first.Send("A");
  first.Send(std::string(kF2));
  ASSERT_EQ(ReadFile(file), "Astart\n");
  second.Send(std::string(kF2));  // nothing changed in the second: nothing written
  ASSERT_TRUE(second.WaitForText("Nothing was changed here, so the")) << second.Screen();
  EXPECT_EQ(ReadFile(file), "Astart\n");
  second.Send(" ");
  second.Send("B");
  second.Send(std::string(kF2));
  ASSERT_TRUE(second.WaitForText("Another program changed this topic's file since")) << second.Screen();
  EXPECT_EQ(ReadFile(file), "Astart\n") << "saved over before the answer";
  second.Type("Y");
  ASSERT_TRUE(second.WaitForText("The file's earlier text is kept as")) << second.Screen();
  EXPECT_EQ(ReadFile(file), "Bstart\n");
  EXPECT_EQ(ReadFile(file.string() + ".orig"), "Astart\n");
}

}  // namespace
}  // namespace clinavex::e2e
