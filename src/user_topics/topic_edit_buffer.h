// The text being edited in the topic editor: up to four pages of 22 lines
// of up to 78 characters, a cursor, and insert or overwrite mode. Pure: the
// editor's window draws it and turns keys into these operations. An
// operation that would break a limit changes nothing and returns false (the
// editor beeps).
#pragma once

#include <string>

#include "user_topics/format/user_topic_file.h"

namespace clinavex {

class TopicEditBuffer {
 public:
  explicit TopicEditBuffer(const UserTopic& topic);

  // The topic as it would be saved.
  UserTopic Topic() const;

  bool Type(char32_t c);
  bool NewLine();    // Enter: the rest of the line goes to a new line below
  bool Backspace();  // at a line's start, joins it to the line above
  bool Delete();     // at a line's end, joins the line below to it
  void Left();
  void Right();
  void Up();
  void Down();
  void Home() { column_ = 0; }
  void End() { column_ = static_cast<int>(Line().size()); }
  bool PageUp();
  bool PageDown();
  void ToggleInsert() { insert_ = !insert_; }

  int page() const { return page_; }  // 0-based
  int row() const { return row_; }    // 0-based within the page
  int column() const { return column_; }
  bool insert() const { return insert_; }
  bool modified() const { return modified_; }
  void MarkSaved() { modified_ = false; }
  const std::u32string& LineAt(int row) const {
    return pages_[static_cast<std::size_t>(page_)][static_cast<std::size_t>(row)];
  }

 private:
  std::u32string& Line() { return pages_[static_cast<std::size_t>(page_)][static_cast<std::size_t>(row_)]; }
  const std::u32string& Line() const { return LineAt(row_); }
  void ClampColumn();

  std::u32string pages_[kUserTopicPages][kUserTopicRows];
  int page_ = 0;
  int row_ = 0;
  int column_ = 0;
  bool insert_ = true;
  bool modified_ = false;
};

}  // namespace clinavex
