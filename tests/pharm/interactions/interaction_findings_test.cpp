// The findings the checker shows, as a clinician reads them: the top
// severity of a pair however its drugs are typed, the three-drug kidney
// rule in lists of three to five names, the mended entries, and the
// severity of pairs whose labels rate them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "pharm/interactions/interaction_findings.h"
#include "pharm/names/drug_names.h"

namespace clinavex {
namespace {

constexpr Severity kCI = Severity::kContraindicated;
constexpr Severity kMajor = Severity::kMajor;
constexpr Severity kModerate = Severity::kModerate;
constexpr Severity kMinor = Severity::kMinor;

std::vector<Medication> Meds(const std::vector<std::string>& typed) {
  std::vector<Medication> medications;
  for (const std::string& name : typed) {
    auto resolved = ResolveDrugName(name);
    EXPECT_TRUE(resolved.has_value()) << name;
    if (resolved) medications.push_back({UpperCase(name), std::move(*resolved)});
  }
  return medications;
}

std::string Shown(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) {
    for (const std::string& line : FindingLines(f)) text += line + "\n";
  }
  return text.empty() ? "(none)\n" : text;
}

std::string Joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + " ";
  return text;
}

// The most severe fact of any finding that covers entries i and j.
std::optional<Severity> PairSeverity(const std::vector<Finding>& findings, int i, int j) {
  std::optional<Severity> top;
  for (const Finding& f : findings) {
    const auto has = [&f](int e) {
      return std::find(f.entries.begin(), f.entries.end(), e) != f.entries.end();
    };
    if (has(i) && has(j) && (!top || f.top().severity < *top)) top = f.top().severity;
  }
  return top;
}

std::optional<Severity> TopSeverity(const std::vector<std::string>& names) {
  return PairSeverity(FindInteractions(Meds(names)), 0, 1);
}

// A generic, its brands, its class word, a combination by brand or by its
// ingredients, a long name: one answer for every form the tables know.
TEST(InteractionFindings, NameFormsGiveTheSameTopSeverity) {
  struct Case {
    std::vector<std::string> forms_a;
    std::vector<std::string> forms_b;
    Severity severity;
  };
  const Case cases[] = {
      {{"warfarin", "Coumadin", "Jantoven", "oral anticoagulant"},
       {"ciprofloxacin", "Cipro", "Cipro XR"}, kMajor},
      {{"methotrexate", "Trexall"}, {"ibuprofen", "Motrin", "Advil", "naproxen", "Naprosyn"}, kMajor},
      {{"phenelzine", "Nardil", "MAOI"}, {"levodopa", "Sinemet", "carbidopa/levodopa"}, kCI},
      {{"metoprolol", "Lopressor", "Toprol XL"}, {"verapamil", "Calan", "Calan SR", "Verelan"}, kMajor},
      {{"lithium", "Lithobid", "Eskalith"}, {"hydrochlorothiazide", "HCTZ", "Microzide"}, kMajor},
      {{"digoxin", "Lanoxin"}, {"amiodarone", "Cordarone", "Pacerone"}, kMajor},
      {{"sildenafil", "Viagra"}, {"nitroglycerin", "Nitrostat", "isosorbide mononitrate", "Imdur"},
       kCI},
      {{"repaglinide", "Prandin"}, {"gemfibrozil", "Lopid"}, kCI},
      {{"ketoconazole", "Nizoral"}, {"triazolam", "Halcion", "alprazolam", "Xanax"}, kCI},
      // Combination products, by brand and by their ingredients' names.
      {{"lithium", "Lithobid"}, {"Zestoretic", "Prinzide", "lisinopril/hydrochlorothiazide"}, kMajor},
      // A name longer than the window's 22 cells.
      {{"warfarin", "Coumadin"}, {"Bactrim", "Bactrim DS", "Septra", "sulfamethoxazole/trimethoprim"},
       kMajor},
  };
  for (const Case& c : cases) {
    for (const std::string& a : c.forms_a) {
      for (const std::string& b : c.forms_b) {
        for (const std::vector<std::string>& pair :
             {std::vector<std::string>{a, b}, std::vector<std::string>{b, a}}) {
          const auto severity = TopSeverity(pair);
          ASSERT_TRUE(severity.has_value()) << Joined(pair);
          EXPECT_EQ(*severity, c.severity)
              << Joined(pair) << "\n" << Shown(FindInteractions(Meds(pair)));
        }
      }
    }
  }
}

