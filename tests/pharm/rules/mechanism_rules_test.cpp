// The mechanism tables and their evaluator: a representative pair for each
// mechanism, the contraindicated pairs, the mended messages, pairs that do
// not interact, names as they are typed, the near-name suggestion, the
// 30-name command line, and the invariants every entry of the tables keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_case.h"
#include "pharm/interactions/interaction_findings.h"
#include "pharm/interactions/interaction_table_listing.h"
#include "pharm/interactions/interactions_command.h"
#include "pharm/names/drug_dictionary_rules.h"
#include "pharm/names/drug_names.h"
#include "pharm/rules/mechanism_rules.h"

namespace clinavex {
namespace {

// The findings for names as typed, every one of them rated.
std::vector<Finding> Rated(const std::vector<std::string>& typed) {
  std::vector<Medication> medications;
  for (const std::string& name : typed) {
    auto resolved = ResolveDrugName(name);
    EXPECT_TRUE(resolved.has_value()) << name;
    if (!resolved) continue;
    medications.push_back({UpperCase(name), std::move(*resolved)});
  }
  return FindInteractions(medications);
}

std::string Shown(const std::vector<Finding>& findings) {
  std::string text;
  for (const Finding& f : findings) {
    text += f.header;
    for (const Fact& fact : f.facts) text += " " + fact.effect;
    text += "\n";
  }
  return text.empty() ? "(none)" : text;
}

// True when a fact of the finding tells `part`.
bool Tells(const Finding& finding, std::string_view part) {
  return std::any_of(finding.facts.begin(), finding.facts.end(),
                     [&](const Fact& f) { return f.message.find(part) != std::string_view::npos; });
}

struct MechanismCase {
  std::vector<std::string> names;
  Severity severity;  // of the first (most severe) finding
  std::string message_part;
};

void PrintTo(const MechanismCase& c, std::ostream* os) {
  for (const std::string& name : c.names) *os << name << " ";
}

class Mechanism : public ::testing::TestWithParam<MechanismCase> {};

TEST_P(Mechanism, FlagsThePairWithItsSeverityFirst) {
  const MechanismCase& c = GetParam();
  const std::vector<Finding> findings = Rated(c.names);
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings.front().top().severity, c.severity) << Shown(findings);
  EXPECT_TRUE(Tells(findings.front(), c.message_part)) << Shown(findings);
  EXPECT_TRUE(std::is_sorted(findings.begin(), findings.end(),
                             [](const Finding& a, const Finding& b) {
                               return a.top().severity < b.top().severity;
                             }))
      << "most severe first";
  for (const Finding& f : findings) {
    for (const Fact& fact : f.facts) {
      EXPECT_TRUE(fact.effect.starts_with(std::string(SeverityWord(fact.severity)) + ": "))
          << fact.effect;
    }
    EXPECT_TRUE(std::is_sorted(f.facts.begin(), f.facts.end(),
                               [](const Fact& a, const Fact& b) { return a.severity < b.severity; }))
        << f.header;
  }
}

constexpr Severity kCI = Severity::kContraindicated;
constexpr Severity kMajor = Severity::kMajor;
constexpr Severity kModerate = Severity::kModerate;

// One representative pair for each mechanism class.
INSTANTIATE_TEST_SUITE_P(
    OnePairEach, Mechanism,
    ::testing::Values(
        MechanismCase{{"amiodarone", "levofloxacin"}, kMajor, "QT"},
        MechanismCase{{"methadone", "ciprofloxacin"}, kMajor, "opioid levels rise"},
        MechanismCase{{"chlorpromazine", "sotalol"}, kMajor, "QT prolongation"},
        MechanismCase{{"oxycodone", "ketoconazole"}, kMajor, "opioid levels rise"},
        MechanismCase{{"erythromycin", "ketoconazole"}, kMajor, "sudden cardiac death"},
        MechanismCase{{"atorvastatin", "clarithromycin"}, kMajor, "atorvastatin levels rise"},
        MechanismCase{{"tacrolimus", "rifampin"}, kMajor, "levels fall"},
        MechanismCase{{"warfarin", "fluconazole"}, kMajor, "INR rises"},
        MechanismCase{{"warfarin", "prednisone"}, kModerate, "INR often rises"},
        MechanismCase{{"glipizide", "bactrim"}, kMajor, "hypoglycemia"},
        MechanismCase{{"dilantin", "diflucan"}, kModerate, "phenytoin levels rise"},
        MechanismCase{{"clopidogrel", "omeprazole"}, kMajor, "clopidogrel"},
        MechanismCase{{"codeine", "fluoxetine"}, kModerate, "pain relief"},
        MechanismCase{{"tamoxifen", "paroxetine"}, kMajor, "endoxifen"},
        MechanismCase{{"metoprolol", "bupropion"}, kModerate, "metoprolol levels rise"},
        MechanismCase{{"sertraline", "tramadol"}, kModerate, "serotonin syndrome"},
        MechanismCase{{"linezolid", "escitalopram"}, kMajor, "serotonin syndrome"},
        MechanismCase{{"gabapentin", "oxycodone"}, kMajor, "respiratory depression"},
        MechanismCase{{"alprazolam", "hydrocodone/apap"}, kMajor, "respiratory depression"},
        MechanismCase{{"zolpidem", "lorazepam"}, kModerate, "sedation"},
        MechanismCase{{"lisinopril", "spironolactone"}, kModerate, "hyperkalemia"},
        MechanismCase{{"k-dur", "amiloride"}, kMajor, "hyperkalemia"},
        MechanismCase{{"apixaban", "naproxen"}, kMajor, "bleeding"},
        MechanismCase{{"rivaroxaban", "ritonavir"}, kMajor, "rivaroxaban levels rise"},
        MechanismCase{{"apixaban", "carbamazepine"}, kMajor, "levels fall"},
        MechanismCase{{"sertraline", "warfarin"}, kModerate, "bleeding"},
        MechanismCase{{"lisinopril", "hydrochlorothiazide", "ibuprofen"}, kMajor, "kidney injury"},
        MechanismCase{{"metformin", "iv contrast"}, kMajor, "lactic acidosis"},
        MechanismCase{{"lithium", "losartan"}, kMajor, "lithium levels rise"},
        MechanismCase{{"lithium", "chlorthalidone"}, kMajor, "lithium levels rise"},
        MechanismCase{{"insulin", "levofloxacin"}, kModerate, "hypoglycemia"},
        MechanismCase{{"glimepiride", "semaglutide"}, kModerate, "hypoglycemia"},
        MechanismCase{{"lamotrigine", "depakote"}, kMajor, "lamotrigine levels double"},
        MechanismCase{{"valproic acid", "aspirin"}, kModerate, "free valproate"},
        MechanismCase{{"sprintec", "carbamazepine"}, kMajor, "contraceptive"},
        MechanismCase{{"theo-24", "cipro"}, kMajor, "theophylline levels rise"},
        MechanismCase{{"digoxin", "amiodarone"}, kMajor, "digoxin levels rise"},
        MechanismCase{{"colchicine", "clarithromycin"}, kMajor, "colchicine"},
        MechanismCase{{"quetiapine", "itraconazole"}, kMajor, "quetiapine"},
        MechanismCase{{"amlodipine", "clarithromycin"}, kModerate, "hypotension"},
        MechanismCase{{"citalopram", "omeprazole"}, kModerate, "citalopram levels rise"},
        MechanismCase{{"tadalafil", "tamsulosin"}, kModerate, "hypotension"},
        MechanismCase{{"levofloxacin", "prednisone"}, kModerate, "tendon"},
        MechanismCase{{"vivitrol", "oxycodone"}, kCI, "opioid blocked"},
        MechanismCase{{"fluticasone", "ritonavir"}, kMajor, "Cushing"},
        MechanismCase{{"advair", "paxlovid"}, kMajor, "Cushing"},
        MechanismCase{{"warfarin", "clarithromycin"}, kModerate, "INR may rise"},
        MechanismCase{{"warfarin", "azithromycin"}, kModerate, "INR may rise"},
        MechanismCase{{"terbinafine", "tamoxifen"}, kMajor, "endoxifen"},
        MechanismCase{{"terbinafine", "metoprolol"}, kModerate, "metoprolol levels rise"},
        MechanismCase{{"alendronate", "calcium"}, kModerate, "absorption"},
        MechanismCase{{"digoxin", "propafenone"}, kMajor, "digoxin levels rise"},
        MechanismCase{{"clozapine", "ciprofloxacin"}, kMajor, "clozapine levels rise"},
        MechanismCase{{"tamsulosin", "ketoconazole"}, kMajor, "tamsulosin levels rise"},
        MechanismCase{{"amiodarone", "metoprolol"}, kModerate, "bradycardia"},
        MechanismCase{{"dabigatran", "dronedarone"}, kMajor, "dabigatran levels rise"},
        // The week's primary-care combinations.
        MechanismCase{{"simvastatin", "clarithromycin"}, kCI, "rhabdomyolysis"},
        MechanismCase{{"apixaban", "clarithromycin"}, kModerate, "apixaban levels"},
        MechanismCase{{"entresto", "lisinopril"}, kCI, "angioedema"}));

// The contraindicated pairs of the tables.
INSTANTIATE_TEST_SUITE_P(
    Contraindicated, Mechanism,
    ::testing::Values(
        MechanismCase{{"paxlovid", "simvastatin"}, kCI, ""},
        MechanismCase{{"paxlovid", "amiodarone"}, kCI, "ritonavir raises"},
        MechanismCase{{"paxlovid", "st. john's wort"}, kCI, "antiviral failure"},
        MechanismCase{{"lovastatin", "itraconazole"}, kCI, "rhabdomyolysis"},
        MechanismCase{{"simvastatin", "erythromycin"}, kCI, "rhabdomyolysis"},
        MechanismCase{{"simvastatin", "gemfibrozil"}, kCI, "rhabdomyolysis"},
        MechanismCase{{"ergotamine", "erythromycin"}, kCI, "ergotism"},
        MechanismCase{{"dihydroergotamine", "ritonavir"}, kCI, "ergotism"},
        MechanismCase{{"thioridazine", "fluoxetine"}, kCI, "thioridazine"},
        MechanismCase{{"pimozide", "sertraline"}, kCI, "pimozide"},
        MechanismCase{{"pimozide", "clarithromycin"}, kCI, "torsades"},
        MechanismCase{{"dronedarone", "ketoconazole"}, kCI, "torsades"},
        MechanismCase{{"dofetilide", "verapamil"}, kCI, "dofetilide"},
        MechanismCase{{"tizanidine", "ciprofloxacin"}, kCI, "tizanidine"},
        MechanismCase{{"triazolam", "ketoconazole"}, kCI, "sedation"},
        MechanismCase{{"eplerenone", "clarithromycin"}, kCI, "hyperkalemia"},
        MechanismCase{{"phenelzine", "sertraline"}, kCI, "serotonin syndrome"},
        MechanismCase{{"selegiline", "pseudoephedrine"}, kCI, "hypertensive crisis"},
        MechanismCase{{"sildenafil", "nitroglycerin"}, kCI, "hypotension"},
        MechanismCase{{"azathioprine", "febuxostat"}, kCI, "azathioprine"},
        MechanismCase{{"phenelzine", "bupropion"}, kCI, "hypertensive"},
        MechanismCase{{"phenelzine", "linezolid"}, kCI, "two MAO inhibitors"},
        MechanismCase{{"rasagiline", "selegiline"}, kCI, "two MAOIs"},
        MechanismCase{{"tranylcypromine", "cyclobenzaprine"}, kCI, "hyperpyrexia"},
        MechanismCase{{"phenelzine", "carbamazepine"}, kCI, "hypertensive"}));

// Where a label sets a pair apart from its class, the pair's own rule is
// shown instead of the class rule.
INSTANTIATE_TEST_SUITE_P(
    LabelExceptions, Mechanism,
    ::testing::Values(
        MechanismCase{{"alprazolam", "ritonavir"}, kMajor, "alprazolam levels rise"},
        MechanismCase{{"alprazolam", "itraconazole"}, kCI, "benzodiazepine levels rise"},
        MechanismCase{{"rasagiline", "tramadol"}, kCI, "serotonin syndrome"},
        MechanismCase{{"rasagiline", "sertraline"}, kMajor, "serotonin syndrome"},
        MechanismCase{{"simvastatin", "amlodipine"}, kModerate, "20 mg"},
        MechanismCase{{"simvastatin", "diltiazem"}, kMajor, "10 mg"},
        // Lovastatin's label avoids gemfibrozil and cyclosporine; only
        // simvastatin's contraindicates them.
        MechanismCase{{"lovastatin", "gemfibrozil"}, kMajor, "avoid"},
        MechanismCase{{"lovastatin", "cyclosporine"}, kMajor, "avoid"},
        // Clarithromycin needs no rivaroxaban precaution (unlike ritonavir).
        MechanismCase{{"rivaroxaban", "clarithromycin"}, Severity::kMinor, "1.5-fold"},
        MechanismCase{{"rivaroxaban", "paxlovid"}, kMajor, "avoid"},
        // Eletriptan and naratriptan: MAO inhibitors are not contraindicated.
        MechanismCase{{"eletriptan", "phenelzine"}, kMajor, "serotonin syndrome"},
        MechanismCase{{"naratriptan", "phenelzine"}, kMajor, "serotonin syndrome"},
        MechanismCase{{"sumatriptan", "phenelzine"}, kCI, "serotonin syndrome"}));

// Pairs whose labels contraindicate, avoid or limit them, as a pharmacist
// would try them: the first finding is at least as severe as the label.
class LabelSeverity : public ::testing::TestWithParam<MechanismCase> {};

TEST_P(LabelSeverity, IsFlaggedAtLeastAsTheLabelSays) {
  const MechanismCase& c = GetParam();
  const std::vector<Finding> findings = Rated(c.names);
  ASSERT_FALSE(findings.empty()) << "silent";
  EXPECT_LE(findings.front().top().severity, c.severity) << Shown(findings);
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(),
                          [&](const Finding& f) { return Tells(f, c.message_part); }))
      << Shown(findings);
}

