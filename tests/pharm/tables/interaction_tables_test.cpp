// The interaction tables as a whole (sizes, message texts) and one case per
// shape of rule: canonical keys and partners, contains keys, typed-name
// tests on either drug, self-pairs, and both orders of a pair.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "base/cp437_glyphs.h"
#include "pharm/names/drug_dictionary_rules.h"
#include "pharm/tables/interaction_list.h"
#include "pharm/tables/interaction_tables.h"

namespace clinavex {
namespace {

std::size_t EntryCount(const InteractionTable& table) {
  std::size_t count = 0;
  for (const InteractionGroup& group : table) count += group.entries.size();
  return count;
}

TEST(InteractionTables, HoldTheirEntriesAndMessageTexts) {
  EXPECT_EQ(InteractionTableAtoC().size(), 41u);
  // The meglitinides' group; entries split where one message serves
  // partners of different severity.
  EXPECT_EQ(InteractionTableDtoZ().size(), 78u);
  EXPECT_EQ(EntryCount(InteractionTableAtoC()), 200u);
  EXPECT_EQ(EntryCount(InteractionTableDtoZ()), 193u);

  std::set<std::string> texts;
  for (const InteractionTable* table : {&InteractionTableAtoC(), &InteractionTableDtoZ()}) {
    for (const InteractionGroup& group : *table) {
      EXPECT_FALSE(group.key.empty());
      for (const InteractionEntry& entry : group.entries) {
        const std::string_view message = entry.message.view();
        EXPECT_FALSE(entry.partner.empty()) << message;
        EXPECT_GE(message.size(), 20u) << message;
        EXPECT_LE(message.size(), 70u) << message;
        for (const char c : message) {
          const bool plain = c >= ' ' && c <= '~';
          EXPECT_TRUE(plain || c == kArrowUp || c == kArrowDown || c == kBeta) << message;
        }
        EXPECT_NE(message.back(), ' ') << message;
        texts.emplace(message);
      }
    }
  }
  EXPECT_EQ(texts.size(), 252u);
}

// Every entry is rated on the mechanism rules' scale, with what to do in a
// line that fits beside "-> " on a result page, and a source: the label
// section or guideline where one is named, else the older tables' own.
TEST(InteractionTables, EveryEntryIsRatedWithWhatToDo) {
  int sourced = 0;
  int entries = 0;
  for (const InteractionTable* table : {&InteractionTableAtoC(), &InteractionTableDtoZ()}) {
    for (const InteractionGroup& group : *table) {
      for (const InteractionEntry& entry : group.entries) {
        ++entries;
        const std::string_view message = entry.message.view();
        const EntryRating& rating = entry.rating;
        EXPECT_FALSE(SeverityWord(rating.severity).empty()) << message;
        EXPECT_FALSE(rating.management.empty()) << message;
        EXPECT_LE(rating.management.size(), 70u) << message << ": " << rating.management;
        EXPECT_NE(rating.management.back(), '.') << rating.management;
        EXPECT_FALSE(OlderEntrySource(rating).empty()) << message;
        if (!rating.source.empty()) ++sourced;
      }
    }
  }
  EXPECT_EQ(entries, 393);
  // Named where the label or guideline is known with confidence.
  EXPECT_GE(sourced, 90) << "of " << entries;
}

bool TestsTypedName(const std::vector<NameTest>& tests) {
  for (const NameTest& test : tests) {
    if (test.field == NameField::kTyped) return true;
  }
  return false;
}

TEST(InteractionTables, EntriesThatTestTypedNames) {
  int typed_a = 0;
  int typed_b = 0;
  int unless_b = 0;
  for (const InteractionTable* table : {&InteractionTableAtoC(), &InteractionTableDtoZ()}) {
    for (const InteractionGroup& group : *table) {
      EXPECT_FALSE(TestsTypedName(group.key));
      for (const InteractionEntry& entry : group.entries) {
        typed_a += entry.typed_as.empty() ? 0 : 1;
        typed_b += TestsTypedName(entry.partner) ? 1 : 0;
        unless_b += entry.partner_unless.empty() ? 0 : 1;
        EXPECT_TRUE(entry.partner_unless.empty() || TestsTypedName(entry.partner_unless));
      }
    }
  }
  EXPECT_EQ(typed_a, 16);
  EXPECT_EQ(typed_b, 20);
  // The penicillins other than nafcillin and dicloxacillin; sulfonamides
  // other than sulfasalazine (twice); sympathomimetics but epinephrine.
  EXPECT_EQ(unless_b, 4);
}

// Every canonical name against every other, in both orders and both tables,
// under typed names that no typed-name test looks for: the tables' reach.
TEST(InteractionTables, InteractingPairsOfCanonicalNames) {
  std::set<std::string> canonicals;
  for (const std::vector<DrugRule>* rules : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
    for (const DrugRule& rule : *rules) canonicals.emplace(rule.canonical);
  }
  ASSERT_EQ(canonicals.size(), 190u);
  std::size_t pairs = 0;
  std::vector<std::string> self_pairs;
  for (auto a = canonicals.begin(); a != canonicals.end(); ++a) {
    for (auto b = a; b != canonicals.end(); ++b) {
      ResetInteractionLines();
      RunInteractionPairs(std::vector<NameString>{"-", "-"}, std::vector<NameString>{*a, *b});
      if (LineCount == 0) continue;
      ++pairs;
      if (a == b) self_pairs.push_back(*a);
    }
  }
  // 612 pairs as the tables were first drawn up, and three more: PAS under
  // either spelling of its name with probenecid and with rifampin, and an
  // MAO inhibitor with levodopa/carbidopa. The clinical review of 2026-12
  // brought 837: drugs that could never be typed before (chloroquine,
  // clindamycin, quinine, the vitamins...), the high-risk pairs that were
  // missing, acetaminophen/opioid products under both drugs' entries, the
  // MAO-B inhibitors; and it took out alcohol with the cephalosporins that
  // lack the N-methylthiotetrazole side chain, all named by typed name now.
  // 828 since the propranolol entry of the beta-blockers and the diazepam
  // entry of acetaminophen name those drugs as typed; 825 since the
  // beta-blockers' AV block entry and the calcium channel blockers' digoxin
  // entry name verapamil and diltiazem as typed (not the dihydropyridines).
  // 833 since repaglinide and nateglinide are meglitinides, which take the
  // entries on glucose of every hypoglycemic (ten pairs), and the azoles'
  // benzodiazepine entry names midazolam, triazolam and alprazolam as
  // typed (two pairs fewer).
  EXPECT_EQ(pairs, 833u);
  EXPECT_EQ(self_pairs, (std::vector<std::string>{"A NARCOTIC", "ACETAMINOPHEN",
                                                  "ACETAMINOPHEN/NARCOTIC", "AMILORIDE/THIAZIDE",
                                                  "AN NSAID", "CYCLOSPORINE", "POTASSIUM"}));
}

// One medication as the checker holds it: typed name and canonical name.
struct Med {
  const char* typed;
  const char* canonical;
};

// The lines the pairs of `meds` give, in the checker's order.
std::vector<std::string> LinesFor(std::initializer_list<Med> meds) {
  std::vector<NameString> names;
  std::vector<NameString> canonicals;
  for (const Med& med : meds) {
    names.emplace_back(med.typed);
    canonicals.emplace_back(med.canonical);
  }
  ResetInteractionLines();
  RunInteractionPairs(names, canonicals);
  std::vector<std::string> lines;
  for (int n = 1; n <= LineCount; ++n) lines.push_back(InteractionLine(n).str());
  return lines;
}

std::string Effect(const std::string& message) { return "   " + message; }

TEST(InteractionTables, PairStoredUnderBothDrugsGivesBothOrders) {
  const std::string hepatotoxicity =
      Effect("Severe hepatotoxicity with acetaminophen in chronic alcoholics");
  EXPECT_EQ(LinesFor({{"TYLENOL", "ACETAMINOPHEN"}, {"BEER", "ALCOHOL"}}),
            (std::vector<std::string>{"ACETAMINOPHEN (TYLENOL) and ALCOHOL (BEER):", hepatotoxicity,
                                      "ALCOHOL (BEER) and ACETAMINOPHEN (TYLENOL):",
                                      hepatotoxicity}));
}

TEST(InteractionTables, KeyGroupWithTwoNamesThenContainsPartnersOfSecondTable) {
  // The ACE inhibitor entry, then the NSAID entry for thiazides; the NSAID
  // hyperkalemia entry is for the potassium-sparing diuretics only.
  const std::vector<std::string> lines =
      LinesFor({{"ZESTERETIC", "ACE INHIBITOR/THIAZIDE"}, {"MOTRIN", "AN NSAID"}});
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "ACE INHIBITOR/THIAZIDE (ZESTERETIC) and AN NSAID (MOTRIN):");
  EXPECT_EQ(lines[2], "AN NSAID (MOTRIN) and ACE INHIBITOR/THIAZIDE (ZESTERETIC):");
  EXPECT_EQ(lines[1], Effect(std::string("NSAIDs ") + kArrowDown +
                            " antihypertensive effect; risk of renal failure, " + kArrowUp + " K+"));
  EXPECT_EQ(lines[3], Effect(std::string(1, kArrowDown) +
                             " diuretic and antihypertensive effect; monitor BP"));
  // Spironolactone with thiazide gives both NSAID entries.
  EXPECT_EQ(LinesFor({{"MOTRIN", "AN NSAID"}, {"ALDACTAZIDE", "SPIRONOLACTONE/THIAZIDE"}}).size(),
            4u);
}

TEST(InteractionTables, PasAndSinemetGetTheirInteractions) {
  // PAS is recognised as AMINOSALICYLIC ACID, the other names of the drug
  // as AMINOSALICYCLIC ACID: both reach the same entries.
  for (const char* canonical : {"AMINOSALICYLIC ACID", "AMINOSALICYCLIC ACID"}) {
    const auto lines = LinesFor({{"PAS", canonical}, {"RIFADIN", "RIFAMPIN"}});
    ASSERT_EQ(lines.size(), 2u) << canonical;
    EXPECT_NE(lines[1].find("rifampin absorption"), std::string::npos) << canonical;
  }
  // An MAO inhibitor with levodopa, with or without carbidopa: one warning.
  for (const char* canonical : {"LEVODOPA", "LEVODOPA/CARBIDOPA"}) {
    const auto lines = LinesFor({{"SINEMET", canonical}, {"NARDIL", "AN MAO INHIBITOR"}});
    ASSERT_EQ(lines.size(), 2u) << canonical;
    EXPECT_EQ(lines[1], Effect("Hypertensive crisis possible; stop MAO inhibitor 2 weeks before"));
  }
}

TEST(InteractionTables, TypedNameTestsOnBothDrugs) {
  const std::string blockade =
      Effect("Increased neuromuscular blockade; support ventilation until recovery");
  // Drug A must be typed as cyclophosphamide, drug B as succinylcholine.
  EXPECT_EQ(LinesFor({{"CYTOXAN", "AN ALKYLATING AGENT"},
                      {"ANECTINE", "A NEUROMUSCULAR BLOCKING AGENT"}}),
            (std::vector<std::string>{
                "AN ALKYLATING AGENT (CYTOXAN) and A NEUROMUSCULAR BLOCKING AGENT:", blockade}));
  EXPECT_EQ(LinesFor({{"SUCCINYLCHOLINE CHLORIDE", "A NEUROMUSCULAR BLOCKING AGENT"},
                      {"CYCLOPHOSPHAMIDE", "AN ALKYLATING AGENT"}})
                .size(),
            2u);
  EXPECT_TRUE(LinesFor({{"CYTOXAN", "AN ALKYLATING AGENT"},
                        {"PAVULON", "A NEUROMUSCULAR BLOCKING AGENT"}})
                  .empty());
  EXPECT_TRUE(LinesFor({{"MELPHALAN", "AN ALKYLATING AGENT"},
                        {"ANECTINE", "A NEUROMUSCULAR BLOCKING AGENT"}})
                  .empty());
  EXPECT_TRUE(NoInteractionsNoted());

  // A partner typed with the product name anywhere in it.
  const std::vector<std::string> verapamil =
      LinesFor({{"DILANTIN", "PHENYTOIN"}, {"CALAN SR", "A CA+ CHANNEL BLOCKER"}});
  ASSERT_EQ(verapamil.size(), 2u);
  EXPECT_EQ(verapamil[1], Effect("Increased metabolism and reduced effect of verapamil"));
  EXPECT_TRUE(LinesFor({{"DILANTIN", "PHENYTOIN"}, {"NIFEDIPINE", "A CA+ CHANNEL BLOCKER"}}).empty());
}

TEST(InteractionTables, ContainsKeyServesEveryBetaBlockerClassName) {
  const std::string hypoglycemia =
      Effect("Inhibition of symptoms (and blunted recovery) of hypoglycemia");
  for (const Med blocker : {Med{"PROPRANOLOL", "A BETA-BLOCKER"},
                            Med{"TENORETIC", "BETA-BLOCKER/THIAZIDE"}}) {
    const std::vector<std::string> lines = LinesFor({blocker, {"INSULIN", "INSULIN"}});
    ASSERT_EQ(lines.size(), 2u) << blocker.typed;
    EXPECT_EQ(lines[0], std::string(blocker.canonical) + " (" + blocker.typed + ") and INSULIN:");
    EXPECT_EQ(lines[1], hypoglycemia);
  }
}

TEST(InteractionTables, SelfPairsMatchInBothOrders) {
  const std::string hyperkalemia = Effect("Caution: risk of hyperkalemia with concurrent use");
  EXPECT_EQ(LinesFor({{"POTASSIUM", "POTASSIUM"}, {"K-DUR", "POTASSIUM"}}),
            (std::vector<std::string>{"POTASSIUM and POTASSIUM (K-DUR):", hyperkalemia,
                                      "POTASSIUM (K-DUR) and POTASSIUM:", hyperkalemia}));
  const std::vector<std::string> narcotics =
      LinesFor({{"MORPHINE", "A NARCOTIC"}, {"CODEINE", "A NARCOTIC"}});
  ASSERT_EQ(narcotics.size(), 4u);
  EXPECT_EQ(narcotics[1], Effect("Caution: two narcotics being used"));
  EXPECT_EQ(narcotics[3], narcotics[1]);
}

TEST(InteractionTables, OneCallCanAddSeveralEntriesInTableOrder) {
  // Two entries of the beta-blocker group name the sympathomimetic amines.
  ResetInteractionLines();
  InteractionsAtoC("INDERAL", "A BETA-BLOCKER", "EPINEPHRINE", "A SYMPATHOMIMETIC AMINE");
  ASSERT_EQ(LineCount, 4);
  EXPECT_EQ(InteractionLine(2).str(),
            Effect(std::string("Epinephrine with nonselective ") + kBeta +
                   "-blocker: hypertension, bradycardia"));
  EXPECT_EQ(InteractionLine(4).str(),
            Effect("Anaphylaxis may be refractory to epinephrine; consider glucagon"));
}

TEST(InteractionTables, NamesAreTestedCutTo35Characters) {
  // The typed-name test looks for PROPRANOLOL; past the 35th character it
  // is not part of the name.
  ResetInteractionLines();
  InteractionsDtoZ("SMOKING", "TOBACCO", "LONG ACTING SUSTAINED RELEASE FORM PROPRANOLOL",
                   "A BETA-BLOCKER");
  EXPECT_TRUE(NoInteractionsNoted());
  InteractionsDtoZ("SMOKING", "TOBACCO", "LONG ACTING PROPRANOLOL", "A BETA-BLOCKER");
  ASSERT_EQ(LineCount, 2);
  EXPECT_EQ(InteractionLine(1).str(),
            "TOBACCO (SMOKING) and A BETA-BLOCKER (LONG ACTING):");
}

}  // namespace
}  // namespace clinavex
