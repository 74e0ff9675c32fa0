// The windows of the user's own topics: the two lists, the name prompt, the
// full-screen editor, and the questions and notices around them. The files
// themselves are read and written by user_topics/format/user_topic_file.
#include "user_topics/user_topic_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "base/context_keys.h"
#include "base/cp437.h"
#include "base/cp437_glyphs.h"
#include "base/text_case.h"
#include "base/text_screen_model.h"
#include "base/word_wrap.h"
#include "console/console.h"
#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/key_line.h"
#include "entry/field_editors.h"
#include "entry/list_keys.h"
#include "entry/reference_keys.h"
#include "print/print_preview.h"
#include "topics/topic_command.h"
#include "topics/topic_viewer.h"
#include "user_topics/format/user_topic_file.h"
#include "user_topics/topic_edit_buffer.h"

namespace clinavex {
namespace {

constexpr std::string_view kFooter = "  Esc-quit        F1-help   ";
constexpr int kMessageWidth = 56;

// A framed notice of one to three lines; any key closes it.
void ShowNotice(std::string_view title, std::vector<std::string> lines, bool error = false) {
  const ColourPair colour = error ? AccentColour : NormalColour;
  // Lines on rows 3 on; under them a blank row, the footer rule and bar.
  TextScreen screen{{10, 9, 70, 13 + static_cast<int>(lines.size())}, colour, std::string(title), {}};
  int row = 3;
  for (std::string& line : lines) screen.lines.push_back({3, row++, colour, Cut(line, kMessageWidth)});
  ShowTextScreen(screen);
}

// A Y/N question in a small window, under a few lines saying what it is
// about; true for Y. Esc answers no.
bool AskYesNo(std::string_view title, const std::string& question,
              const std::vector<std::string>& about = {}) {
  ContextString context = "Topic editor...";
  std::string answer;
  const int width = static_cast<int>(question.size());
  const int lines = static_cast<int>(about.size());
  const int left = about.empty() ? 15 : 10;
  int widest = width + 2;  // the answer's place after the question
  for (const std::string& line : about) {
    widest = std::max(widest, static_cast<int>(std::min<std::size_t>(line.size(), kMessageWidth)));
  }
  OpenWindow(left, 9, std::max(left + 50, left + widest + 6), 14 + lines + (lines > 0 ? 1 : 0),
             NormalColour, Framed, title, kFooter);
  int row = 3;
  for (const std::string& line : about) WriteAt(3, row++, Cut(line, kMessageWidth));
  if (lines > 0) ++row;
  WriteAt(3, row, question);
  EditYesNoField(4 + width, row, answer, context);
  CloseWindow();
  return context != kEscapeContext && answer == "Y";
}

// A topic as it was read: its text, and what the editor must know before
// it saves over the file.
struct OpenedTopic {
  UserTopic topic;
  UserTopicStamp stamp;  // the file's version when read (none for a new topic)
  bool partial = false;  // only the file's valid part was read
};

// The saved topic, with a notice first when its file is not all valid;
// false (after a notice) when it cannot be read at all.
bool LoadWithNotice(std::string_view name, OpenedTopic& opened) {
  const UserTopicLoad load = LoadUserTopic(name);
  if (!load.ok) {
    ShowNotice("Topic", {Cut(name, kMessageWidth) + " could not be read:", load.error}, true);
    return false;
  }
  if (!load.parsed.notice.empty()) {
    ShowNotice("Topic", {"This topic's file is not all valid: " , load.parsed.notice,
                         "It is shown as far as it is valid."});
  }
  opened.topic = load.parsed.topic;
  opened.stamp = load.stamp;
  opened.partial = !load.parsed.notice.empty();
  return true;
}

bool LoadWithNotice(std::string_view name, UserTopic& topic) {
  OpenedTopic opened;
  if (!LoadWithNotice(name, opened)) return false;
  topic = std::move(opened.topic);
  return true;
}

// Built-in topics' names are not taken by the user's own, so that a name
// always finds one topic.
bool IsBuiltInTopicName(std::string_view name) {
  const std::string wanted = LowerCase(name);
  for (std::string_view built_in : AllTopicNames()) {
    if (LowerCase(built_in) == wanted) return true;
  }
  return false;
}

// A notice on the files the list leaves out, when it leaves any.
void NoticeLeftOut(const UserTopicFiles& files) {
  if (files.left_out > 0) ShowNotice("Topics not listed", WrapWords(LeftOutNotice(files), kMessageWidth));
}

// --- a scrolling list of names

// A key read with the list's keys on row 25, which is given back before
// the key is acted on, so that the windows the key opens have the row.
KeyCode ReadListKey(std::span<const KeyLineHint> hints) {
  const KeyLineScope keys(hints);
  return ReadCommandKey();
}

class NameList {
 public:
  static constexpr int kVisible = 15;