INSTANTIATE_TEST_SUITE_P(
    LabelPass, LabelSeverity,
    ::testing::Values(
        MechanismCase{{"ticagrelor", "clarithromycin"}, kMajor, "ticagrelor levels rise"},
        MechanismCase{{"brilinta", "rifampin"}, kMajor, "ticagrelor levels fall"},
        MechanismCase{{"ticagrelor", "aspirin"}, kModerate, "100 mg"},
        MechanismCase{{"sumatriptan", "dihydroergotamine"}, kCI, "vasospasm"},
        MechanismCase{{"rizatriptan", "ergotamine/caffeine"}, kCI, "vasospasm"},
        MechanismCase{{"zolmitriptan", "methylergonovine"}, kCI, "vasospasm"},
        MechanismCase{{"naratriptan", "sumatriptan"}, kCI, "two triptans"},
        MechanismCase{{"eletriptan", "clarithromycin"}, kCI, "eletriptan"},
        MechanismCase{{"eletriptan", "ketoconazole"}, kCI, "eletriptan"},
        MechanismCase{{"ziprasidone", "moxifloxacin"}, kCI, "QT"},
        MechanismCase{{"ziprasidone", "citalopram"}, kCI, "QT"},
        MechanismCase{{"advair", "paxlovid"}, kMajor, "salmeterol"},
        MechanismCase{{"paxlovid", "suvorexant"}, kMajor, "suvorexant"},
        MechanismCase{{"paxlovid", "ticagrelor"}, kMajor, "ticagrelor"},
        MechanismCase{{"ritonavir", "dexamethasone"}, kModerate, "Cushing"},
        MechanismCase{{"suvorexant", "ketoconazole"}, kMajor, "suvorexant"},
        MechanismCase{{"verapamil", "clarithromycin"}, kMajor, "hypotension"},
        MechanismCase{{"duloxetine", "ciprofloxacin"}, kMajor, "duloxetine"},
        MechanismCase{{"duloxetine", "fluvoxamine"}, kMajor, "duloxetine"},
        MechanismCase{{"domperidone", "ketoconazole"}, kCI, "domperidone"},
        MechanismCase{{"simvastatin", "rifampin"}, kModerate, "statin levels fall"},
        MechanismCase{{"lovastatin", "carbamazepine"}, kModerate, "statin levels fall"},
        MechanismCase{{"atorvastatin", "phenytoin"}, kModerate, "atorvastatin levels fall"},
        MechanismCase{{"dabigatran", "dronedarone"}, kMajor, "dabigatran"},
        MechanismCase{{"dabigatran", "verapamil"}, kModerate, "dabigatran"},
        MechanismCase{{"edoxaban", "ketoconazole"}, kModerate, "edoxaban"},
        MechanismCase{{"ondansetron", "sertraline"}, kModerate, "serotonin"},
        MechanismCase{{"ondansetron", "phenelzine"}, kModerate, "serotonin"},
        MechanismCase{{"quetiapine", "moxifloxacin"}, kMajor, "QT"},
        MechanismCase{{"hydroxyzine", "citalopram"}, kMajor, "QT"},
        MechanismCase{{"trazodone", "levofloxacin"}, kMajor, "QT"},
        MechanismCase{{"ritonavir", "amiodarone"}, kCI, "antiarrhythmic"},
        MechanismCase{{"lurasidone", "clarithromycin"}, kCI, "lurasidone"},
        MechanismCase{{"ranolazine", "diltiazem"}, kMajor, "500 mg"},
        MechanismCase{{"ivabradine", "ketoconazole"}, kCI, "ivabradine"},
        MechanismCase{{"alfuzosin", "itraconazole"}, kCI, "alfuzosin"},
        MechanismCase{{"itraconazole", "methadone"}, kCI, "levels rise"},
        MechanismCase{{"posaconazole", "atorvastatin"}, kCI, "levels rise"},
        MechanismCase{{"voriconazole", "rifampin"}, kCI, "antifungal failure"},
        MechanismCase{{"carbamazepine", "nefazodone"}, kCI, "nefazodone"},
        MechanismCase{{"ketorolac", "ibuprofen"}, kCI, "NSAID"},
        MechanismCase{{"oxycodone", "phenelzine"}, kMajor, "serotonin syndrome"},
        MechanismCase{{"atomoxetine", "phenelzine"}, kCI, "hypertensive"},
        MechanismCase{{"bupropion", "linezolid"}, kCI, "hypertensive"},
        MechanismCase{{"tramadol", "bupropion"}, kModerate, "seizure"},
        MechanismCase{{"tramadol", "carbamazepine"}, kMajor, "seizure"},
        MechanismCase{{"tizanidine", "famotidine"}, kMajor, "tizanidine"},
        MechanismCase{{"pioglitazone", "gemfibrozil"}, kModerate, "pioglitazone"},
        MechanismCase{{"lamotrigine", "carbamazepine"}, kModerate, "lamotrigine levels fall"},
        MechanismCase{{"spironolactone", "amiloride"}, kMajor, "hyperkalemia"},
        MechanismCase{{"fluconazole", "quinidine"}, kCI, "torsades"},
        MechanismCase{{"metoclopramide", "haloperidol"}, kMajor, "extrapyramidal"},
        MechanismCase{{"warfarin", "tamoxifen"}, kMajor, "INR rises"},
        MechanismCase{{"pravastatin", "cyclosporine"}, kMajor, "20 mg"},
        MechanismCase{{"livalo", "cyclosporine"}, kCI, "pitavastatin"},
        MechanismCase{{"flecainide", "amiodarone"}, kMajor, "flecainide levels rise"},
        MechanismCase{{"promethazine", "oxycodone"}, kMajor, "respiratory depression"},
        MechanismCase{{"tamsulosin", "doxazosin"}, kModerate, "two alpha-blockers"},
        MechanismCase{{"nortriptyline", "paroxetine"}, kModerate, "tricyclic levels rise"}));

