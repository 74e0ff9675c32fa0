// The topic file format: a round trip, damaged files read as far as they are
// valid (control characters shown as marks that survive a save), the name
// rule, saving (the file's mode kept, its whole text kept beside it when
// asked), listing (files left out counted, stale temporary files removed)
// and removing in a scratch directory, no home at all, a save that a full
// disk cuts short, and the printed document.
#include "user_topics/format/user_topic_file.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/full_disk.h"
#include "support/user_topic_scratch.h"

namespace clinavex {
namespace {

UserTopic TwoPages() {
  UserTopic topic;
  topic.pages = {{U"Asthma action plan", U"", U"Step 1: SABA as needed"}, {U"Caf\u00e9 \u2264 2/week"}};
  return topic;
}

TEST(UserTopicFile, RoundTripKeepsPagesAndCharacters) {
  const std::string text = SerializeUserTopic(TwoPages());
  EXPECT_EQ(text, "Asthma action plan\n\nStep 1: SABA as needed\n\f\nCaf\xc3\xa9 \xe2\x89\xa4 2/week\n");
  const ParsedUserTopic parsed = ParseUserTopic(text);
  EXPECT_EQ(parsed.notice, "");
  EXPECT_EQ(parsed.topic, TwoPages());
}

TEST(UserTopicFile, TrailingBlankLinesAndEmptyPagesAreNotWritten) {
  UserTopic topic;
  topic.pages = {{U"one", U"", U""}, {}, {}};
  EXPECT_EQ(SerializeUserTopic(topic), "one\n");
  EXPECT_EQ(SerializeUserTopic(UserTopic{}), "");
  EXPECT_EQ(ParseUserTopic("").topic, UserTopic{});
}

struct DamagedCase {
  const char* what;
  std::string bytes;
  std::size_t pages;
  std::size_t first_page_lines;
  std::u32string first_line;
  std::string notice;  // expected to be contained; empty: no notice
};

std::string Lines(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += "line " + std::to_string(i) + "\n";
  return out;
}

TEST(UserTopicFile, DamagedFilesAreReadAsFarAsValid) {
  const DamagedCase cases[] = {
      {"five pages", "a\n\f\nb\n\f\nc\n\f\nd\n\f\ne\n", 4, 1, U"a", "more than 4 pages"},
      {"a long line", std::string(79, 'x') + "\nnext\n", 1, 2, std::u32string(78, U'x'),
       "line 1 of page 1 is longer than 78"},
      {"23 lines", Lines(23), 1, 22, U"line 1", "page 1 has more than 22 lines"},
      {"a stray byte", "ab\xff" "cd\nmore\n", 1, 1, U"ab", "not UTF-8 at byte 3"},
      {"an overlong slash", "a\xc0\xaf\n", 1, 1, U"a", "not UTF-8 at byte 2"},
      {"a surrogate", "a\xed\xa0\x80\n", 1, 1, U"a", "not UTF-8"},
      {"a cut-off character", "ab\xe2\x89", 1, 1, U"ab", "not UTF-8 at byte 3"},
      {"CR LF line ends", "one\r\ntwo\r\n\f\r\nthree\r\n", 2, 2, U"one", ""},
      {"a tab", "a\tb\n", 1, 1, U"a b", ""},
      // A form feed with carriage returns is no page break, now or saved.
      {"a form feed and two returns", "\f\r\r\ntwo\n", 1, 2, U"\uFFFD\uFFFD",
       "line 1 of page 1 holds control characters (shown as ?)"},
      {"escape and bell", "a\x1b[2Jb\x07\n", 1, 1, U"a\uFFFD[2Jb\uFFFD", "holds control characters"},
      {"a NUL and DEL", std::string("a\0b\x7f\n", 5), 1, 1, U"a\uFFFDb\uFFFD", "holds control"},
      {"a C1 control", "a\xc2\x9b" "b\n", 1, 1, U"a\uFFFDb", "holds control characters"},
      {"78 characters and two returns", std::string(78, 'x') + "\r\r\n", 1, 1,
       std::u32string(78, U'x'), "holds control characters"},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ParsedUserTopic parsed = ParseUserTopic(c.bytes);
    ASSERT_EQ(parsed.topic.pages.size(), c.pages);
    ASSERT_EQ(parsed.topic.pages[0].size(), c.first_page_lines);
    EXPECT_EQ(parsed.topic.pages[0][0], c.first_line);
    EXPECT_EQ(ParseUserTopic(SerializeUserTopic(parsed.topic)).topic, parsed.topic)
        << "a save and a new read show the same text";
    if (c.notice.empty()) {
      EXPECT_EQ(parsed.notice, "");
    } else {
      EXPECT_NE(parsed.notice.find(c.notice), std::string::npos) << parsed.notice;
    }
  }
  // Two faults: the first is named, the rest counted.
  EXPECT_EQ(ParseUserTopic(std::string(80, 'x') + "\n" + Lines(30)).notice,
            "line 1 of page 1 is longer than 78 characters (and more)");
}

// A plain file's pages are read without ParseUserTopic's conversions, and
// they are what it reads; any other file is left to it. At each limit and
// one past it: lines of 78 and 79 characters, pages of 22 and 23 lines,
// 4 and 5 pages.
TEST(UserTopicFile, PlainFilesReadAsTheParseReadsThem) {
  const std::string row78(78, 'x');
  std::string rows22, rows23;
  for (int i = 0; i < 22; ++i) rows22 += "row " + std::to_string(i) + "\n";
  rows23 = rows22 + "one more\n";
  struct Case {
    std::string bytes;
    bool plain;
  };
  const Case cases[] = {
      {"", true},
      {"one line", true},
      {"one line\n", true},
      {"a\n\nb\n\n", true},
      {"\f\n", true},
      {"\f", true},
      {"page one\n\f\n\f\npage three\n", true},
      {"1\n\f\n2\n\f\n3\n\f\n4\n", true},
      {"1\n\f\n2\n\f\n3\n\f\n4\n\f\n5\n", false},
      {row78 + "\n", true},
      {row78 + "y\n", false},
      {rows22, true},
      {rows23, false},
      {"tab\there", false},
      {"crlf\r\n", false},
      {"form\ffeed\n", false},
      {"caf\xC3\xA9\n", false},
      {"del\x7f\n", false},
      {"  blanks   kept  \n", true},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string_view>> pages;
    ASSERT_EQ(PlainUserTopicPages(c.bytes, pages), c.plain) << c.bytes;
    if (!c.plain) continue;
    const UserTopic parsed = ParseUserTopic(c.bytes).topic;
    ASSERT_EQ(pages.size(), parsed.pages.size()) << c.bytes;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      std::vector<std::string> lines;
      for (const std::u32string& line : parsed.pages[p]) lines.push_back(UserTopicLineUtf8(line));
      EXPECT_EQ(std::vector<std::string>(pages[p].begin(), pages[p].end()), lines) << c.bytes << " page " << p + 1;
    }
  }
}

TEST(UserTopicFile, NamesCannotLeaveTheTopicsDirectory) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case cases[] = {
      {"Asthma plan", true},  {"Diabetes (type 2), adult", true}, {"Dr. Lee's notes", true},
      {"", false},            {"../secrets", false},              {"a/b", false},
      {".hidden", false},     {" lead", false},                   {"trail ", false},
      {"tab\there", false},   {"line\nbreak", false},             {"caf\xc3\xa9", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserTopicNameProblem(c.name).empty(), c.ok) << c.name;
  }
  EXPECT_TRUE(UserTopicNameProblem(std::string(35, 'a')).empty());
  EXPECT_FALSE(UserTopicNameProblem(std::string(36, 'a')).empty());
}

