// A visit in the real binary for the tests of what it leaves on disk: a
// scratch directory with fresh XDG directories, a home, a temporary
// directory and a working directory for the program, a patient with
// values found in none of the program's own files, and the search of every
// file under the scratch directory for them (in a PDF's compressed streams
// too).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace clinavex::e2e {

// Values of hers that appear nowhere in the program's own files.
inline constexpr const char* kHerValues[] = {"61.7", "1.37", "AMIODARONE", "amiodarone"};

class VisitScratch {
 public:
  VisitScratch();
  ~VisitScratch();
  VisitScratch(const VisitScratch&) = delete;
  VisitScratch& operator=(const VisitScratch&) = delete;

  // The program's environment: its XDG directories, TMPDIR and HOME under
  // the scratch directory, and its working directory work/.
  PtySession::Options Options() const;
  const std::filesystem::path& dir() const { return dir_; }
  std::filesystem::path work() const { return dir_ / "work"; }
  // Every file under the scratch directory but `except` that holds one of
  // her values, with the value: "path: 61.7".
  std::vector<std::string> FilesHoldingHerValues(const std::filesystem::path& except = {}) const;

 private:
  std::filesystem::path dir_;
};

// The bytes of a file, with the text of every Flate stream of a PDF in it
// appended inflated.
std::string SearchableText(const std::filesystem::path& file);

// From the menu bar: Alt-P, E, her answers, M and her medication, Esc;
// false when a screen did not come.
bool SetHer(PtySession& session);

}  // namespace clinavex::e2e