// Rifabutin, a moderate inducer, is not among Paxlovid's contraindicated
// inducers, nor among the strong inducers the anticoagulant labels name;
// with Paxlovid it is ritonavir that raises rifabutin.
TEST(MechanismRules, RifabutinIsNoStrongInducer) {
  EXPECT_EQ(Shown(Rated({"paxlovid", "rifabutin"})),
            "NIRMATRELVIR/RITONAVIR (PAXLOVID) and RIFABUTIN: MAJOR: rifabutin levels rise: "
            "uveitis, neutropenia\n");
  EXPECT_EQ(Shown(Rated({"apixaban", "rifabutin"})), "(none)");
  EXPECT_EQ(Rated({"paxlovid", "rifampin"}).front().top().severity, kCI);
}

// Epinephrine stays usable for anaphylaxis on an MAOI or linezolid: watched,
// not contraindicated; the indirect amines stay contraindicated.
TEST(MechanismRules, EpinephrineWithAnMaoInhibitorIsNotContraindicated) {
  for (const char* maoi : {"phenelzine", "tranylcypromine", "linezolid"}) {
    for (const char* epinephrine : {"epinephrine", "epipen"}) {
      const std::vector<Finding> findings = Rated({maoi, epinephrine});
      ASSERT_FALSE(findings.empty()) << maoi << " + " << epinephrine;
      EXPECT_NE(findings.front().top().severity, kCI) << Shown(findings);
    }
  }
  EXPECT_EQ(Rated({"phenelzine", "pseudoephedrine"}).front().top().severity, kCI);
}