TEST(UserTopicFile, DirectoryFollowsXdgDataHome) {
  testing::ScratchTopics scratch;
  EXPECT_EQ(UserTopicsDirectory(), scratch.root() / "clinavex" / "topics");
  const char* home = ::getenv("HOME");
  const std::string saved_home = home != nullptr ? home : "";
  ::setenv("XDG_DATA_HOME", "relative/path", 1);  // not absolute: ignored
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(UserTopicsDirectory(), std::filesystem::path("/home/someone/.local/share/clinavex/topics"));
  // No home at all: no place, rather than the root directory's.
  ::unsetenv("HOME");
  ::unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(UserTopicsDirectory(), std::filesystem::path());
  EXPECT_EQ(SaveUserTopic("plan", TwoPages()), "there is no place for your topics: HOME is not set");
  EXPECT_TRUE(ListUserTopics().empty());
  EXPECT_FALSE(LoadUserTopic("plan").ok);
  EXPECT_FALSE(std::filesystem::exists("plan.topic"));
  ::setenv("HOME", saved_home.c_str(), 1);
}

TEST(UserTopicFile, SaveListFindLoadAndRemove) {
  testing::ScratchTopics scratch;
  EXPECT_TRUE(ListUserTopics().empty()) << "no directory yet";
  ASSERT_EQ(SaveUserTopic("zinc", UserTopic{}), "");
  ASSERT_EQ(SaveUserTopic("Asthma plan", TwoPages()), "");
  scratch.Write(".Asthma plan.topic.Ab12Cd", "left by a crash");
  std::ofstream(scratch.topics() / "notes.txt") << "not a topic file";
  std::filesystem::create_directory(scratch.topics() / "folder.topic");
  EXPECT_EQ(ListUserTopics(), (std::vector<std::string>{"Asthma plan", "zinc"}));

  std::string name = "ASTHMA PLAN";
  ASSERT_TRUE(FindUserTopic(name));
  EXPECT_EQ(name, "Asthma plan");
  const UserTopicLoad load = LoadUserTopic(name);
  ASSERT_TRUE(load.ok) << load.error;
  EXPECT_EQ(load.parsed.topic, TwoPages());

  ASSERT_EQ(SaveUserTopic("Asthma plan", UserTopic{}), "") << "saved over the old version";
  EXPECT_EQ(scratch.Read("Asthma plan"), "");
  EXPECT_EQ(RemoveUserTopic("Asthma plan"), "");
  EXPECT_EQ(ListUserTopics(), std::vector<std::string>{"zinc"});
  EXPECT_FALSE(RemoveUserTopic("Asthma plan").empty()) << "already gone";
  EXPECT_FALSE(LoadUserTopic("missing").ok);
  EXPECT_FALSE(SaveUserTopic("../out", UserTopic{}).empty());
}

