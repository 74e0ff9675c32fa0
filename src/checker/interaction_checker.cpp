// The checker's windows and its entry loop. Recognition and the findings
// are the drug names' and the tables' own functions, the same ones the
// `clinavex interactions` command runs, so both list the same lines. Each
// name is resolved once, as it is entered; the line list is filled once,
// from the findings, for the result pages.
#include "checker/interaction_checker.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "base/context_keys.h"
#include "base/cp437_glyphs.h"
#include "base/text_screen_model.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "entry/key_line.h"
#include "pharm/interactions/interaction_findings.h"
#include "pharm/names/drug_names.h"
#include "pharm/tables/interaction_list.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

constexpr std::string_view kTitle = "Medication interactions";
constexpr std::string_view kOwnContext = key::kInteractions;
constexpr std::string_view kNotFound = " is not in the tables";
constexpr int kMaxMedications = 20;
constexpr int kFieldWidth = 22;
// Entries on one page of the list window, which then reaches row 24.
constexpr int kListedPerPage = 14;

using TypedName = BoundedString<kMedicationNameLength>;

// The checker's state, reset at the start of every run. Entry n is [n - 1].
std::array<TypedName, kMaxMedications> EnteredNames;
std::array<NameString, kMaxMedications> CanonicalNames;
std::array<ResolvedName, kMaxMedications> Resolved;  // as resolved when entered
int MedCount = 0;
std::string DoneAnswer;
// The entries that came from the patient of the visit, before the first
// one typed here.
int FromPatient = 0;

// The keys each window offers: F4 has nothing to show in these windows
// but on a result page, and the checker's own context has no bibliography
// (F5 is the menu item's, from the menu).
constexpr KeyLineHint kFieldKeys[] = {{"Enter", "next"}, {"Esc", "quit"}, {"F1", "help"}};
constexpr KeyLineHint kGoOnKeys[] = {{"any key", "next"}, {"Esc", "quit"}, {"F1", "help"}};
constexpr KeyLineHint kSuggestionKeys[] = {
    {"Y", "take it"}, {"any key", "type again"}, {"Esc", "quit"}, {"F1", "help"}};

bool Escaped() { return FormContext == kEscapeContext; }

// Characters that fit from window column 3 up to the frame of a framed
// window `width` columns wide (the frame is its column width - 1).
constexpr int FitsFromColumn3(int width) { return width - 4; }

void Reset() {
  EnteredNames.fill(TypedName());
  CanonicalNames.fill(NameString());
  Resolved.fill(ResolvedName());
  ResetInteractionLines();
  MedCount = 0;
  DoneAnswer.clear();
  FormContext = kOwnContext;
}

// Waits for a key with `hints` on the key line, serving the reference keys
// for the checker's context (F4 is returned instead where a result page
// has its own use for it); Esc leaves "Escape" in the context.
KeyCode WaitKey(std::span<const KeyLineHint> hints, bool own_f4 = false) {
  return AwaitAnyKey(FormContext, hints, own_f4 ? kKeyF4 : KeyCode{0});
}

// False when the user left with Esc.
bool ShowIntroduction() {
  OpenWindow(15, 5, 62, 15, NormalColour, Framed, kTitle, kPressAnyKey);
  WriteAt(4, 3, "  This section examines a list of up to");
  WriteAt(4, 4, "twenty medications and identifies the");
  WriteAt(4, 5, "clinically significant drug interactions.");
  WaitKey(kGoOnKeys);
  CloseWindow();
  return !Escaped();
}

