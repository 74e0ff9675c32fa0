// A topic of the user's own through the real binary: written in File >
// "Topic editor...", saved with F2, found again after a restart under
// Topics > "Miscellaneous...", and printed to a file port.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <signal.h>
#include <unistd.h>

#include <string>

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

}  // namespace
}  // namespace clinavex::e2e