  NameList(std::string_view title, std::vector<std::string> entries)
      : title_(title), entries_(std::move(entries)) {}

  // Opens the window and draws the entries; the window stays open.
  void Open() {
    const int rows = std::max(1, std::min(kVisible, static_cast<int>(entries_.size())));
    OpenWindow(19, 5, 61, rows + 6, NormalColour, Framed, title_, "None");
    Draw();
  }
  void Close() { CloseWindow(); }

  // Up/Down (wrapping), PgUp/PgDn, Home/End; false for any other key.
  bool Move(KeyCode key) {
    if (!MoveInList(key, selected_, static_cast<int>(entries_.size()), kVisible)) return false;
    Draw();
    return true;
  }

  int selected() const { return selected_; }
  const std::string& entry() const { return entries_[static_cast<std::size_t>(selected_)]; }
  bool empty() const { return entries_.empty(); }

 private:
  void Draw() {
    const int count = static_cast<int>(entries_.size());
    if (selected_ < top_) top_ = selected_;
    if (selected_ >= top_ + kVisible) top_ = selected_ - kVisible + 1;
    for (int i = 0; i < std::min(kVisible, count); ++i) {
      const int index = top_ + i;
      SetColour(NormalColour);
      WriteAt(2, i + 2, std::string(39, ' '));
      SetColour(index == selected_ ? HighlightColour : NormalColour);
      WriteAt(3, i + 2, entries_[static_cast<std::size_t>(index)]);
    }
    SetColour(NormalColour);
  }