// The name as typed and the notice on row 3 (cut to fit inside the frame),
// and on row 4 a known name within two edits when there is one, which Y
// takes (the window one row taller for the line that says so). Returns the
// name taken, or nothing.
std::optional<std::string> ShowNotFound(const TypedName& name) {
  const auto suggestion = SuggestDrugName(name);
  OpenWindow(20, 4, 70, suggestion ? 11 : 10, AccentColour, Framed, kTitle,
             suggestion ? kYesOtherKeyFooter : kPressAnyKey);
  const int fits = FitsFromColumn3(70 - 20 + 1);
  WriteAt(3, 3, Cut(name.str() + std::string(kNotFound), fits));
  if (!suggestion) {
    WaitKey(kGoOnKeys);
    CloseWindow();
    return std::nullopt;
  }
  WriteAt(3, 4, Cut("did you mean " + *suggestion + "?", fits));
  WriteAt(3, 5, "Y takes it; any other key to type again.");
  const KeyCode key = WaitKey(kSuggestionKeys);
  CloseWindow();
  if (key == 'Y' || key == 'y') return suggestion;
  return std::nullopt;
}

// "  Medication #7: " ends in column 19, where the field begins; a number
// of two digits takes one leading blank fewer.
std::string PromptFor(int number) {
  return std::string(number < 10 ? "  " : " ") + "Medication #" + std::to_string(number) + ": ";
}

// Resolves a typed name into entry `n`; false (the entry left empty) when
// no dictionary knows it.
bool TakeName(int n, std::string_view typed);

// The patient's medications as the first entries, resolved again as any
// typed name is.
void TakePatientMedications() {
  FromPatient = 0;
  for (const VisitMedication& m : CurrentPatient().medications) {
    if (FromPatient == kMaxMedications) break;
    if (TakeName(FromPatient + 1, m.typed)) ++FromPatient;
  }
  MedCount = FromPatient;
}

// The names typed here join the patient's list.
void GivePatientMedications() {
  if (!PatientIsSet()) return;
  for (int i = FromPatient; i < kMaxMedications && !CanonicalNames[i].empty(); ++i) {
    AddPatientMedication(EnteredNames[i].str(), Resolved[i]);
  }
}

bool TakeName(int n, std::string_view typed) {
  EnteredNames[n - 1] = typed;
  CanonicalNames[n - 1] = "";
  Resolved[n - 1] = ResolvedName();
  auto resolved = ResolveDrugName(EnteredNames[n - 1]);
  if (!resolved) return false;
  CanonicalNames[n - 1] = resolved->canonical;
  Resolved[n - 1] = std::move(*resolved);
  return true;
}