// The listing goes by each entry's type: a link is followed to what it
// names, and only a regular file is a topic.
TEST(UserTopicFile, ListsRegularFilesAndLinksToThemIgnoringCase) {
  testing::ScratchTopics scratch;
  const auto dir = scratch.topics();
  scratch.Write("banana", "b\n");
  scratch.Write("Apple", "a\n");
  scratch.Write("cherry", "c\n");
  std::filesystem::create_symlink(dir / "cherry.topic", dir / "Date.topic");
  std::filesystem::create_symlink(dir / "gone.topic", dir / "dangling.topic");
  std::filesystem::create_directory(dir / "folder.topic");
  std::filesystem::create_directory_symlink(dir / "folder.topic", dir / "to folder.topic");
  std::ofstream(dir / ".topic") << "hidden, no name";
  const UserTopicFiles files = ListUserTopicFiles();
  EXPECT_EQ(files.names, (std::vector<std::string>{"Apple", "banana", "cherry", "Date"}));
  EXPECT_EQ(files.left_out, 0);
  EXPECT_EQ(files.directory, dir);
  EXPECT_TRUE(LoadUserTopic("Date", files.directory).ok);
}

TEST(UserTopicFile, ASaveKeepsTheFilesModeAndANewOneTakesTheUmask) {
  testing::ScratchTopics scratch;
  struct Case {
    const char* what;
    int before;  // the file's mode before the save; 0: no file yet
    mode_t umask;
    int after;
  };
  const Case cases[] = {
      {"kept private", 0600, 022, 0600},
      {"group may read", 0640, 077, 0640},
      {"new, umask 022", 0, 022, 0644},
      {"new, umask 077", 0, 077, 0600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(scratch.topics() / "plan.topic");
    if (c.before != 0) ::chmod(scratch.Write("plan", "old\n").c_str(), static_cast<mode_t>(c.before));
    const mode_t previous = ::umask(c.umask);
    EXPECT_EQ(SaveUserTopic("plan", TwoPages()), "");
    ::umask(previous);
    struct stat status {};
    ASSERT_EQ(::stat((scratch.topics() / "plan.topic").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, static_cast<mode_t>(c.after));
  }
}

TEST(UserTopicFile, TheWholeFileIsKeptBesideItWhenAsked) {
  testing::ScratchTopics scratch;
  const std::string hand_written = "caf\xe9 au lait\nmore text after\n";
  ::chmod(scratch.Write("latin1", hand_written).c_str(), 0600);
  std::string kept;
  ASSERT_EQ(SaveUserTopic("latin1", TwoPages(), &kept), "");
  EXPECT_EQ(kept, "latin1.topic.orig");
  EXPECT_EQ(scratch.Read("latin1"), SerializeUserTopic(TwoPages()));
  std::ifstream in(scratch.topics() / kept, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), hand_written);
  struct stat status {};
  ASSERT_EQ(::stat((scratch.topics() / kept).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u) << "the copy as private as the file";

  ::chmod((scratch.topics() / "latin1.topic").c_str(), 0664);
  const mode_t previous = ::umask(027);
  ASSERT_EQ(SaveUserTopic("latin1", UserTopic{}, &kept), "");
  ::umask(previous);
  EXPECT_EQ(kept, "latin1.topic.orig2") << "an earlier copy is never written over";
  ASSERT_EQ(::stat((scratch.topics() / kept).c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0664u) << "the file's mode, whatever the umask";
  EXPECT_EQ(ListUserTopics(), std::vector<std::string>{"latin1"}) << "the copies are not topics";
}

TEST(UserTopicFile, StampsTellAnotherProgramsSave) {
  testing::ScratchTopics scratch;
  EXPECT_FALSE(StampUserTopic("plan").exists);
  scratch.Write("plan", "one\n");
  const UserTopicLoad load = LoadUserTopic("plan");
  ASSERT_TRUE(load.ok);
  EXPECT_EQ(load.stamp, StampUserTopic("plan"));
  scratch.Write("plan", "one, and two\n");  // another program's save
  EXPECT_NE(load.stamp, StampUserTopic("plan"));
}

TEST(UserTopicFile, ListingCountsWhatItLeavesOutAndRemovesStaleTemporaries) {
  testing::ScratchTopics scratch;
  scratch.Write("Plan", "one\n");
  scratch.Write("caf\xc3\xa9", "two\n");
  scratch.Write("a;b", "three\n");
  scratch.Write(".hidden", "four\n");
  const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  struct Temporary {
    const char* name;
    bool old;
    bool removed;
  };
  const Temporary temporaries[] = {
      {".Plan.topic.Ab12Cd", true, true},    // a save killed an hour ago
      {".Plan.topic.Xy34Zw", false, false},  // a save going on now
      {".notes.txt.Ab12Cd", true, false},    // not ours
  };
  for (const Temporary& t : temporaries) {
    std::ofstream(scratch.topics() / t.name) << "part";
    if (t.old) std::filesystem::last_write_time(scratch.topics() / t.name, old_time);
  }
  const UserTopicFiles files = ListUserTopicFiles();
  EXPECT_EQ(files.names, std::vector<std::string>{"Plan"});
  EXPECT_EQ(files.left_out, 3);
  EXPECT_EQ(LeftOutNotice(files).substr(0, 24), "3 files are not listed, ") << LeftOutNotice(files);
  EXPECT_EQ(LeftOutNotice(ListUserTopicFiles()).find('\n'), std::string::npos) << "one line";
  for (const Temporary& t : temporaries) {
    EXPECT_NE(std::filesystem::exists(scratch.topics() / t.name), t.removed) << t.name;
  }
}

TEST(UserTopicFile, AFullDiskKeepsTheSavedVersion) {
  testing::FullDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "mounting a small file system needs root";
  testing::ScratchTopics scratch;  // restores XDG_DATA_HOME afterwards
  ::setenv("XDG_DATA_HOME", disk.dir().c_str(), 1);
  ASSERT_EQ(SaveUserTopic("plan", TwoPages()), "");
  const std::string before = SerializeUserTopic(TwoPages());
  disk.Fill();

  UserTopic big;
  big.pages.assign(4, std::vector<std::u32string>(22, std::u32string(78, U'\u2264')));
  const std::string failure = SaveUserTopic("plan", big);
  EXPECT_NE(failure, "");
  std::ifstream in(UserTopicsDirectory() / "plan.topic", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
  for (const auto& entry : std::filesystem::directory_iterator(UserTopicsDirectory())) {
    EXPECT_EQ(entry.path().filename(), "plan.topic") << "no temporary file left behind";
  }
}

TEST(UserTopicFile, PrintedDocument) {
  EXPECT_EQ(UserTopicDocument("Asthma plan", TwoPages()),
            "Asthma plan   Page 1 of 2\r\n\r\nAsthma action plan\r\n\r\nStep 1: SABA as needed\r\n"
            "\f\r\nAsthma plan   Page 2 of 2\r\n\r\nCaf\xc3\xa9 \xe2\x89\xa4 2/week\r\n\f\r\n");
  // Control characters in the text never reach the printer as commands.
  UserTopic raw;
  raw.pages = {{std::u32string(U"a\x1b" "E\x07") + U'\0' + U"b\u009b" "c\f"}};
  EXPECT_EQ(UserTopicDocument("x", raw),
            "x   Page 1 of 1\r\n\r\na\xef\xbf\xbd" "E\xef\xbf\xbd\xef\xbf\xbd" "b\xef\xbf\xbd" "c\xef\xbf\xbd\r\n\f\r\n");
}

}  // namespace
}  // namespace clinavex
