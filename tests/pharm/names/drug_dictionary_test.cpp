// The drug name dictionary: names as the checker asks about them (first
// list, then the second only when the first does not know the name), the
// order effects between rules, the cut to 35 characters, and a sweep over
// every whole-name alias of both lists.
#include "pharm/names/drug_dictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pharm/names/drug_dictionary_rules.h"

namespace clinavex {
namespace {

// The checker's call order: empty when neither list knows the name.
std::string Recognise(std::string_view name) {
  NameString canonical;
  bool found = false;
  MatchDrugAtoL(name, canonical, found);
  if (!found) MatchDrugMtoZ(name, canonical, found);
  return found ? canonical.str() : std::string();
}

struct DictionaryCase {
  std::string name;
  std::string canonical;  // empty: not recognised
  const char* why;
};

std::ostream& operator<<(std::ostream& os, const DictionaryCase& c) {
  return os << '"' << c.name << "\" (" << c.why << ")";
}

TEST(DrugDictionary, NamesAsTheCheckerAsksAboutThem) {
  const std::string kPadding28 = "ABCDEFGHIJKLMNOPQRSTUVWXYZAB";
  const DictionaryCase cases[] = {
      {"ZESTRIL", "AN ACE INHIBITOR", "exact name"},
      {"ACE INHIBITOR", "AN ACE INHIBITOR", "else rule"},
      {"ACE INHIBITOR THIAZIDE", "ACE INHIBITOR/THIAZIDE", "found-so-far test after the else rule"},
      {"ZESTERETIC", "ACE INHIBITOR/THIAZIDE", "combination trade name"},
      {"ZESTRIL THIAZIDE", "A THIAZIDE", "exact names stand alone"},
      {"CAPTOPRIL THIAZIDE", "A THIAZIDE", "second list"},
      {"TYLENOL WITH CODEINE", "ACETAMINOPHEN/NARCOTIC", "first list, keeps both drugs"},
      {"EXTRA STRENGTH TYLENOL", "ACETAMINOPHEN", "containment"},
      {"WINE", "ALCOHOL", "first list"},
      {"RED WINE", "A TYRAMINE CONTAINING FOOD", "only the second list knows it"},
      {"CAFFEINE", "CAFFEINE", "first list before the tyramine rule"},
      {"TAGAMET", "CIMETIDINE", "later rule replaces the class"},
      {"ZANTAC", "AN H-2 BLOCKER", "class kept"},
      {"ACETAZOLAMIDE", "A CARBONIC ANHYDRASE INHIBITOR", "later rule replaces"},
      {"ACETAZOLAM", "ACETAZOLAMIDE", "only the earlier rule"},
      {"NITROGLYCERIN", "A NITRATE", "prefix"},
      {"NITROUS OXIDE", "NITROUS OXIDE", "next rule replaces the prefix match"},
      {"GLYCERYL NITRATE", "A NITRATE", "containment"},
      {"LO OVRAL", "AN ORAL CONTRACEPTIVE", "prefix and containment"},
      {"OVRAL", "AN ORAL CONTRACEPTIVE", "exact name"},
      {"OVRAL LO", "", "no prefix, and not the whole name"},
      {"DYAZIDE", "TRIAMTERENE/THIAZIDE", "exact name"},
      {"TRIAMTERENE THIAZIDE", "TRIAMTERENE", "next rule replaces the combination"},
      {"SPIRONOLACTONE THIAZIDE", "A THIAZIDE", "thiazide rule replaces the combination"},
      {"ALDACTAZIDE", "SPIRONOLACTONE/THIAZIDE", "exact name"},
      {"ALDACTONE", "SPIRONOLACTONE", "trade name"},
      {"SPIRONOLACTONE", "SPIRONOLACTONE", "the generic name"},
      {"PAS", "AMINOSALICYLIC ACID", "earlier rule kept"},
      {"PARASAL", "AMINOSALICYCLIC ACID", "later rule"},
      {"AMINOSALICYLIC ACID", "AMINOSALICYCLIC ACID", "later containment replaces"},
      {"PROPRANOLOL", "A BETA-BLOCKER", "exact name"},
      {"INDERAL LA", "A BETA-BLOCKER", "containment"},
      {"BETA BLOCKER", "A BETA-BLOCKER", "class words"},
      {"BETA BLOCKER THIAZIDE", "BETA-BLOCKER/THIAZIDE", "next rule replaces"},
      {"CARDIZEM CD", "A CA+ CHANNEL BLOCKER", "containment"},
      {"CALCIUM CHANNEL BLOCKER", "A CA+ CHANNEL BLOCKER", "class words"},
      {"CA+ CHANNEL BLOCKER", "A CA+ CHANNEL BLOCKER", "class words"},
      {"CALCIUM", "A CALCIUM SUPPLEMENT", "the supplement: the class words need all three"},
      {"ADRIAMYCIN", "DOXORUBICIN", "two containments"},
      {"ERY-TAB", "ERYTHROMYCIN", "containment pair"},
      {"SINEMET CR", "LEVODOPA/CARBIDOPA", "containment"},
      {"LEVODOPA", "LEVODOPA", "next rule needs carbidopa too"},
      {"MS", "A NARCOTIC", "exact name"},
      {"NARCOTIC AGONIST/ANTAGON.", "A NARCOTIC", "its own canonical name is no alias"},
      {"HYDROPRES", "RESERPINE", "else rule"},
      {"SMOKING", "TOBACCO", "containment"},
      {"CHEDDAR CHEESE", "A TYRAMINE CONTAINING FOOD", "containment"},
      // Containment and prefix tests do not capture other drugs that share
      // the text: a wrong class would list interactions of another drug.
      {"NITROFURANTOIN", "", "an antibiotic, not a nitrate"},
      {"TRANSDERM SCOP", "", "a scopolamine patch, not a nitrate"},
      {"TRANSDERM NITRO", "A NITRATE", "the nitrate patch still is"},
      {"SELEGILINE TRANSDERMAL", "", "a selegiline patch, not a nitrate"},
      {"FENTANYL TRANSDERMAL", "", "a fentanyl patch, not a nitrate"},
      {"CLONIDINE TRANSDERMAL", "", "a clonidine patch, not a nitrate"},
      {"ISOSORBIDE DINITRATE", "A NITRATE", "containment kept"},
      {"MICONAZOLE NITRATE", "MICONAZOLE", "an azole salt"},
      {"SILVER NITRATE", "", "a caustic, not a nitrate"},
      {"COD LIVER OIL", "", "no tyramine"},
      {"ROOT BEER", "", "no tyramine"},
      {"CHICKEN LIVER", "A TYRAMINE CONTAINING FOOD", "liver kept"},
      {"HYDROMOX", "A THIAZIDE", "quinethazone alone"},
      {"HYDROMOX R", "RESERPINE", "with reserpine"},
      {"ENALAPRIL", "AN ACE INHIBITOR", "the drug's spelling beside the list's ENALOPRIL"},
      // Canonical names that no rule takes as an alias.
      {"A CORTICOSTEROID", "", "canonical name"},
      {"A SALICYLATE", "", "canonical name"},
      {"A SULFONAMIDE", "", "canonical name"},
      {"AMPICILLIN OR AMOXICILLIN", "", "canonical name"},
      {"AN ANTIHIST./DECONGEST.", "", "canonical name"},
      {"AN ANTIHISTAMINE", "", "canonical name"},
      {"AN ERGOT ALKALOID", "", "canonical name"},
      {"ORAL IRON", "", "canonical name"},
      {"AMINOSALICYCLIC ACID", "", "canonical name"},
      // No folding or trimming.
      {"", "", "empty name"},
      {"zestril", "", "lower case"},
      {"Tylenol", "", "mixed case"},
      {" ZESTRIL", "", "leading blank"},
      {"ZESTRIL ", "", "trailing blank"},
      // The cut to 35 characters.
      {kPadding28 + "TYLENOL", "ACETAMINOPHEN", "ends at character 35"},
      {kPadding28 + "XTYLENOL", "", "cut inside the text"},
  };
  for (const DictionaryCase& c : cases) EXPECT_EQ(Recognise(c.name), c.canonical) << c;
}

// Names a clinician types today, and names that only share a word with a
// drug the dictionary knows.
TEST(DrugDictionary, CurrentNamesAndLookAlikes) {
  const DictionaryCase cases[] = {
      {"ERYTHROPOIETIN", "", "not erythromycin"},
      {"ERYTHROMYCIN", "ERYTHROMYCIN", "containment kept"},
      {"ISOPROPYL ALCOHOL", "", "not ethanol"},
      {"RUBBING ALCOHOL", "", "not ethanol"},
      {"ETHYL ALCOHOL", "ALCOHOL", "containment kept"},
      {"APOMORPHINE", "", "a dopamine agonist, not a narcotic"},
      {"MORPHINE SULFATE", "A NARCOTIC", "containment kept"},
      {"SELEGILINE", "AN MAO-B INHIBITOR", "selective at its usual dose"},
      {"AZILECT", "AN MAO-B INHIBITOR", "rasagiline"},
      {"XADAGO", "AN MAO-B INHIBITOR", "safinamide"},
      {"EMSAM", "AN MAO INHIBITOR", "antidepressant patch, past selectivity"},
      {"ZESTORETIC", "ACE INHIBITOR/THIAZIDE", "the product's spelling"},
      {"PRINZIDE", "ACE INHIBITOR/THIAZIDE", "the product's spelling"},
      {"RAMIPRIL", "AN ACE INHIBITOR", "newer ACE inhibitor"},
      {"AMLODIPINE", "A CA+ CHANNEL BLOCKER", "dihydropyridine"},
      {"TOBACCO", "TOBACCO", "the word itself"},
      {"CIGARS", "TOBACCO", "smoke"},
      {"NICOTINE", "NICOTINE", "no smoke"},
      {"E-CIGARETTE", "NICOTINE", "no smoke"},
      {"VICODIN", "ACETAMINOPHEN/NARCOTIC", "combination trade name"},
      {"HYDROCODONE/APAP", "ACETAMINOPHEN/NARCOTIC", "both words"},
      {"OXYCONTIN", "A NARCOTIC", "no acetaminophen"},
      {"FENTANYL", "A NARCOTIC", "opioid"},
  };
  for (const DictionaryCase& c : cases) EXPECT_EQ(Recognise(c.name), c.canonical) << c;
}

TEST(DrugDictionary, NotFoundLeavesTheCallersCanonicalName) {
  NameString canonical = "AN ACE INHIBITOR";
  bool found = true;
  // The found-so-far test looks at this call's rules only, not at what the
  // caller passed in.
  MatchDrugAtoL("HYDROCHLOROTHIAZIDE", canonical, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(canonical.str(), "AN ACE INHIBITOR");
  MatchDrugMtoZ("NO SUCH DRUG", canonical, found);
  EXPECT_FALSE(found);
  EXPECT_EQ(canonical.str(), "AN ACE INHIBITOR");
}

TEST(DrugDictionary, ElseRuleIsSkippedAfterARuleThatHeld) {
  const std::vector<DrugRule> rules = {
      {"FIRST", Is("X")},
      {"SECOND", Contains("X"), kElse},
      {"THIRD", FoundSoFar("SECOND") && Contains("Z")},
  };
  auto match = [&](std::string_view name) {
    NameString canonical;
    bool found = false;
    MatchDrugRules(rules, name, canonical, found);
    return found ? canonical.str() : std::string("-");
  };
  EXPECT_EQ(match("X"), "FIRST");
  EXPECT_EQ(match("XY"), "SECOND");
  EXPECT_EQ(match("XZ"), "THIRD");
  EXPECT_EQ(match("Z"), "-");
}

TEST(DrugDictionary, RuleLists) {
  EXPECT_EQ(DrugRulesAtoL().size(), 102u);
  EXPECT_EQ(DrugRulesMtoZ().size(), 90u);  // the meglitinides have their own
  EXPECT_EQ(DrugRulesAtoL().front().canonical, "AN ACE INHIBITOR");
  EXPECT_EQ(DrugRulesAtoL().back().canonical, "LOVASTATIN");
  EXPECT_EQ(DrugRulesMtoZ().front().canonical, "MAGNESIUM SULFATE");
  EXPECT_EQ(DrugRulesMtoZ().back().canonical, "ZINC");
  std::set<std::string_view> names;
  for (const auto* list : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
    for (const DrugRule& rule : *list) {
      names.insert(rule.canonical);
      EXPECT_LE(rule.canonical.size(), NameString::kMax) << rule.canonical;
    }
  }
  EXPECT_EQ(names.size(), 190u);
}

// Names the dictionary once gave a wrong or misspelt canonical name.
TEST(DrugDictionary, MendedCanonicalNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"REPAGLINIDE", "A MEGLITINIDE"}, {"PRANDIN", "A MEGLITINIDE"},
      {"STARLIX", "A MEGLITINIDE"},     {"GLIPIZIDE", "AN ORAL HYPOGLYCEMIC"},
      {"TRAZODONE", "TRAZODONE"},       {"DESYREL", "TRAZODONE"},
      {"TRAZADONE", "TRAZODONE"},  // the common misspelling still taken
  };
  for (const auto& [typed, canonical] : cases) {
    NameString found;
    EXPECT_TRUE(RecogniseDrug(typed, found)) << typed;
    EXPECT_EQ(found.str(), canonical) << typed;
  }
}

// The whole-name aliases of a condition; names a rule excludes are none.
void CollectIs(const Condition& c, std::vector<std::string_view>& out) {
  if (c.test() == Condition::Test::kNot) return;
  if (c.test() == Condition::Test::kIs) out.insert(out.end(), c.texts().begin(), c.texts().end());
  for (const Condition& part : c.parts()) CollectIs(part, out);
}

// What the checker's entry field can deliver: capitals, blanks, "-" and "/",
// at most 22 characters.
bool Typeable(std::string_view name) {
  if (name.empty() || name.size() > 22) return false;
  for (char ch : name) {
    if (!(ch >= 'A' && ch <= 'Z') && ch != ' ' && ch != '-' && ch != '/') return false;
  }
  return true;
}

// Every whole-name alias, typed at the checker, gives its own rule's
// canonical name: no later rule and no rule of the first list captures it.
// The exceptions are the replacements the rules are meant to make.
TEST(DrugDictionary, EveryAliasGivesItsOwnCanonicalName) {
  const std::map<std::pair<std::string_view, std::string_view>, std::string_view> replaced = {
      {{"ACETAZOLAMIDE", "ACETAZOLAMIDE"}, "A CARBONIC ANHYDRASE INHIBITOR"},
      {{"AN H-2 BLOCKER", "TAGAMET"}, "CIMETIDINE"},
      {{"AN H-2 BLOCKER", "CIMETIDINE"}, "CIMETIDINE"},
  };
  // Names with a digit or a full stop, which the entry field cannot take.
  const std::set<std::string_view> untypeable = {"ANACIN 3", "P.A.S."};
  std::set<std::string_view> aliases;
  for (const auto* list : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
    for (const DrugRule& rule : *list) {
      std::vector<std::string_view> texts;
      CollectIs(rule.condition, texts);
      for (std::string_view text : texts) {
        aliases.insert(text);
        auto it = replaced.find({rule.canonical, text});
        std::string_view expected = it == replaced.end() ? rule.canonical : it->second;
        EXPECT_EQ(Recognise(text), expected) << text << " under " << rule.canonical;
        EXPECT_TRUE(Typeable(text) || untypeable.count(text)) << text;
      }
    }
  }
  EXPECT_GT(aliases.size(), 900u);
}

}  // namespace
}  // namespace clinavex