// The entry window and its loop. False when the run ends with Esc (every
// window closed); true with the entry window closed and the list taken.
bool ReadMedications() {
  OpenWindow(15, 5, 60, 16, NormalColour, Framed, kTitle, "None");
  WriteAt(3, 3, "  Enter medications one at a time,");
  WriteAt(3, 4, "pressing <Enter> after each name.");
  WriteAt(3, 5, "Press <Enter> twice when done, to");
  WriteAt(3, 6, "generate a list of interactions.");
  if (FromPatient > 0) {
    WriteAt(3, 10, "Medications 1-" + std::to_string(FromPatient) + " are the patient's.");
  }
  SetColour(AccentColour);
  for (;;) {
    ++MedCount;
    WriteAt(3, 8, PromptFor(MedCount));
    std::string typed;
    EditTextField(20, 8, kFieldWidth, kMedicationNameLength, kFieldKeys, typed, FormContext);
    // A name refused here leaves no canonical name from an earlier pass.
    const bool found = TakeName(MedCount, typed);
    if (!found && !typed.empty() && !Escaped()) {
      const std::optional<std::string> taken = ShowNotFound(EnteredNames[MedCount - 1]);
      SetColour(NormalColour);
      if (!taken || !TakeName(MedCount, *taken)) {
        EnteredNames[MedCount - 1] = "";
        --MedCount;
      }
    }
    if (MedCount == 0) continue;
    if (MedCount != kMaxMedications && !EnteredNames[MedCount - 1].empty() && !Escaped()) continue;

    if (MedCount >= kMaxMedications) {
      DoneAnswer.assign(1, 'Y');  // not = "Y": GCC 12 reports a false -Wrestrict
    } else {
      OpenWindow(30, 8, 70, 14, AccentColour, Framed, "None", kYesNoFooter);
      WriteAt(3, 3, "Done entering meds (Y/N): ");
      EditYesNoField(29, 3, DoneAnswer, FormContext, true);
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
std::string ListLine(const TypedName& entered, const NameString& canonical) {
  constexpr int kFits = FitsFromColumn3(65 - 15 + 1);
  const std::string tail = " (" + canonical.str() + ")";
  const int room = kFits - static_cast<int>(tail.size());
  return Cut(entered, room < 0 ? 0 : static_cast<std::size_t>(room)) + tail;
}

// The list in pages of 14 entries. False when the user left with Esc.
bool ShowList(int n) {
  for (int first = 0; first == 0 || first < n; first += kListedPerPage) {
    const int shown = std::min(kListedPerPage, n - first);
    OpenWindow(15, 5, 65, shown + 10, NormalColour, Framed, "Medications entered:", kPressAnyKey);
    for (int i = 1; i <= shown; ++i) {
      WriteAt(3, i + 2, ListLine(EnteredNames[first + i - 1], CanonicalNames[first + i - 1]));
    }
    WaitKey(kGoOnKeys);
    CloseWindow();
    if (Escaped()) return false;
  }
  return true;
}

void ShowFewerThanTwo() {
  OpenWindow(15, 5, 60, 10, AccentColour, Framed, kTitle, kPressAnyKey);
  WriteAt(3, 3, " Less than two medications entered...");
  WaitKey(kGoOnKeys);
  CloseWindow();
}

// A finding's facts in full: severity and message, mechanism, what to do,
// source, in lines of at most 70 characters.
std::vector<std::string> DetailLines(const Finding& finding) {
  constexpr std::size_t kWidth = 70;
  std::vector<std::string> lines;
  const auto add = [&lines](std::string_view lead, std::string_view text) {
    std::string_view indent = lead;
    std::string rest = std::string(lead) + std::string(text);
    std::string_view left = rest;
    while (!left.empty()) {
      std::size_t cut = left.size();
      if (cut > kWidth) {
        cut = left.rfind(' ', kWidth);
        if (cut == std::string_view::npos || cut <= indent.size()) cut = kWidth;
      }
      lines.emplace_back(left.substr(0, cut));
      left.remove_prefix(cut);
      while (!left.empty() && left.front() == ' ') left.remove_prefix(1);
      if (!left.empty()) {
        rest = "  " + std::string(left);
        left = rest;
        indent = "  ";
      }
    }
  };
  add("", finding.header);
  for (const Fact& fact : finding.facts) {
    lines.emplace_back();
    add("", fact.effect);
    add("Mechanism: ", fact.family.empty() ? "as the message says (older tables)" : fact.family);
    add("What to do: ", fact.management);
    add("Source: ", fact.source);
  }
  return lines;
}

// F4 on a finding: its facts in a window of their own, paged when long.
void ShowFindingDetails(const Finding& finding) {
  constexpr int kRows = 17;
  static constexpr KeyLineHint kKeys[] = {{"any key", "next"}, {"Esc", "close"}};
  const std::vector<std::string> lines = DetailLines(finding);
  for (std::size_t first = 0; first < lines.size(); first += kRows) {
    OpenWindow(4, 3, 77, 23, NormalColour, Framed, "Interaction details", kPressAnyKey);
    for (std::size_t l = first; l < lines.size() && l < first + kRows; ++l) {
      const std::string& line = lines[l];
      const bool severity_line = line.starts_with("CONTRAINDICATED:") ||
                                 line.starts_with("MAJOR:") || line.starts_with("MODERATE:") ||
                                 line.starts_with("MINOR:");
      SetColour(severity_line ? AccentColour : NormalColour);
      WriteAt(3, static_cast<int>(l - first) + 2, line);
    }
    const KeyLineScope keys(kKeys);
    const KeyCode key = ReadCommandKey();
    CloseWindow();
    if (key == kKeyEsc) return;
  }
}

// The result page's key line: only the keys that do something on it.
std::vector<KeyLineHint> PageKeys(const ResultPage& page, int p, int page_count) {
  // Any key but these also goes on.
  static constexpr char kArrows[] = {kArrowUp, kArrowDown, '\0'};
  std::vector<KeyLineHint> keys;
  if (page.findings > 1) keys.push_back({kArrows, "pick"});
  if (page.findings > 0) keys.push_back({"F4", "details"});
  if (p > 1) keys.push_back({"PgUp", "back"});
  keys.push_back({"Enter", p < page_count ? "next" : "done"});
  keys.push_back({"Esc", "quit"});
  keys.push_back({"F1", "help"});
  return keys;
}

// The lines of result page `page`; the header of finding `selected` (from
// 0, of the whole list) highlighted.
void DrawPage(const ResultPage& page, const std::vector<int>& finding_first_line, int selected) {
  const int highlighted = selected >= 0 ? finding_first_line[static_cast<std::size_t>(selected)] : 0;
  for (int l = 1; l <= page.lines; ++l) {
    const int number = page.first_line + l - 1;
    const LineString& line = InteractionLine(number);
    const bool header = !line.str().starts_with(kEffectIndent);
    SetColour(number == highlighted ? HighlightColour : header ? NormalColour : AccentColour);
    WriteAt(2, l + 2, line);
  }
}

void ShowResultPages(const std::vector<Finding>& findings) {
  const std::vector<int> counts = FillInteractionLines(findings);
  std::vector<int> first_line;
  for (int line = 1; const int count : counts) {
    first_line.push_back(line);
    line += count;
  }
  const std::vector<ResultPage> pages = FindingPages(counts);
  const int page_count = static_cast<int>(pages.size());
  for (int p = 1; p <= page_count;) {
    const ResultPage& page = pages[static_cast<std::size_t>(p - 1)];
    OpenWindow(2, 3, 79, page.lines + 9, NormalColour, Framed, kTitle, kPressAnyKey);
    if (NoInteractionsNoted()) {
      WriteAt(3, 3, "No interactions noted...");
      WriteAt(3, 4, kTablesOnlyNote);
    } else if (p == page_count) {
      SetColour(NormalColour);
      WriteAt(3, page.lines + 4, kTablesOnlyNote);
    }
    int selected = page.findings > 0 ? page.first_finding : -1;
    int next = p + 1;
    for (bool waiting = true; waiting;) {
      if (!NoInteractionsNoted()) DrawPage(page, first_line, selected);
      const KeyCode key = WaitKey(PageKeys(page, p, page_count), true);
      const int last = page.first_finding + page.findings - 1;
      if (key == kKeyUp && selected > page.first_finding) {
        --selected;
      } else if (key == kKeyDown && selected >= 0 && selected < last) {
        ++selected;
      } else if (key == kKeyF4 && selected >= 0) {
        ShowFindingDetails(findings[static_cast<std::size_t>(selected)]);
      } else if (key == kKeyPgUp && p > 1) {
        next = p - 1;
        waiting = false;
      } else if (key != kKeyUp && key != kKeyDown && key != kKeyF4 && key != kKeyPgUp) {
        waiting = false;
      }
    }
    CloseWindow();
    if (Escaped()) return;
    p = next;
  }
}

}  // namespace

void CheckInteractions() {
  Reset();
  TakePatientMedications();
  if (!ShowIntroduction()) return;
  if (FromPatient < kMaxMedications && !ReadMedications()) return;
  GivePatientMedications();
  const int n = RecognisedCount();
  if (!ShowList(n)) return;
  if (n < 2) {
    ShowFewerThanTwo();
    return;
  }
  std::vector<Medication> medications;
  for (int i = 0; i < n; ++i) medications.push_back({EnteredNames[i].str(), Resolved[i]});
  ShowResultPages(FindInteractions(medications));
}

}  // namespace clinavex
