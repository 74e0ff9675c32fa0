// The checker's windows and its entry loop. Recognition and pairing are the
// dictionary's and the tables' own functions, the same ones the
// `clinavex interactions` command runs, so both list the same lines.
#include "checker/interaction_checker.h"

#include <array>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "base/context_keys.h"
#include "base/text_screen_model.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "pharm/drug_names.h"
#include "pharm/interaction_findings.h"
#include "pharm/interaction_list.h"

namespace clinavex {
namespace {

constexpr std::string_view kTitle = "Medication interactions";
constexpr std::string_view kOwnContext = key::kInteractions;
constexpr std::string_view kNotFound = " is not in the tables";
constexpr int kMaxMedications = 5;
constexpr int kFieldWidth = 22;

// The checker's state, reset at the start of every run. Entry n is [n - 1].
std::array<NameString, 20> EnteredNames;
std::array<NameString, 20> CanonicalNames;
int MedCount = 0;
std::string DoneAnswer;
std::vector<int> PageLines;  // lines shown on each result page

bool Escaped() { return FormContext == kEscapeContext; }

// Characters that fit from window column 3 up to the frame of a framed
// window `width` columns wide (the frame is its column width - 1).
constexpr int FitsFromColumn3(int width) { return width - 4; }

void Reset() {
  EnteredNames.fill(NameString());
  CanonicalNames.fill(NameString());
  ResetInteractionLines();
  PageLines.clear();
  MedCount = 0;
  DoneAnswer.clear();
  FormContext = kOwnContext;
}

// False when the user left with Esc.
bool ShowIntroduction() {
  OpenWindow(15, 5, 62, 15, NormalColour, Framed, kTitle, kPressAnyKey);
  WriteAt(4, 3, "  This section examines a list of up to");
  WriteAt(4, 4, "five medications and identifies the");
  WriteAt(4, 5, "clinically significant drug interactions.");
  AwaitKey(FormContext);
  CloseWindow();
  return !Escaped();
}

// The name as typed and the notice on row 3 (the field's 22 characters and
// the notice fit inside the frame), and on row 4 a known name within two
// edits when there is one.
void ShowNotFound(const NameString& name) {
  OpenWindow(20, 4, 70, 10, AccentColour, Framed, kTitle, kPressAnyKey);
  const int fits = FitsFromColumn3(70 - 20 + 1);
  WriteAt(3, 3, Cut(name.str() + std::string(kNotFound), fits));
  if (const auto suggestion = SuggestDrugName(name)) {
    WriteAt(3, 4, Cut("did you mean " + *suggestion + "?", fits));
  }
}

// The entry window and its loop. False when the run ends with Esc (every
// window closed); true with the entry window closed and the list taken.
bool ReadMedications() {
  OpenWindow(15, 5, 60, 16, NormalColour, Framed, kTitle, "None");
  WriteAt(3, 3, "  Enter medications one at a time,");
  WriteAt(3, 4, "pressing <Enter> after each name.");
  WriteAt(3, 5, "Press <Enter> twice when done, to");
  WriteAt(3, 6, "generate a list of interactions.");
  SetColour(AccentColour);
  for (;;) {
    ++MedCount;
    WriteAt(3, 8, "  Medication #" + std::to_string(MedCount) + ": ");
    std::string typed;
    EditTextField(20, 8, kFieldWidth, typed, FormContext);
    NameString& entered = EnteredNames[MedCount - 1];
    NameString& canonical = CanonicalNames[MedCount - 1];
    entered = typed;
    // A name refused here leaves no canonical name from an earlier pass.
    canonical = "";
    const auto resolved = ResolveDrugName(entered);
    const bool found = resolved.has_value();
    if (found) canonical = resolved->canonical;
    if (!found && !entered.empty() && !Escaped()) {
      ShowNotFound(entered);
      --MedCount;
      AwaitKey(FormContext);
      CloseWindow();
      SetColour(NormalColour);
    }
    if (MedCount == 0) continue;
    if (MedCount != kMaxMedications && !EnteredNames[MedCount - 1].empty() && !Escaped()) continue;

    if (MedCount >= kMaxMedications) {
      DoneAnswer.assign(1, 'Y');  // not = "Y": GCC 12 reports a false -Wrestrict
    } else {
      OpenWindow(30, 8, 70, 14, AccentColour, Framed, "None", kPressAnyKey);
      WriteAt(3, 3, "Done entering meds (Y/N): ");
      EditYesNoField(29, 3, DoneAnswer, FormContext);
      if (Escaped()) {
        CloseWindow();
        CloseWindow();
        return false;
      }
      --MedCount;  // the entry that ended the list is dropped
      CloseWindow();
    }
    if (DoneAnswer != "N") break;
  }
  if (Escaped()) {
    CloseWindow();
    return false;
  }
  FormContext = kOwnContext;
  CloseWindow();
  return true;
}

// The leading recognised entries.
int RecognisedCount() {
  int n = 0;
  while (n < static_cast<int>(CanonicalNames.size()) && !CanonicalNames[n].empty()) ++n;
  return n;
}

// "NAME (CANONICAL NAME)". When the two do not fit inside the frame, the
// typed name is shortened so that the canonical name shows whole.
std::string ListLine(const NameString& entered, const NameString& canonical) {
  constexpr int kFits = FitsFromColumn3(65 - 15 + 1);
  const std::string tail = " (" + canonical.str() + ")";
  const int room = kFits - static_cast<int>(tail.size());
  return Cut(entered, room < 0 ? 0 : static_cast<std::size_t>(room)) + tail;
}

// False when the user left with Esc.
bool ShowList(int n) {
  OpenWindow(15, 5, 65, n + 10, NormalColour, Framed, "Medications entered:", kPressAnyKey);
  for (int i = 1; i <= n; ++i) WriteAt(3, i + 2, ListLine(EnteredNames[i - 1], CanonicalNames[i - 1]));
  AwaitKey(FormContext);
  CloseWindow();
  return !Escaped();
}

void ShowFewerThanTwo() {
  OpenWindow(15, 5, 60, 10, AccentColour, Framed, kTitle, kPressAnyKey);
  WriteAt(3, 3, " Less than two medications entered...");
  AwaitKey(FormContext);
  CloseWindow();
}

void ShowResultPages() {
  PageLines = ResultPageLines(LineCount);
  const int page_count = static_cast<int>(PageLines.size());
  for (int p = 1; p <= page_count; ++p) {
    const int lines = PageLines[p - 1];
    OpenWindow(2, 3, 79, lines + 9, NormalColour, Framed, kTitle, kPressAnyKey);
    if (NoInteractionsNoted()) {
      WriteAt(3, 3, "No interactions noted...");
      WriteAt(3, 4, kTablesOnlyNote);
    } else {
      // A header line (odd) in the normal colour, its effect line (even)
      // in the accent colour.
      for (int l = 1; l <= lines; ++l) {
        SetColour(l % 2 == 1 ? NormalColour : AccentColour);
        WriteAt(2, l + 2, InteractionLine(FirstLineOfPage(p) + l - 1));
      }
    }
    AwaitKey(FormContext);
    CloseWindow();
    if (Escaped()) return;
  }
}

}  // namespace

void CheckInteractions() {
  Reset();
  if (!ShowIntroduction()) return;
  if (!ReadMedications()) return;
  const int n = RecognisedCount();
  if (!ShowList(n)) return;
  if (n < 2) {
    ShowFewerThanTwo();
    return;
  }
  CheckMedicationList(std::span<const NameString>(EnteredNames.data(), n),
                      std::span<const NameString>(CanonicalNames.data(), n));
  ShowResultPages();
}

}  // namespace clinavex