  std::string title_;
  std::vector<std::string> entries_;
  int selected_ = 0;
  int top_ = 0;
};

// --- the name of a new topic

// A one-line field for a topic name: the characters a name may hold, Left,
// Right, Home, End, Backspace, Del; Enter accepts a name the rules allow
// and that no saved topic has; Esc gives up (empty).
std::string AskNewTopicName() {
  OpenWindow(12, 9, 68, 15, NormalColour, Framed, "New topic", kFooter);
  WriteAt(3, 2, "Name of the new topic:");
  std::string name;
  std::size_t at = 0;
  const auto redraw = [&] {
    SetColour(HighlightColour);
    WriteAt(3, 3, name + std::string(kUserTopicNameLength - name.size(), ' '));
    SetColour(NormalColour);
    GotoXY(3 + static_cast<int>(at), 3);
  };
  const auto say = [&](std::string_view text) {
    SetColour(NormalColour);
    WriteAt(3, 4, Cut(text, 52) + std::string(52 - std::min<std::size_t>(52, text.size()), ' '));
  };
  std::string result;
  for (;;) {
    redraw();
    CursorOn();
    const KeyCode key = ReadCommandKey();
    CursorOff();
    if (key == kKeyEsc) break;
    if (key == kKeyEnter) {
      std::string problem = UserTopicNameProblem(name);
      std::string saved = name;
      if (problem.empty() && FindUserTopic(saved)) problem = "a topic of that name exists";
      if (problem.empty() && IsBuiltInTopicName(name)) problem = "a built-in topic has that name";
      if (problem.empty()) {
        result = name;
        break;
      }
      Beep(200);
      say(problem);
      continue;
    }
    if (key == kKeyF1) {
      ShowNotice("Help", {"Letters, digits, blanks and - _ ' ( ) , . & +",
                          "up to 35 characters; Enter to start writing,", "Esc to give up."});
      continue;
    }
    switch (key) {
      case kKeyLeft: at -= at > 0 ? 1 : 0; break;
      case kKeyRight: at += at < name.size() ? 1 : 0; break;
      case kKeyHome: at = 0; break;
      case kKeyEnd: at = name.size(); break;
      case kKeyBackspace:
        if (at > 0) name.erase(--at, 1);
        break;
      case kKeyDel:
        if (at < name.size()) name.erase(at, 1);
        break;
      default: {
        const char c = static_cast<char>(key);
        const std::string candidate = std::string(1, c == ' ' ? 'a' : c);
        if (key < 32 || key > 126 || name.size() == kUserTopicNameLength ||
            !UserTopicNameProblem(candidate).empty()) {
          Beep(200);
        } else {
          name.insert(at++, 1, c);
        }
      }
    }
  }
  CloseWindow();
  return result;
}

// --- the editor

constexpr std::string_view kEditorTitle = key::kTopicEditor;

void DrawEditorFooter() {
  const std::string bar(1, kDoubleVertical);
  DrawKeyHints({
      {AccentColour, " F2"},       {NormalColour, "-save " + bar},  {AccentColour, " F3"},
      {NormalColour, "-print " + bar}, {AccentColour, " F10"}, {NormalColour, "-delete " + bar},
      {AccentColour, " Ins"},      {NormalColour, "-mode " + bar},  {AccentColour, " PgUp/Dn"},
      {NormalColour, "-page " + bar},  {AccentColour, " F1"},  {NormalColour, "-help " + bar},
      {AccentColour, " Esc"},      {NormalColour, "-quit"},
  });
}

void DrawEditorHeader(std::string_view name, const TopicEditBuffer& buffer) {
  SetColour(PageColour);
  WriteAt(1, 1, std::string(80 - 1, ' '));
  WriteAt(2, 1, "Editing: " + std::string(name));
  WriteAt(50, 1, "Page #" + std::to_string(buffer.page() + 1) + "  " +
                     (buffer.insert() ? "Insert   " : "Overwrite") +
                     (buffer.modified() ? "  (changed)" : ""));
}

void DrawEditorPage(const TopicEditBuffer& buffer) {
  SetColour(PageColour);
  for (int row = 0; row < kUserTopicRows; ++row) {
    // One cell a character, so the cursor stands where the buffer says:
    // a character the PC set spells with several shows their first.
    std::string bytes;
    for (char32_t c : buffer.LineAt(row)) bytes += platform::Transliterated(c).front();
    bytes.resize(std::max(bytes.size(), static_cast<std::size_t>(kUserTopicColumns)), ' ');
    WriteAt(2, row + 2, bytes);
  }
}

// The editor's help and its list's: one screen in the help table, which
// the help index lists too.
void ShowEditorHelp() { ShowHelp("Info", key::kWritingOwnTopic); }

// Saves the buffer over the topic's file. Nothing is written when nothing
// was changed. A file of which only a part was shown, or that another
// program changed since it was read, is saved over only after a question,
// and its whole text is first kept beside it. True when the file now holds
// the buffer's text; false when it was not saved (the buffer still changed).
bool Save(std::string_view name, TopicEditBuffer& buffer, OpenedTopic& opened) {
  const UserTopicStamp now = StampUserTopic(name);
  if (!buffer.modified() && opened.stamp.exists) {
    if (now != opened.stamp) {
      ShowNotice("Topic", {"Another program changed this topic's file since it",
                           "was opened here. Nothing was changed here, so the",
                           "file was not written."});
    } else if (opened.partial) {
      ShowNotice("Topic", {"Nothing was changed, so the file was not written:",
                           "it still holds its whole text."});
    }
    return true;
  }
  const std::string kept =
      " Its text is first kept beside it as " + std::string(name) + ".topic.orig (or .orig2 and on).";
  const bool changed = now != opened.stamp;
  if (changed && now.exists) {
    if (!AskYesNo("Topic changed", "Save your text over it (Y/N):",
                  WrapWords("Another program changed this topic's file since it was opened here." + kept,
                            kMessageWidth))) {
      return false;
    }
  } else if (opened.partial && now.exists) {
    if (!AskYesNo("Save topic", "Save the shown text over the file (Y/N):",
                  WrapWords("Only the valid part of this topic's file is shown." + kept, kMessageWidth))) {
      return false;
    }
  }
  std::string kept_as;
  const bool keep = now.exists && (changed || opened.partial);
  const std::string failure = SaveUserTopic(name, buffer.Topic(), keep ? &kept_as : nullptr);
  if (!failure.empty()) {
    ShowNotice("Topic not saved", {Cut(name, kMessageWidth) + " could not be saved:", failure,
                                   "The saved version is unchanged."},
               true);
    return false;
  }
  buffer.MarkSaved();
  platform::SetUnsavedWork(false);
  opened.stamp = StampUserTopic(name);
  opened.partial = false;
  if (keep) ShowNotice("Topic saved", {"The file's earlier text is kept as", kept_as});
  return true;
}

// While the editor holds changes not saved, the terminal's Esc on its
// "enlarge the window" notice does not end the program.
struct UnsavedWorkGuard {
  ~UnsavedWorkGuard() { platform::SetUnsavedWork(false); }
};

// Asks and deletes; true when the topic is gone.
bool DeleteWithQuestion(std::string_view name) {
  if (!AskYesNo("Delete topic", "Delete " + Cut(name, 35) + " (Y/N):")) return false;
  const std::string failure = RemoveUserTopic(name);
  if (!failure.empty()) {
    ShowNotice("Topic not deleted", {Cut(name, kMessageWidth) + " could not be deleted:", failure}, true);
    return false;
  }
  return true;
}

}  // namespace

void EditUserTopic(std::string_view name_text) {
  const std::string name(name_text);
  OpenedTopic opened;
  std::string spelling = name;
  if (FindUserTopic(spelling) && !LoadWithNotice(name, opened)) return;
  TopicEditBuffer buffer(opened.topic);
  FormContext = kEditorTitle;
  OpenWindow(1, 2, 80, 25, PageColour, Unframed, "None", "None");
  DrawEditorFooter();
  const UnsavedWorkGuard unsaved_work;
  for (;;) {
    DrawEditorHeader(name, buffer);
    DrawEditorPage(buffer);
    SetColour(PageColour);
    GotoXY(buffer.column() + 2, buffer.row() + 2);
    CursorOn();
    platform::SetUnsavedWork(buffer.modified());
    const KeyCode key = ReadCommandKey();
    CursorOff();
    bool ok = true;
    switch (key) {
      case kKeyLeft: buffer.Left(); break;
      case kKeyRight: buffer.Right(); break;
      case kKeyUp: buffer.Up(); break;
      case kKeyDown: buffer.Down(); break;
      case kKeyHome: buffer.Home(); break;
      case kKeyEnd: buffer.End(); break;
      case kKeyPgUp: ok = buffer.PageUp(); break;
      case kKeyPgDn: ok = buffer.PageDown(); break;
      case kKeyIns: buffer.ToggleInsert(); break;
      case kKeyBackspace: ok = buffer.Backspace(); break;
      case kKeyDel: ok = buffer.Delete(); break;
      case kKeyEnter: ok = buffer.NewLine(); break;
      case kKeyF1: ShowEditorHelp(); break;
      case kKeyF2: Save(name, buffer, opened); break;
      case kKeyF3:
        if (buffer.modified()) {
          ShowNotice("Print", {"Save the topic (F2) first: what is printed", "is the saved topic."});
        } else {
          PrintUserTopic(name);
        }
        break;
      case kKeyF10: {
        std::string existing = name;
        if (!FindUserTopic(existing)) {
          ShowNotice("Delete topic", {"This topic has not been saved yet."});
        } else if (DeleteWithQuestion(name)) {
          CloseWindow();
          return;
        }
        break;
      }
      case kKeyEsc:
        if (buffer.modified()) {
          ContextString context = kEditorTitle;
          std::string answer;
          OpenWindow(15, 9, 65, 14, NormalColour, Framed, "Unsaved changes", kFooter);
          WriteAt(3, 3, "Save the changes to this topic (Y/N):");
          EditYesNoField(41, 3, answer, context);
          CloseWindow();
          if (context == kEscapeContext) break;  // back to writing
          if (answer == "Y" && !Save(name, buffer, opened)) break;
        }
        CloseWindow();
        return;
      default:
        ok = key >= 32 && buffer.Type(platform::Cp437ToUnicode(key));
        break;
    }
    if (!ok) Beep(200);
  }
}

void PrintUserTopic(std::string_view name) {
  UserTopic topic;
  if (!LoadWithNotice(name, topic)) return;
  PrintItem item;
  item.title = std::string(name);
  item.text = UserTopicDocument(name, topic, "\n");
  ShowPrintPreview(item);
}

void RunTopicEditor() {
  for (bool reopen = true; reopen;) {
    reopen = false;
    std::vector<std::string> entries = {"New topic..."};
    UserTopicFiles files = ListUserTopicFiles();
    NoticeLeftOut(files);
    for (std::string& name : files.names) entries.push_back(std::move(name));
    NameList list(kEditorTitle, entries);
    list.Open();
    // Del and F3 work on a saved topic only, so a list of "New topic..."
    // alone does not offer them.
    static constexpr KeyLineHint kKeys[] = {{"Up/Down", "move"}, {"Enter", "write/edit"},
                                            {"Del", "delete"}, {"F3", "print"}, {"F1", "help"},
                                            {"Esc", "close"}};
    static constexpr KeyLineHint kNewOnlyKeys[] = {{"Enter", "write"}, {"F1", "help"}, {"Esc", "close"}};
    const std::span<const KeyLineHint> hints =
        entries.size() > 1 ? std::span<const KeyLineHint>(kKeys) : std::span<const KeyLineHint>(kNewOnlyKeys);
    for (bool done = false; !done;) {
      const KeyCode key = ReadListKey(hints);
      if (list.Move(key)) continue;
      const bool is_new = list.selected() == 0;
      switch (key) {
        case kKeyEsc: done = true; break;
        case kKeyEnter: {
          const std::string name = is_new ? AskNewTopicName() : list.entry();
          if (name.empty()) break;
          EditUserTopic(name);
          done = reopen = true;  // the list may have changed
          break;
        }
        case kKeyDel:
          if (is_new) {
            Beep(200);
          } else if (DeleteWithQuestion(list.entry())) {
            done = reopen = true;
          }
          break;
        case kKeyF3:
          if (is_new) {
            Beep(200);
          } else {
            PrintUserTopic(list.entry());
          }
          break;
        case kKeyF1: ShowEditorHelp(); break;
        default: Beep(200); break;
      }
    }
    list.Close();
  }
}

void ShowUserTopics() {
  const UserTopicFiles files = ListUserTopicFiles();
  NoticeLeftOut(files);
  const std::vector<std::string>& names = files.names;
  if (names.empty()) {
    ShowNotice(kUserTopicsGroup, {"You have no topics of your own yet.",
                                  "Write one with File > Topic editor..."});
    return;
  }
  NameList list(kUserTopicsGroup, names);
  list.Open();
  static constexpr KeyLineHint kKeys[] = {
      {"Up/Down/PgUp/PgDn", "move"}, {"Enter", "read"}, {"F1", "help"}, {"Esc", "close"}};
  for (;;) {
    const KeyCode key = ReadListKey(kKeys);
    if (list.Move(key)) continue;
    switch (key) {
      case kKeyEsc: list.Close(); return;
      case kKeyEnter: {
        UserTopic topic;
        if (LoadWithNotice(list.entry(), topic)) ShowTopic(kUserTopicsGroup, list.entry());
        break;
      }
      case kKeyF1:
        ShowNotice("Help", {"Enter - read the highlighted topic",
                            "Esc   - close this list",
                            "Write and print topics with File > Topic editor..."});
        break;
      default: Beep(200); break;
    }
  }
}

}  // namespace clinavex
