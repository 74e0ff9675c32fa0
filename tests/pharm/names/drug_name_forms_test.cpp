// One drug, one answer, however it is typed: every name of every product,
// and the ingredients of a combination typed together, meet the same rules
// against a panel of drugs that interact with many others; a product meets
// the classes of the older class word it is shown with; real pairs in
// every name form; the near name offered for a misspelling.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text_case.h"
#include "pharm/interactions/interaction_findings.h"
#include "pharm/names/drug_names.h"
#include "pharm/rules/mechanism_rules.h"

namespace clinavex {
namespace {

// Drugs that stand in many classes: inducers and inhibitors, serotonergic,
// sedating, QT, bleeding, potassium and kidney drugs, narrow-range drugs.
const char* const kPanel[] = {
    "RIFAMPIN",     "CARBAMAZEPINE", "ST. JOHN'S WORT",    "CLARITHROMYCIN", "KETOCONAZOLE",
    "RITONAVIR",    "FLUCONAZOLE",   "DILTIAZEM",          "AMIODARONE",     "WARFARIN",
    "APIXABAN",     "IBUPROFEN",     "PHENELZINE",         "LINEZOLID",      "SERTRALINE",
    "TRAMADOL",     "OXYCODONE",     "ALPRAZOLAM",         "LISINOPRIL",     "SPIRONOLACTONE",
    "POTASSIUM CHLORIDE", "HYDROCHLOROTHIAZIDE", "LITHIUM", "DIGOXIN",       "SIMVASTATIN",
    "SILDENAFIL",   "LEVOFLOXACIN",  "CIPROFLOXACIN",      "GLIPIZIDE",      "LAMOTRIGINE",
    "PAROXETINE",   "PREDNISONE",    "CALCIUM CARBONATE",  "PSEUDOEPHEDRINE",
};

// The findings of a list that involve its last entry (the panel drug), as
// comparable texts: a rated finding by its family, severity and message,
// an older entry by its line.
struct Outcome {
  std::set<std::string> all;
  std::map<std::string, Severity> top;  // rated: the highest severity of each family
  std::map<std::string, std::set<std::string>> messages;  // of each family at that severity
  std::optional<Severity> most;  // of every fact, the older tables' too
};

Outcome Check(const std::vector<std::string>& typed) {
  std::vector<Medication> medications;
  for (const std::string& name : typed) {
    auto resolved = ResolveDrugName(name);
    medications.push_back({UpperCase(name), resolved ? std::move(*resolved) : ResolvedName{}});
  }
  const int partner = static_cast<int>(typed.size()) - 1;
  Outcome outcome;
  for (const Finding& f : FindInteractions(medications)) {
    if (std::find(f.entries.begin(), f.entries.end(), partner) == f.entries.end()) continue;
    for (const Fact& fact : f.facts) {
      if (!outcome.most || fact.severity < *outcome.most) outcome.most = fact.severity;
      if (fact.older) {
        outcome.all.insert("older: " + fact.effect);
        continue;
      }
      const std::string family(fact.family);
      outcome.all.insert(family + ": " + fact.effect);
      const auto it = outcome.top.find(family);
      if (it == outcome.top.end() || fact.severity < it->second) {
        outcome.top[family] = fact.severity;
        outcome.messages[family].clear();
      }
      if (outcome.top[family] == fact.severity) outcome.messages[family].insert(fact.effect);
    }
  }
  return outcome;
}

// Entries of the older tables that hold only for a name as typed (a line
// about verapamil for a name that spells it out, methadone for METHADONE
// or DOLOPHINE, sulfasalazine for SULFASALAZINE): the trade names below
// do not spell it, so the line is missing for them.
bool TypedNameEntry(std::string_view name, std::string_view partner) {
  static const std::set<std::pair<std::string_view, std::string_view>> entries = {
      {"TARKA", "RIFAMPIN"}, {"METHADOSE", "RIFAMPIN"}, {"AZULFIDINE", "DIGOXIN"}};
  return entries.contains({name, partner});
}

std::string Listed(const std::set<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += "\n      " + text;
  return list.empty() ? " (none)" : list;
}

// Every name of a product meets what its generic name meets, line for line;
// a combination meets, family by family, the severity its ingredients typed
// as separate entries meet, with one of their messages.
TEST(DrugNameForms, EveryNameAndEveryIngredientMeetsTheSameRules) {
  std::string faults;
  for (const DrugProduct& product : DrugProducts()) {
    const std::string generic(product.names.front());
    for (std::string_view ingredient : product.ingredients) {
      const auto resolved = ResolveDrugName(ingredient);
      if (!resolved || std::find(resolved->ingredients.begin(), resolved->ingredients.end(),
                                 std::string(ingredient)) == resolved->ingredients.end()) {
        faults += "\n" + std::string(ingredient) + " (of " + generic + ") is not the ingredient";
      }
    }
    for (const char* partner : kPanel) {
      const Outcome expected = Check({generic, partner});
      for (std::string_view name : product.names) {
        const Outcome got = Check({std::string(name), partner});
        if (got.all != expected.all && !TypedNameEntry(name, partner)) {
          faults += "\n" + std::string(name) + " + " + partner + ":" + Listed(got.all) +
                    "\n    but " + generic + ":" + Listed(expected.all);
        }
      }
      if (product.ingredients.size() < 2) continue;
      std::vector<std::string> together(product.ingredients.begin(), product.ingredients.end());
      together.emplace_back(partner);
      const Outcome parts = Check(together);
      bool same = parts.top == expected.top;
      for (const auto& [family, texts] : expected.messages) {
        for (const std::string& text : texts) {
          same = same && parts.messages.at(family).contains(text);
        }
      }
      if (!same) {
        faults += "\n" + generic + " + " + partner + ":" + Listed(expected.all) +
                  "\n    but its ingredients:" + Listed(parts.all);
      }
    }
  }
  EXPECT_EQ(faults, "");
}

// A product meets the rules of its ingredients' classes only; the class
// word the older dictionary gives it (A BETA-BLOCKER, A TRICYCLIC
// ANTIDEPRESSANT) stands for names the products do not hold. So a class
// that lists such a word lists the products it stands for too, except
// where a product is not what the class says.
TEST(DrugNameForms, AProductMeetsTheClassesOfItsOlderClassWord) {
  const std::set<std::pair<std::string_view, std::string_view>> not_theirs = {
      // Butalbital is no antiepileptic, nor among the listed inducers.
      {"BUTALBITAL", "CYP3A4 inducer"},
      {"BUTALBITAL", "enzyme-inducing antiepileptic"},
      // Progestin-only pills hold no estrogen.
      {"NORETHINDRONE", "estrogen-containing contraceptive"},
      {"DROSPIRENONE", "estrogen-containing contraceptive"},
      // Calcium carbonate holds neither aluminum nor magnesium.
      {"CALCIUM CARBONATE", "aluminum or magnesium antacid"},
  };
  std::string faults;
  for (const DrugProduct& product : DrugProducts()) {
    const auto resolved = ResolveDrugName(product.names.front());
    ASSERT_TRUE(resolved.has_value()) << product.names.front();
    const auto own = DrugTags(*resolved);
    for (const std::string& tag : DrugTags(ResolvedName{resolved->canonical, {}})) {
      if (own.contains(tag) || not_theirs.contains({product.names.front(), tag})) continue;
      faults += "\n" + std::string(product.names.front()) + " (" + resolved->canonical +
                ") is not in '" + tag + "'";
    }
  }
  EXPECT_EQ(faults, "");
}

struct FormsCase {
  std::vector<std::string> forms;  // generic, trade, combination, ingredient, long names
  std::string partner;
  std::string severity;  // of the first finding, "" for none
};

void PrintTo(const FormsCase& c, std::ostream* os) {
  *os << c.forms.front() << " + " << c.partner;
}

class NameFormsOfARealPair : public ::testing::TestWithParam<FormsCase> {};

TEST_P(NameFormsOfARealPair, GiveTheSameTopSeverity) {
  const FormsCase& c = GetParam();
  for (const std::string& form : c.forms) {
    ASSERT_TRUE(ResolveDrugName(form).has_value()) << form;
    const std::optional<Severity> most = Check({form, c.partner}).most;
    EXPECT_EQ(most ? std::string(SeverityWord(*most)) : "", c.severity)
        << form << " + " << c.partner;
  }
}

INSTANTIATE_TEST_SUITE_P(
    DrugNameForms, NameFormsOfARealPair,
    ::testing::Values(
        FormsCase{{"Sprintec", "ethinyl estradiol", "norgestimate",
                   "ethinyl estradiol/norgestimate", "Tri-Sprintec"},
                  "rifampin", "MAJOR"},
        FormsCase{{"Bactrim", "Bactrim DS", "sulfamethoxazole", "sulfamethoxazole/trimethoprim",
                   "trimethoprim/sulfamethoxazole", "TMP-SMX"},
                  "warfarin", "MAJOR"},
        FormsCase{{"Bactrim", "sulfamethoxazole", "SMZ-TMP"}, "glipizide", "MAJOR"},
        // The systemic steroid's INR line is not the inhaler's.
        FormsCase{{"fluticasone", "Flonase", "Flovent HFA", "Advair", "Breo"}, "warfarin", ""},
        FormsCase{{"fluticasone", "Flonase", "Advair", "fluticasone/salmeterol", "Breo", "Trelegy"},
                  "ritonavir", "MAJOR"},
        FormsCase{{"prednisone", "Deltasone"}, "warfarin", "MODERATE"},
        FormsCase{{"Paxlovid", "nirmatrelvir/ritonavir", "ritonavir", "Norvir", "Kaletra"},
                  "simvastatin", "CONTRAINDICATED"},
        FormsCase{{"lisinopril", "Zestril", "Zestoretic", "lisinopril/hydrochlorothiazide",
                   "hydrochlorothiazide"},
                  "lithium", "MAJOR"},
        FormsCase{{"Adderall", "amphetamine/dextroamphetamine", "dextroamphetamine/amphetamine",
                   "amphetamine", "dextroamphetamine", "Focalin"},
                  "phenelzine", "CONTRAINDICATED"},
        FormsCase{{"atorvastatin", "Lipitor", "Caduet", "amlodipine/atorvastatin"},
                  "clarithromycin", "MAJOR"},
        FormsCase{{"hydrocodone", "Norco", "hydrocodone/acetaminophen", "Vicodin"}, "alprazolam",
                  "MAJOR"},
        FormsCase{{"tramadol", "Ultram", "Ultracet"}, "sertraline", "MODERATE"},
        FormsCase{{"Yaz", "ethinyl estradiol", "ethinyl estradiol/drospirenone", "Loestrin"},
                  "lamotrigine", "MODERATE"},
        // Progestin-only pills hold no estrogen.
        FormsCase{{"Camila", "norethindrone", "Slynd", "drospirenone"}, "lamotrigine", ""},
        FormsCase{{"Entresto", "sacubitril/valsartan", "sacubitril"}, "lisinopril",
                  "CONTRAINDICATED"},
        FormsCase{{"Biktarvy", "Dovato", "dolutegravir", "Tivicay", "Triumeq", "Juluca"},
                  "dofetilide", "CONTRAINDICATED"},
        FormsCase{{"Genvoya", "Prezcobix", "cobicistat"}, "simvastatin", "CONTRAINDICATED"},
        FormsCase{{"isosorbide dinitrate", "BiDil", "isosorbide dinitrate/hydralazine"},
                  "sildenafil", "CONTRAINDICATED"},
        FormsCase{{"Emsam", "selegiline transdermal", "Nardil"}, "pseudoephedrine",
                  "CONTRAINDICATED"}));

// A misspelt name gets the nearest known name, one of today's products
// where several are as near, and nothing where none is near for its length.
TEST(DrugNameForms, SuggestsTheNearestRealName) {
  struct Case {
    const char* typed;
    const char* suggestion;  // "" for none
  };
  const Case cases[] = {
      {"NURTEK", "NURTEC"},        {"NURTECH", "NURTEC"},      {"OTEZALA", "OTEZLA"},
      {"OTESLA", "OTEZLA"},        {"XARLETO", "XARELTO"},     {"ZOLOF", "ZOLOFT"},
      {"METFORMEN", "METFORMIN"},  {"LISINIPRIL", "LISINOPRIL"}, {"HUMIRRA", "HUMIRA"},
      {"BIKTARVI", "BIKTARVY"},    {"TRULICTY", "TRULICITY"},
      {"SULFAMETHOXAZOL/TRIMETHOPRIM", "SULFAMETHOXAZOLE/TRIMETHOPRIM"},
      // One edit from NOCTEC (chloral hydrate, a name of the older tables)
      // and from NURTEC: today's product is offered.
      {"NUCTEC", "NURTEC"},
      // Two edits turn a short name into another drug's: none is offered.
      {"NARTEK", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SuggestDrugName(c.typed).value_or(""), c.suggestion) << c.typed;
  }
}

}  // namespace
}  // namespace clinavex