// The kidney rule (a renin-angiotensin blocker, a diuretic and an NSAID)
// is named for every set of names that meets it (a set holding a smaller
// one that does is not named again), and no pair is told less severely in
// a longer list than alone.
TEST(InteractionFindings, TripleRuleInListsOfThreeToFive) {
  struct Case {
    std::vector<std::string> names;
    std::vector<std::vector<int>> triples;  // the sets the rule names, all of them
  };
  const Case cases[] = {
      {{"lisinopril", "hydrochlorothiazide", "ibuprofen"}, {{0, 1, 2}}},
      {{"ibuprofen", "Zestoretic", "lisinopril"}, {{0, 1}}},
      {{"Motrin", "Naprosyn", "Zestoretic"}, {{0, 2}, {1, 2}}},
      {{"Zestoretic", "Motrin", "Naprosyn", "Lasix"}, {{0, 1}, {0, 2}}},
      {{"lithium", "Motrin", "losartan", "Naprosyn", "furosemide"},
       {{1, 2, 4}, {2, 3, 4}}},
      {{"Motrin", "Naprosyn", "Indocin", "Zestoretic", "Capozide"},
       {{0, 3}, {0, 4}, {1, 3}, {1, 4}, {2, 3}, {2, 4}}},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = FindInteractions(Meds(c.names));
    std::vector<std::vector<int>> named;
    for (const Finding& f : findings) {
      for (const Fact& fact : f.facts) {
        if (fact.message.find("triple whammy") == std::string_view::npos) continue;
        EXPECT_EQ(fact.severity, kMajor) << f.header;
        named.push_back(f.entries);
      }
    }
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, c.triples) << Joined(c.names) << "\n" << Shown(findings);
    const int n = static_cast<int>(c.names.size());
    for (int i = 0; i + 1 < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        const auto alone = TopSeverity({c.names[static_cast<std::size_t>(i)],
                                        c.names[static_cast<std::size_t>(j)]});
        if (!alone) continue;
        const auto in_list = PairSeverity(findings, i, j);
        ASSERT_TRUE(in_list.has_value()) << Joined(c.names) << i << "+" << j;
        EXPECT_LE(*in_list, *alone) << Joined(c.names) << c.names[static_cast<std::size_t>(i)]
                                    << " + " << c.names[static_cast<std::size_t>(j)] << "\n"
                                    << Shown(findings);
      }
    }
  }
}

// One finding per pair: the entries stored under both drugs, and a rule
// with an older entry on the same pair, are the facts of one finding, the
// most severe first.
TEST(InteractionFindings, OneFindingPerPairMostSevereFirst) {
  const std::vector<Finding> findings = FindInteractions(Meds({"warfarin", "amiodarone"}));
  ASSERT_EQ(findings.size(), 1u) << Shown(findings);
  const Finding& f = findings.front();
  EXPECT_EQ(f.header, "AN ORAL ANTICOAGULANT (WARFARIN) and AMIODARONE:");
  // The mechanism rule, then amiodarone's own older entry with the dose to
  // cut; the warfarin group's general entry no longer repeats it.
  ASSERT_EQ(f.facts.size(), 2u) << Shown(findings);
  EXPECT_NE(f.facts[1].message.find("cut warfarin dose by 1/3 to 1/2"), std::string_view::npos);
  EXPECT_TRUE(std::is_sorted(f.facts.begin(), f.facts.end(),
                             [](const Fact& a, const Fact& b) { return a.severity < b.severity; }));
  const std::vector<std::string> lines = FindingLines(f);
  EXPECT_EQ(lines.size(), f.facts.size() + 2) << "the header, each fact, what to do once";
  EXPECT_TRUE(lines[2].starts_with("   -> ")) << lines[2];
  for (const std::string& line : lines) EXPECT_LE(line.size(), 76u) << line;

  // The same message from both drugs' entries is told once.
  const std::vector<Finding> both = FindInteractions(Meds({"Tylenol", "beer"}));
  ASSERT_EQ(both.size(), 1u);
  EXPECT_EQ(both.front().facts.size(), 1u) << Shown(both);
}

