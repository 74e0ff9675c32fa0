// The user's own topics in the menus: File > "Topic editor..." lists them
// (and "New topic...") to write, delete and print; Topics >
// "Miscellaneous..." lists them to read in the topic viewer.
#pragma once

#include <string_view>

namespace clinavex {

// File > "Topic editor...": the list of the user's topics; Enter edits one
// (or names a new one), Del deletes one after a question, F3 prints one.
// Returns on Esc with the screen as it was.
void RunTopicEditor();

// Topics > "Miscellaneous...": the list of the user's topics; Enter shows
// one in the topic viewer. Returns on Esc with the screen as it was.
void ShowUserTopics();

// The full-screen editor for the topic `name`, starting from its saved
// text (empty for a new topic). F2 saves; Esc asks about unsaved changes.
void EditUserTopic(std::string_view name);

// The saved topic in the print preview, from which it prints or is saved.
void PrintUserTopic(std::string_view name);

}  // namespace clinavex