// The mended messages.
TEST(MechanismRules, AspirinWithIbuprofenTellsOfTheBlockedAntiplateletEffect) {
  const std::vector<Finding> findings = Rated({"aspirin", "ibuprofen"});
  ASSERT_FALSE(findings.empty());
  EXPECT_EQ(findings.front().top().effect,
            "MODERATE: ibuprofen taken first blocks aspirin's antiplatelet effect");
  EXPECT_NE(findings.front().top().source.find("FDA"), std::string_view::npos);
  EXPECT_NE(findings.front().top().source.find("2006"), std::string_view::npos);

  std::ostringstream out, err;
  RunInteractionsCommand({"aspirin", "ibuprofen"}, false, out, err);
  EXPECT_EQ(out.str().find("NSAID levels"), std::string::npos) << out.str();
}

TEST(MechanismRules, ChlorpromazineWithSotalolIsAQtInteraction) {
  std::ostringstream out, err;
  RunInteractionsCommand({"chlorpromazine", "sotalol"}, false, out, err);
  EXPECT_NE(out.str().find("MAJOR: additive QT prolongation"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().find("propranolol"), std::string::npos) << out.str();
}

TEST(MechanismRules, TheDiazepamLineIsToldOfDiazepamOnly) {
  for (const char* benzodiazepine : {"XANAX", "ATIVAN", "KLONOPIN"}) {
    std::ostringstream out, err;
    RunInteractionsCommand({"TYLENOL", benzodiazepine}, false, out, err);
    EXPECT_EQ(out.str().find("diazepam"), std::string::npos) << benzodiazepine << out.str();
  }
  std::ostringstream out, err;
  RunInteractionsCommand({"TYLENOL", "VALIUM"}, false, out, err);
  EXPECT_NE(out.str().find("diazepam excretion"), std::string::npos) << out.str();
}

// No false alarm for pairs that do not interact.
TEST(MechanismRules, PairsThatDoNotInteractGiveNothing) {
  for (const auto& pair : std::vector<std::vector<std::string>>{
           {"amlodipine", "metformin"}, {"levothyroxine", "sertraline"},
           {"rosuvastatin", "azithromycin"}, {"pravastatin", "clarithromycin"},
           {"amlodipine", "atorvastatin"}, {"metformin", "lisinopril"},
           {"levothyroxine", "lisinopril"}, {"clopidogrel", "pantoprazole"},
           // A dihydropyridine is no verapamil or diltiazem.
           {"atenolol", "amlodipine"}, {"metoprolol", "nifedipine"}, {"digoxin", "amlodipine"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunInteractionsCommand(pair, false, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("No interactions noted..."), std::string::npos)
        << pair[0] << " + " << pair[1] << ":\n" << out.str();
  }
}

// Drugs of the label pass beside drugs they do not interact with: no false
// alarm from the new rules or the classes they joined.
TEST(MechanismRules, LabelPassDrugsWithDrugsTheyDoNotInteractWith) {
  for (const auto& pair : std::vector<std::vector<std::string>>{
           {"ticagrelor", "pantoprazole"}, {"ticagrelor", "azithromycin"},
           {"eletriptan", "azithromycin"}, {"sumatriptan", "propranolol"},
           {"rizatriptan", "metoprolol"},  {"ziprasidone", "amlodipine"},
           {"quetiapine", "metformin"},    {"hydroxyzine", "amoxicillin"},
           {"trazodone", "levothyroxine"}, {"duloxetine", "amoxicillin"},
           {"dabigatran", "pantoprazole"}, {"edoxaban", "amlodipine"},
           {"ondansetron", "acetaminophen"}, {"suvorexant", "azithromycin"},
           {"advair", "azithromycin"},     {"verapamil", "azithromycin"},
           {"atorvastatin", "cephalexin"}, {"clopidogrel", "famotidine"},
           {"lamotrigine", "levetiracetam"}, {"lurasidone", "azithromycin"},
           {"tizanidine", "amoxicillin"},  {"apixaban", "azithromycin"},
           {"ivabradine", "amlodipine"},   {"pioglitazone", "fenofibrate"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunInteractionsCommand(pair, false, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("No interactions noted..."), std::string::npos)
        << pair[0] << " + " << pair[1] << ":\n" << out.str();
  }
}

// Verapamil and diltiazem keep the older tables' AV block and digoxin lines.
TEST(MechanismRules, VerapamilAndDiltiazemKeepTheirOlderLines) {
  struct Case {
    std::vector<std::string> names;
    const char* line;
  };
  const Case cases[] = {
      {{"atenolol", "diltiazem"}, "AV block"},
      {{"metoprolol", "cardizem cd"}, "AV block"},
      {{"propranolol", "calan"}, "AV block"},
      {{"lanoxin", "verapamil"}, "Verapamil"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    RunInteractionsCommand(c.names, false, out, err);
    EXPECT_NE(out.str().find(c.line), std::string::npos) << c.names[1] << "\n" << out.str();
  }
}

// Names with apostrophes, full stops, digits and hyphens, in any case.
TEST(DrugNames, NamesAsTheyAreTyped) {
  struct Case {
    const char* typed;
    const char* ingredient;
  };
  const Case cases[] = {
      {"St. John's wort", "ST. JOHN'S WORT"}, {"ST JOHNS WORT", "ST. JOHN'S WORT"},
      {"Theo-24", "THEOPHYLLINE"},            {"THEO 24", "THEOPHYLLINE"},
      {"K-Dur", "POTASSIUM CHLORIDE"},         {"klor-con", "POTASSIUM CHLORIDE"},
      {"D.H.E. 45", "DIHYDROERGOTAMINE"},      {"Z-Pak", "AZITHROMYCIN"},
      {"Toprol-XL", "METOPROLOL"},             {"vitamin b12", "CYANOCOBALAMIN"},
      {"sacubitril-valsartan", "SACUBITRIL"}, {"nirmatrelvir/ritonavir", "RITONAVIR"},
  };
  // "Calcium" alone is the calcium supplement, not a near name.
  EXPECT_EQ(ResolveDrugName("calcium")->canonical, "A CALCIUM SUPPLEMENT");
  for (const Case& c : cases) {
    const auto resolved = ResolveDrugName(c.typed);
    ASSERT_TRUE(resolved.has_value()) << c.typed;
    EXPECT_NE(std::find(resolved->ingredients.begin(), resolved->ingredients.end(), c.ingredient),
              resolved->ingredients.end())
        << c.typed;
  }
  // A combination product is named by all its parts.
  EXPECT_EQ(ResolveDrugName("PAXLOVID")->canonical, "NIRMATRELVIR/RITONAVIR");
  EXPECT_EQ(ResolveDrugName("Entresto")->canonical, "SACUBITRIL/VALSARTAN");
  EXPECT_EQ(ResolveDrugName("HYZAAR")->canonical, "LOSARTAN/HYDROCHLOROTHIAZIDE");
  // The older dictionary's canonical names stay where they were.
  EXPECT_EQ(ResolveDrugName("ZESTRIL")->canonical, "AN ACE INHIBITOR");
  EXPECT_FALSE(ResolveDrugName(" - ").has_value());
  EXPECT_FALSE(ResolveDrugName("").has_value());
}

TEST(DrugNames, SuggestsANearKnownName) {
  struct Case {
    const char* typed;
    const char* suggestion;  // "" for none
  };
  const Case cases[] = {
      {"SIMVASTATN", "SIMVASTATIN"},  // one letter left out
      {"ATORVASTATNI", "ATORVASTATIN"},  // two letters swapped
      {"APIXIBAN", "APIXABAN"},       // one letter replaced
      {"ELIQIUS", "ELIQUIS"},
      {"XYZZYQQQ", ""},                // nothing near
      {"ABCDEFGHIJKLMNOPQRSTUV", ""},
  };
  for (const Case& c : cases) {
    const auto suggestion = SuggestDrugName(c.typed);
    EXPECT_EQ(suggestion.value_or(""), c.suggestion) << c.typed;
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunInteractionsCommand({"SIMVASTATN", "CLARITHROMYCIN", "AMLODIPINE"}, false, out, err),
            1);
  EXPECT_EQ(err.str(), "clinavex: SIMVASTATN is not in the tables; did you mean SIMVASTATIN?\n");
  // The known names are still checked.
  EXPECT_NE(out.str().find("CLARITHROMYCIN"), std::string::npos) << out.str();
}

TEST(InteractionsCommand, ThirtyNamesAreChecked) {
  std::vector<std::string> names;
  for (const DrugProduct& product : DrugProducts()) {
    if (names.size() == 30) break;
    if (product.names.front().size() <= 22) names.emplace_back(product.names.front());
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunInteractionsCommand(names, true, out, err), 0) << err.str();
  const nlohmann::json doc = nlohmann::json::parse(out.str());
  EXPECT_EQ(doc["medications"].size(), 30u);
  for (const nlohmann::json& interaction : doc["interactions"]) {
    EXPECT_TRUE(interaction.contains("severity"));
    EXPECT_TRUE(interaction.contains("management"));
    EXPECT_FALSE(interaction["source"].get<std::string>().empty());
  }
  names.push_back("ASPIRIN");
  std::ostringstream out31, err31;
  EXPECT_EQ(RunInteractionsCommand(names, false, out31, err31), 2);
}

// The invariants of the whole table.
TEST(MechanismTables, EveryEntryIsCompleteAndFits) {
  std::set<std::string, std::less<>> classes;
  for (const DrugClass& drug_class : DrugClasses()) {
    EXPECT_TRUE(classes.emplace(drug_class.name).second) << "one class of each name";
    EXPECT_FALSE(drug_class.source.empty()) << drug_class.name;
    EXPECT_FALSE(drug_class.members.empty()) << drug_class.name;
    std::set<std::string_view> members(drug_class.members.begin(), drug_class.members.end());
    EXPECT_EQ(members.size(), drug_class.members.size()) << drug_class.name << ": a member twice";
  }
  std::set<std::string, std::less<>> generics;
  for (const DrugProduct& product : DrugProducts()) {
    for (std::string_view ingredient : product.ingredients) generics.emplace(ingredient);
    // The medication field holds 22 characters.
    EXPECT_TRUE(std::any_of(product.names.begin(), product.names.end(),
                            [](std::string_view name) { return name.size() <= 22; }))
        << product.names.front() << ": no name fits the field";
    for (std::string_view name : product.names) {
      const auto resolved = ResolveDrugName(name);
      ASSERT_TRUE(resolved.has_value()) << name;
      EXPECT_EQ(resolved->ingredients,
                std::vector<std::string>(product.ingredients.begin(), product.ingredients.end()))
          << name << ": one name, one product";
      EXPECT_LE(resolved->canonical.size(), 35u) << name;
    }
  }
  // Every class member is a drug the dictionary gives, or an older
  // canonical name.
  std::set<std::string_view> older;
  for (const auto* rules : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
    for (const DrugRule& rule : *rules) older.insert(rule.canonical);
  }
  for (const DrugClass& drug_class : DrugClasses()) {
    for (std::string_view member : drug_class.members) {
      const bool known = generics.contains(member) || older.contains(member);
      EXPECT_TRUE(known) << drug_class.name << ": " << member;
    }
  }
  auto side_known = [&](std::string_view side) {
    return classes.contains(side) || generics.contains(side);
  };
  auto check = [&](std::string_view what, Severity severity, std::string_view message,
                   std::string_view management, std::string_view source) {
    EXPECT_FALSE(SeverityWord(severity).empty()) << what;
    EXPECT_FALSE(message.empty()) << what;
    EXPECT_FALSE(management.empty()) << what;
    EXPECT_FALSE(source.empty()) << what;
    EXPECT_LE(SeverityWord(severity).size() + 2 + message.size(), kMessageWidth)
        << what << ": " << message;
    EXPECT_LE(management.size(), kMessageWidth) << what << ": " << management;
  };
  for (const auto* rules : {&SpecificPairRules(), &ClassPairRules()}) {
    for (const MechanismRule& rule : *rules) {
      const std::string what = std::string(rule.first) + " + " + std::string(rule.second);
      EXPECT_TRUE(side_known(rule.first)) << what;
      EXPECT_TRUE(side_known(rule.second)) << what;
      EXPECT_FALSE(rule.family.empty()) << what;
      check(what, rule.severity, rule.message, rule.management, rule.source);
    }
  }
  for (const TripleRule& rule : TripleRules()) {
    EXPECT_TRUE(side_known(rule.first) && side_known(rule.second) && side_known(rule.third));
    check(rule.message, rule.severity, rule.message, rule.management, rule.source);
  }
  // At least the 300 most prescribed drugs.
  EXPECT_GE(generics.size(), 300u);
}

TEST(InteractionTableListing, ListsEveryEntryWithItsSource) {
  const std::vector<TableRow> rows = InteractionTableRows();
  const std::size_t rules =
      SpecificPairRules().size() + ClassPairRules().size() + TripleRules().size();
  ASSERT_GT(rows.size(), rules);
  for (const TableRow& row : rows) {
    EXPECT_FALSE(row.key.empty());
    EXPECT_FALSE(row.partners.empty()) << row.key;
    EXPECT_FALSE(row.severity.empty()) << row.key;
    EXPECT_FALSE(row.message.empty()) << row.key;
    EXPECT_FALSE(row.source.empty()) << row.key;
  }
  EXPECT_EQ(rows.front().kind, "specific pair");
  EXPECT_EQ(rows.back().kind, "older table");

  std::ostringstream json;
  EXPECT_EQ(RunInteractionTableCommand(true, json), 0);
  const nlohmann::json doc = nlohmann::json::parse(json.str());
  EXPECT_EQ(doc["entries"].size(), rows.size());
  EXPECT_EQ(doc["classes"].size(), DrugClasses().size());
  EXPECT_EQ(doc["entries"][0]["source"], std::string(SpecificPairRules()[0].source));

  std::ostringstream text;
  RunInteractionTableCommand(false, text);
  EXPECT_NE(text.str().find("source: Ray et al, N Engl J Med 2004"), std::string::npos);
}

// The drugs whose label was passed: each a generic name of the products,
// each shown with its date in the listing and its JSON.
TEST(InteractionTableListing, ShowsTheLabelPassOfEachDrug) {
  std::set<std::string_view> generics;
  for (const DrugProduct& product : DrugProducts()) {
    generics.insert(product.ingredients.begin(), product.ingredients.end());
  }
  ASSERT_FALSE(LabelPasses().empty());
  std::ostringstream json, text;
  RunInteractionTableCommand(true, json);
  RunInteractionTableCommand(false, text);
  const nlohmann::json doc = nlohmann::json::parse(json.str());
  ASSERT_EQ(doc["label_pass"].size(), LabelPasses().size());
  for (std::size_t i = 0; i < LabelPasses().size(); ++i) {
    const LabelPass& pass = LabelPasses()[i];
    EXPECT_TRUE(generics.contains(pass.drug)) << pass.drug;
    EXPECT_EQ(pass.passed.size(), 10u) << pass.drug << ": " << pass.passed;
    EXPECT_EQ(doc["label_pass"][i]["drug"], std::string(pass.drug));
    EXPECT_EQ(doc["label_pass"][i]["passed"], std::string(pass.passed));
    EXPECT_NE(text.str().find(std::string(pass.drug) + ": " + std::string(pass.passed) + "; "),
              std::string::npos)
        << pass.drug;
    // Who passed it, and that no pharmacist reviewed it unless one did.
    EXPECT_FALSE(pass.by.empty()) << pass.drug;
  }
}

// For the features that look drugs up in the checker's tables.
TEST(DrugNames, RulesRaisingTheophylline) {
  std::set<std::string_view> partners;
  for (const MechanismRule* rule : RulesRaisingLevelsOf("theophylline")) {
    partners.insert(rule->second);
  }
  EXPECT_EQ(partners, (std::set<std::string_view>{"CYP1A2 inhibitor raising theophylline",
                                                  "macrolide raising theophylline"}));
  std::set<std::string_view> raisers;
  for (const MechanismRule* rule : RulesRaisingLevelsOf("THEOPHYLLINE")) {
    for (std::string_view drug : DrugsOnSide(rule->second)) raisers.insert(drug);
  }
  for (std::string_view drug : {"CIPROFLOXACIN", "FLUVOXAMINE", "CIMETIDINE", "ERYTHROMYCIN",
                                "CLARITHROMYCIN"}) {
    EXPECT_TRUE(raisers.contains(drug)) << drug;
  }
  EXPECT_EQ(DrugsOnSide("APIXABAN"), std::vector<std::string_view>{"APIXABAN"});
  EXPECT_FALSE(InteractionsRecordedFor("WARFARIN").empty());
  EXPECT_TRUE(std::is_sorted(KnownDrugNames().begin(), KnownDrugNames().end()));
}

}  // namespace
}  // namespace clinavex
