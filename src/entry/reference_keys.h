// The three reference keys: F1 help, F4 more information and F5
// bibliography. Each cuts its arguments as the keys always have and hands
// them to the table behind it, which shows the one screen that matches, or
// nothing at all, and returns with the screen as it was.
//
// The tables live in the feature folders above this one (help screens and
// bibliographies in aids/, more information in topics/), so the program
// installs them here at start-up; until then the keys show nothing.
#pragma once

#include <string_view>

namespace clinavex {

struct ReferenceDesk {
  void (*help)(std::string_view kind, std::string_view context) = nullptr;
  void (*more_info)(std::string_view context, int page) = nullptr;
  void (*bibliography)(std::string_view context) = nullptr;
  // Whether each would show anything; a desk without them is taken to.
  bool (*has_help)(std::string_view kind, std::string_view context) = nullptr;
  bool (*has_more_info)(std::string_view context, int page) = nullptr;
  bool (*has_bibliography)(std::string_view context) = nullptr;
};

void InstallReferenceDesk(const ReferenceDesk& desk);
// Whether every procedure of the installed desk is set.
bool ReferenceDeskComplete();

// kind: "Keys" (menus), "Key2" (list chooser) or "Info" (forms); cut to 4.
// context: cut to 35.
void ShowHelp(std::string_view kind, std::string_view context);
// context: cut to 255; page: the topic page on screen, 1 elsewhere.
void ShowMoreInfo(std::string_view context, int page);
// context: cut to 35.
void ShowBibliography(std::string_view context);

// Whether the key would show a screen in the context (cut alike): the key
// line offers only the keys that do.
bool HelpShown(std::string_view kind, std::string_view context);
bool MoreInfoShown(std::string_view context, int page);
bool BibliographyShown(std::string_view context);

}  // namespace clinavex
