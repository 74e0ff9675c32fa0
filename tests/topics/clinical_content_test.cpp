// The facts a clinician acts on, each held by the text that carries it: a
// topic page as the viewer draws it, an antibiotic screen, or the F5 list
// that names the guideline the screen follows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "aids/bibliography.h"
#include "pharm/antibiotics/drug_of_choice.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

enum class Source { kPage, kAntibiotics, kBibliography };

struct Case {
  Source source;
  std::string_view group;  // the topic group of a page
  std::string_view name;   // topic, body system or F5 context
  int page;                // topic page, or antibiotic screen from 1
  std::vector<std::string_view> fragments;
};

std::string Joined(const std::vector<std::string>& rows) {
  std::string out;
  for (const std::string& row : rows) out += row + "\n";
  return out;
}

std::string TextOf(const Case& c) {
  switch (c.source) {
    case Source::kPage: return Joined(testing::DrawnPage(c.group, c.name, c.page).text);
    case Source::kAntibiotics: {
      const std::vector<TextScreen>* screens = DrugOfChoiceScreens(c.name);
      if (screens == nullptr || static_cast<int>(screens->size()) < c.page) return {};
      std::vector<std::string> rows;
      const TextScreen& screen = (*screens)[static_cast<std::size_t>(c.page - 1)];
      for (const ScreenLine& line : screen.lines) rows.push_back(line.text);
      return Joined(rows);
    }
    case Source::kBibliography:
      for (const Bibliography& entry : Bibliographies()) {
        if (!entry.contexts.Answers(c.name)) continue;
        std::vector<std::string> rows;
        for (const ScreenLine& line : BibliographyScreen(entry).lines) rows.push_back(line.text);
        return Joined(rows);
      }
      return {};
  }
  return {};
}

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      // Cholesterol: PREVENT named where it is, its bands for PREVENT-ASCVD
      // alone; each branch a condition, each box the goal of its group.
      {Source::kPage, "Medicine...", "Cholesterol", 3,
       {"then P on its last result box", "PREVENT-ASCVD 10-year risk only"}},
      {Source::kPage, "Medicine...", "Cholesterol", 4, {"Risk ≥ 3%", "Risk < 3% (low)"}},
      {Source::kPage, "Medicine...", "Cholesterol", 5,
       {"if ASCVD or ≥ 10%", "Goal LDL < 70 (non-HDL < 100)", "goal LDL < 55", "if 5 - <10%",
        "Goal LDL < 100 (non-HDL < 130)", "if 3 - <5%", "if LDL ≥ 190", "goal LDL at least"}},
      // Hyponatremia: 3% saline first for severe symptoms on page 1, the
      // limits and the re-lowering; urine sodium splits the losses.
      {Source::kPage, "Medicine...", "Hyponatremia", 1,
       {"ANY volume status", "3% saline first: 150 ml IV over 20 min",
        "10 mmol/l in the first 24 h and 8 in every 24 h", "high risk of osmotic demyelination",
        "re-lower"}},
      {Source::kPage, "Medicine...", "Hyponatremia", 2, {"≥ 275", "urine sodium.", "> 30", "≤ 30"}},
      {Source::kPage, "Medicine...", "Abnormal LFT", 4, {"A1AT, tTG-IgA", "elastography or"}},
      {Source::kPage, "Medicine...", "Anemia", 4, {"< 45 ng/ml", "A2 normal: alpha"}},
      {Source::kPage, "Pediatrics...", "Tylenol OD", 1,
       {"second level 4 h", "100 mg/kg over 16 h", "300 line",
        "stop NAC when acetaminophen < 10 mcg/ml, INR < 2, ALT falling"}},
      {Source::kPage, "Pediatrics...", "Sports PE", 2, {"medical clearance before contact"}},
      {Source::kPage, "Surgery...", "Breast mass", 3, {"imaging negative:", "biopsy or surgeon"}},
      {Source::kPage, "Gynecology...", "OCP use", 2,
       {"norgestimate, desogestrel or drospirenone", "Drospirenone can raise K+"}},
      // Syphilis by stage and product; the other STI regimens with their
      // durations.
      {Source::kAntibiotics, "", "STD's", 2,
       {"Benzathine Pen G 2.4 MU IM once", "Benzathine Pen G 2.4 MU IM weekly",
        "Aqueous Pen G 18-24 MU/day IV", "Metro 500mg bid, 14 days"}},
      {Source::kAntibiotics, "", "STD's", 1, {"bid x 10 days", "Levoflox 500mg daily x 10 days"}},
      {Source::kAntibiotics, "", "Pharynx/sinus", 1,
       {"Test first", "Ceftr 500mg IM once (1g >= 150 kg)", "Doxy the alternative in adults",
        "Saline irrigation + nasal steroid"}},
      {Source::kAntibiotics, "", "Lung", 1, {"Amox/Clav, Doxy or Azithro", "C3(p) + Vanco or Clinda"}},
      {Source::kAntibiotics, "", "Lung", 2, {"+ Vanco (MRSA)", "+ prednisone if PaO2 < 70 or A-a"}},
      {Source::kAntibiotics, "", "Systemic", 1, {"no AmGly"}},
      // The guideline and year behind each of them, under F5.
      {Source::kBibliography, "", "Cholesterol", 0, {"2026 ACC/AHA"}},
      {Source::kBibliography, "", "Hyponatremia", 0, {"Spasovski G", "Verbalis JG"}},
      {Source::kBibliography, "", "Tylenol OD", 0, {"Dart RC"}},
      {Source::kBibliography, "", "Abnormal LFT", 0, {"Schilsky ML", "Rinella ME"}},
      {Source::kBibliography, "", "Anemia", 0, {"Ko CW"}},
      {Source::kBibliography, "", "STD's", 0, {"Workowski KA"}},
      {Source::kBibliography, "", "Pharynx/sinus", 0, {"Shulman ST", "Rosenfeld RM"}},
      {Source::kBibliography, "", "Lung", 0, {"COPD: 2025", "opportunistic"}},
      {Source::kBibliography, "", "Systemic", 0, {"Baddour LM", "Delgado V"}},
  };
  return cases;
}

class ClinicalContent : public testing::ScreenTest {};

TEST_F(ClinicalContent, EachFactStandsInTheTextThatCarriesIt) {
  for (const Case& c : Cases()) {
    const std::string text = TextOf(c);
    for (std::string_view fragment : c.fragments) {
      EXPECT_NE(text.find(fragment), std::string::npos)
          << c.name << " " << c.page << ": no \"" << fragment << "\" in\n" << text;
    }
  }
}

}  // namespace
}  // namespace clinavex