// The entries mended in the clinical pass: what a pair must tell, and what
// it must no longer tell.
TEST(InteractionFindings, MendedEntries) {
  struct Case {
    std::vector<std::string> names;
    std::string tells;   // a fact's message contains it ("" when the pair is silent)
    Severity severity;   // of that fact
    std::string absent;  // no fact contains it
  };
  const Case cases[] = {
      // Lorazepam is not cleared by CYP3A4; the azole entry names the three
      // benzodiazepines it is about.
      {{"ketoconazole", "lorazepam"}, "", kMinor, "midazolam, triazolam"},
      {{"itraconazole", "Ativan"}, "", kMinor, "midazolam, triazolam"},
      {{"ketoconazole", "Halcion"}, "midazolam, triazolam, alprazolam", kCI, ""},
      // Sulfasalazine is a sulfonamide but no antibiotic.
      {{"warfarin", "sulfasalazine"}, "Sulfasalazine may change the INR", kModerate,
       "prefer another antibiotic"},
      {{"warfarin", "Azulfidine"}, "Sulfasalazine", kModerate, "Marked"},
      {{"warfarin", "Bactrim"}, "prefer another antibiotic", kMajor, ""},
      // Epinephrine for anaphylaxis: the pressor response is watched.
      {{"Nardil", "EpiPen"}, "pressor effect may be potentiated", kModerate,
       "increased norepinephrine levels"},
      {{"Nardil", "Sudafed"}, "increased norepinephrine levels", kCI, ""},
      // Repaglinide and nateglinide are not sulfonylureas.
      {{"repaglinide", "propranolol"}, "Inhibition of symptoms", kModerate, "sulfonylurea"},
      {{"Starlix", "rifampin"}, "repaglinide and nateglinide levels", kModerate, "sulfonylurea"},
      {{"glipizide", "propranolol"}, "sulfonylurea", kModerate, ""},
      {{"Prandin", "clopidogrel"}, "Clopidogrel raises repaglinide", kMajor, ""},
      // Trazodone, spelt right, keeps its digoxin entry.
      {{"Desyrel", "Lanoxin"}, "digoxin levels", kModerate, ""},
      // Alcohol with metronidazole is contraindicated by its label.
      {{"beer", "Flagyl"}, "Disulfiram-like reaction", kCI, ""},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = FindInteractions(Meds(c.names));
    std::vector<const Fact*> facts;
    for (const Finding& f : findings) {
      for (const Fact& fact : f.facts) facts.push_back(&fact);
    }
    if (!c.tells.empty()) {
      const auto it = std::find_if(facts.begin(), facts.end(), [&](const Fact* fact) {
        return fact->message.find(c.tells) != std::string_view::npos;
      });
      ASSERT_NE(it, facts.end()) << Joined(c.names) << "\n" << Shown(findings);
      EXPECT_EQ((*it)->severity, c.severity) << Joined(c.names) << (*it)->effect;
    }
    if (!c.absent.empty()) {
      for (const Fact* fact : facts) {
        EXPECT_EQ(fact->message.find(c.absent), std::string_view::npos)
            << Joined(c.names) << fact->effect;
      }
    }
  }
}

}  // namespace
}  // namespace clinavex
