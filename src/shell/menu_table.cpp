// The menu table: every item of the bar's six menus with its feature.
#include "shell/menu_table.h"

#include "aids/help_index.h"
#include "aids/medical_quotes.h"
#include "base/context_keys.h"
#include "calc/patient_values.h"
#include "checker/interaction_checker.h"
#include "forms/bedside_forms.h"
#include "forms/calculator_forms.h"
#include "forms/popup_calculator.h"
#include "lookups/drug_dosing.h"
#include "lookups/health_maintenance.h"
#include "lookups/translator.h"
#include "print/off_work_form.h"
#include "shell/main_loop.h"
#include "shell/shell_screens.h"
#include "topics/list_chooser.h"
#include "topics/topic_lists.h"
#include "user_topics/user_topic_screens.h"

namespace clinavex {
namespace {

// An item whose feature takes no argument.
template <void (*Feature)()>
void Run(std::string_view) {
  Feature();
}

// A topic group: its list goes into the shared working list first.
void TopicGroup(std::string_view item) {
  const BuiltInList* list = FindList(item);
  if (list == nullptr) return;
  WorkingTopicList = list->entries;
  WorkingTopicCount = list->count;
  ChooseTopic(item, WorkingTopicCount, WorkingTopicList);
}

// "Antibiotics...", "Patient educ...", "Scores..." and "Equivalents...":
// their lists are passed directly.
void ChooseFromList(std::string_view item) {
  const BuiltInList* list = FindList(item);
  if (list != nullptr) ChooseTopic(item, list->count, list->entries);
}

void GentTobraDose(std::string_view) {
  EstimateCreatinineClearance(PatientWeight, CreatinineClearance);
  ShowAminoglycosideDosing(PatientWeight, CreatinineClearance);
}

// An item without a screen of its own under F1 or F5 says so here; the
// menus' F1 and F5 then show nothing for it.
constexpr MenuItem kFileItems[] = {
    {.text = key::kAboutClinavex, .run = Run<ShowAbout>, .bibliography = false},
    {.text = key::kHelpIndex, .run = Run<ShowHelpIndex>, .help = false, .bibliography = false},
    {.text = key::kSetup, .run = RunSetup, .bibliography = false},
    {.text = key::kTopicEditor, .run = Run<RunTopicEditor>, .bibliography = false},
    {.text = key::kExit, .run = Run<ConfirmQuit>, .bibliography = false},
};

constexpr MenuItem kTopicItems[] = {
    {.text = key::kDifferentials, .run = TopicGroup, .bibliography = false},
    {.text = key::kGynecology, .run = TopicGroup, .bibliography = false},
    {.text = key::kMedicine, .run = TopicGroup, .bibliography = false},
    {.text = key::kPediatrics, .run = TopicGroup, .bibliography = false},
    {.text = key::kSurgery, .run = TopicGroup, .bibliography = false},
    {.text = key::kMiscellaneous, .run = Run<ShowUserTopics>, .bibliography = false},
};

constexpr MenuItem kFormulaItems[] = {
    {.text = key::kAnionGap, .run = RunFormula, .bibliography = false},
    {.text = key::kBloodGas, .run = RunBedsideForm},
    {.text = key::kBodyMassIndex, .run = RunBedsideForm},
    {.text = key::kBsa, .run = RunBedsideForm},
    {.text = key::kCrClearance, .run = RunFormula},
    {.text = key::kOsmolality, .run = RunBedsideForm},
    {.text = key::kPediatricIv, .run = RunFormula},
};

constexpr MenuItem kToolItems[] = {
    {.text = key::kApacheII, .run = Run<ComputeApacheII>},
    {.text = key::kCalculator, .run = Run<ShowPopupCalculator>, .bibliography = false},
    {.text = key::kCardiacRisk, .run = Run<ComputeCardiacRisk>, .bibliography = false},
    {.text = key::kFamilyApgar, .run = RunBedsideForm},
    {.text = key::kHealthMaintenance, .run = Run<ShowHealthMaintenance>, .help = false},
    {.text = key::kMedicalQuotes, .run = Run<ShowQuote>},
    {.text = key::kScores, .run = ChooseFromList, .bibliography = false},
};

constexpr MenuItem kPharmItems[] = {
    {.text = key::kAminophylline, .run = RunBedsideForm},
    {.text = key::kAntibiotics, .run = ChooseFromList},
    {.text = key::kDrugDosing, .run = Run<ShowDrugDosing>},
    {.text = key::kDrugInteractions, .run = Run<CheckInteractions>},
    {.text = key::kGentTobraDose, .run = GentTobraDose},
    {.text = key::kTranslator, .run = Run<ShowTranslator>},
    {.text = key::kEquivalents, .run = ChooseFromList, .bibliography = false},
};

constexpr MenuItem kPrintItems[] = {
    {.text = key::kOffWork, .run = Run<PrintOffWorkCertificate>, .bibliography = false},
    {.text = key::kPatientEduc, .run = ChooseFromList, .bibliography = false},
};

}  // namespace

const std::array<Menu, kMenuCount> MenuTable = {{
    {key::kFile, kFileItems},
    {key::kTopics, kTopicItems},
    {key::kFormulas, kFormulaItems},
    {key::kTools, kToolItems},
    {key::kPharm, kPharmItems},
    {key::kPrint, kPrintItems},
}};

int MenuColumn(int menu) {
  static constexpr int kColumns[kMenuCount] = {5, 12, 21, 32, 40, 48};
  return kColumns[menu - 1];
}

int ItemCount(int menu) { return static_cast<int>(MenuTable[menu - 1].items.size()); }

std::string_view MenuEntry(int menu, int entry) {
  static constexpr std::string_view kCounts[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
  const Menu& m = MenuTable[menu - 1];
  if (entry == 1) return m.title;
  if (entry == 2) return kCounts[m.items.size()];
  const std::size_t item = static_cast<std::size_t>(entry - 3);
  return item < m.items.size() ? m.items[item].text : std::string_view{};
}

const MenuItem* FindMenuItem(std::string_view title, std::string_view item) {
  for (const Menu& menu : MenuTable) {
    if (menu.title != title) continue;
    for (const MenuItem& entry : menu.items) {
      if (entry.text == item) return &entry;
    }
  }
  return nullptr;
}

}  // namespace clinavex
