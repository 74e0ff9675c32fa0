// The user's own topics on disk. Each topic is one plain UTF-8 text file,
// NAME.topic, in $XDG_DATA_HOME/clinavex/topics/ (~/.local/share when the
// variable is unset or not absolute). Pages are separated by a line holding
// only a form feed. A page is the topic viewer's text area, 78 columns by
// 22 rows, and a topic has at most four pages.
//
// A file that breaks these limits (or is not UTF-8) is read as far as it is
// valid: the parse keeps what fits and says in one line what it left out.
// Control characters in the text are shown as ?. A save writes a temporary
// file beside the topic and renames it over the old one, so a crash, a
// kill or a full disk never loses the saved version; the file keeps its
// mode. With no home directory there is no place for topics: they are
// neither listed nor saved.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/context_keys.h"

namespace clinavex {

inline constexpr int kUserTopicPages = 4;
inline constexpr int kUserTopicRows = 22;
inline constexpr int kUserTopicColumns = 78;
inline constexpr std::size_t kUserTopicNameLength = 35;
// The Topics menu item that lists the user's topics; also the viewer's group
// for them.
inline constexpr std::string_view kUserTopicsGroup = key::kMiscellaneous;

// Pages of lines of code points; a page has at most kUserTopicRows lines of
// at most kUserTopicColumns code points, and there are 1 to kUserTopicPages
// pages.
struct UserTopic {
  std::vector<std::vector<std::u32string>> pages{{}};
  bool operator==(const UserTopic&) const = default;
};

struct ParsedUserTopic {
  UserTopic topic;
  std::string notice;  // empty when the whole file was valid
};

// The topic in `bytes` as far as it is valid.
ParsedUserTopic ParseUserTopic(std::string_view bytes);

// The pages of a topic file of printable ASCII lines (no tab, no carriage
// return; a form feed only as a line of its own) within a topic's limits:
// each page's lines as views of `bytes`, exactly as ParseUserTopic reads
// them, without its conversions. False for any other file, which needs
// ParseUserTopic. For looking through many files quickly.
bool PlainUserTopicPages(std::string_view bytes, std::vector<std::vector<std::string_view>>& pages);

// C0 and C1 control characters and DEL: none is kept in a topic's text,
// each becomes kReplacementCharacter.
bool IsControlCharacter(char32_t c);
inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The file text of `topic`: its lines ended by LF, trailing blank lines of
// each page and trailing empty pages left out, pages joined by a form-feed
// line.
std::string SerializeUserTopic(const UserTopic& topic);

// Where the topics live (not created by asking); empty when neither
// XDG_DATA_HOME (an absolute path) nor HOME is set.
std::filesystem::path UserTopicsDirectory();

// Why `name` cannot name a topic, or empty when it can. A name is 1 to 35
// characters of letters, digits, blanks and - _ ' ( ) , . & +, not starting
// with a blank or a full stop: it becomes a file name, so it can never
// name a path outside the topics directory.
std::string UserTopicNameProblem(std::string_view name);

// The saved topics, sorted ignoring case, and how many .topic files were
// left out because their names break the rule. Temporary files of saves
// that never finished, ten minutes old, are removed on the way.
struct UserTopicFiles {
  std::vector<std::string> names;
  int left_out = 0;
  std::string first_left_out;  // its file name, bytes beyond ASCII as ?
  std::filesystem::path directory;  // where they were listed
};
UserTopicFiles ListUserTopicFiles();
// One line on the files left out, or empty when none was.
std::string LeftOutNotice(const UserTopicFiles& files);

// The names of the saved topics, sorted ignoring case.
std::vector<std::string> ListUserTopics();

// The saved topic whose name is `name` ignoring case, if there is one
// (`name` then holds its saved spelling).
bool FindUserTopic(std::string& name);

// One version of a topic's file: another program's save (a second
// Clinavex, a text editor) changes it.
struct UserTopicStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint64_t size = 0;
  std::int64_t modified_ns = 0;
  bool operator==(const UserTopicStamp&) const = default;
};
// The file of `name` as it is now (exists false when there is none).
UserTopicStamp StampUserTopic(std::string_view name);

struct UserTopicLoad {
  bool ok = false;
  ParsedUserTopic parsed;
  UserTopicStamp stamp;  // the version read
  std::string error;     // why it could not be read, when not ok
};
// Reads only a regular file, and never waits on one.
UserTopicLoad LoadUserTopic(std::string_view name);
// The same from `directory`, the topics directory a listing was made in.
UserTopicLoad LoadUserTopic(std::string_view name, const std::filesystem::path& directory);

// The files of `names` (as a listing of `directory` gives them) read as
// LoadUserTopic reads one, without parsing them: a regular file only,
// never waiting, at most the largest valid topic's bytes. `found` is given
// each file read, with its index in `names`; a file that cannot be read is
// passed over. One opening of the directory serves every file.
void ReadUserTopicFiles(const std::vector<std::string>& names, const std::filesystem::path& directory,
                        const std::function<void(std::size_t, std::string_view)>& found);

// Saves `topic` as `name`; returns empty on success, else the reason, with
// the previous version (if any) left as it was. With `kept_as`, the file
// as it is first gets a copy beside it, NAME.topic.orig (or .orig2 and on,
// never over an earlier copy), whose file name `kept_as` receives; nothing
// is saved when the copy cannot be made.
std::string SaveUserTopic(std::string_view name, const UserTopic& topic,
                          std::string* kept_as = nullptr);

// Removes the topic's file; empty on success, else the reason.
std::string RemoveUserTopic(std::string_view name);

// The topic as printed: for each page a heading line with the name and page
// number, a blank line, the page's lines in UTF-8 and a form feed; lines end
// with `line_end`. No control character of the text reaches the printer.
std::string UserTopicDocument(std::string_view name, const UserTopic& topic,
                              std::string_view line_end = "\r\n");

// A line of code points in UTF-8.
std::string UserTopicLineUtf8(const std::u32string& line);

}  // namespace clinavex
