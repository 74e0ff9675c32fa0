// `clinavex interactions`: its refusals of bad names (exit code 2), the
// names the dictionary does not know (exit code 1), and its text and JSON
// output.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "pharm/interactions/interactions_command.h"

namespace clinavex {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun Interactions(const std::vector<std::string>& names, bool json = false) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunInteractionsCommand(names, json, out, err);
  return {code, out.str(), err.str()};
}

TEST(InteractionsCommand, RefusesWhatTheMedicationFieldWouldNotTake) {
  struct Case {
    std::vector<std::string> names;
    std::string error;  // a part of the one-line error
  };
  const Case cases[] = {
      {{}, "one to 30 medication names, not 0"},
      {std::vector<std::string>(31, "ASPIRIN"), "one to 30 medication names, not 31"},
      {{"TYLENOL", "TYLENOL #3"}, "\"TYLENOL #3\" may hold only letters, digits, blanks and - / . '"},
      {{"MOTRIN", std::string(61, 'A')}, "is longer than 60"},
      {{"MOTRIN", ""}, "an empty medication name"},
      // Echoed safely: printable UTF-8 as it is, control and stray bytes escaped.
      {{"B\xC3\xA9TA"}, "\"B\xC3\xA9TA\" may hold only"},
      {{"TYLENOL\x1B[2J"}, "\"TYLENOL\\e[2J\" may hold only"},
      {{"A\xC2\x9B" "2J\xFF"}, "\"A\\xC2\\x9B2J\\xFF\" may hold only"},
      {{std::string(100000, 'Z')}, "\"" + std::string(60, 'Z') + "...\" is longer than 60"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Interactions(c.names);
    const std::string shown = c.names.empty() ? "(none)" : c.names.back();
    EXPECT_EQ(run.code, 2) << shown;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << shown << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    EXPECT_EQ(run.out, "") << shown;
  }
  // 60 characters are accepted as far as the field goes (it scrolls).
  EXPECT_NE(Interactions({std::string(60, 'A')}).code, 2);
  EXPECT_EQ(Interactions({"SULFAMETHOXAZOLE/TRIMETHOPRIM", "DEXTROAMPHETAMINE/AMPHETAMINE"}).code,
            0);
}

TEST(InteractionsCommand, UnknownNameIsReportedInCapitals) {
  const CommandRun run = Interactions({"xyzall", "Frobnil"});
  EXPECT_EQ(run.code, 1);
  const std::string reported =
      "XYZALL is not in the tables; did you mean XYZAL?\nFROBNIL is not in the tables\n";
  EXPECT_EQ(run.err,
            "clinavex: XYZALL is not in the tables; did you mean XYZAL?\n"
            "clinavex: FROBNIL is not in the tables\n");
  EXPECT_EQ(run.out, reported + "\nLess than two medications entered...\n") << "on stdout too";

  // Known names are still checked, the unknown one named beneath them.
  const CommandRun some = Interactions({"warfarin", "frobnil", "cipro"});
  EXPECT_EQ(some.code, 1);
  EXPECT_TRUE(some.out.starts_with("WARFARIN (AN ORAL ANTICOAGULANT)\nCIPRO (A QUINOLONE)\n"
                                   "FROBNIL is not in the tables\n\n"))
      << some.out;

  // JSON even when no name is known.
  const CommandRun json = Interactions({"xyzall"}, true);
  EXPECT_EQ(json.code, 1);
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["medications"], nlohmann::json::array());
  EXPECT_EQ(doc["not_in_tables"][0]["name"], "XYZALL");
  EXPECT_EQ(doc["not_in_tables"][0]["did_you_mean"], "XYZAL");
  EXPECT_EQ(doc["interactions"], nlohmann::json::array());
}

TEST(InteractionsCommand, ListsNamesThenInteractionLines) {
  const std::string note =
      "Only these tables were checked; consult a current reference for new drugs.\n";
  struct Case {
    std::vector<std::string> names;
    std::string out;
  };
  const Case cases[] = {
      // Stored under both drugs: one finding.
      {{"tylenol", "BEER"},
       "TYLENOL (ACETAMINOPHEN)\nBEER (ALCOHOL)\n\n"
       "ACETAMINOPHEN (TYLENOL) and ALCOHOL (BEER):\n"
       "   MAJOR: Severe hepatotoxicity with acetaminophen in chronic alcoholics\n"
       "   -> At most 2 g acetaminophen a day in heavy drinkers\n" + note},
      {{"PROPRANOLOL", "INSULIN"},
       "PROPRANOLOL (A BETA-BLOCKER)\nINSULIN\n\n"
       "A BETA-BLOCKER (PROPRANOLOL) and INSULIN:\n"
       "   MODERATE: Inhibition of symptoms (and blunted recovery) of hypoglycemia\n"
       "   -> Warn that sweating may be the only sign; check glucose more often\n" + note},
      // A mechanism rule and an older entry on one pair: one finding, the
      // other fact beneath.
      {{"POTASSIUM", "POTASSIUM"},
       "POTASSIUM\nPOTASSIUM\n\n"
       "POTASSIUM and POTASSIUM:\n   MODERATE: hyperkalemia possible; check potassium\n"
       "   -> Check K+ and creatinine within 1-2 weeks and after dose changes\n"
       "   MODERATE: Caution: risk of hyperkalemia with concurrent use\n" + note},
      // A line too long for the window goes on, indented, on the next.
      {{"CYTOXAN", "ANECTINE"},
       "CYTOXAN (AN ALKYLATING AGENT)\nANECTINE (A NEUROMUSCULAR BLOCKING AGENT)\n\n"
       "AN ALKYLATING AGENT (CYTOXAN) and A NEUROMUSCULAR BLOCKING AGENT:\n"
       "   MODERATE: Increased neuromuscular blockade; support ventilation until\n"
       "     recovery\n"
       "   -> Tell the anesthetist: expect a longer apnea\n" + note},
      {{"CYTOXAN", "PAVULON"},
       "CYTOXAN (AN ALKYLATING AGENT)\nPAVULON (A NEUROMUSCULAR BLOCKING AGENT)\n\n"
       "No interactions noted...\n" + note},
      {{"TYLENOL"}, "TYLENOL (ACETAMINOPHEN)\n\nLess than two medications entered...\n"},
      // Arrows and beta as Unicode.
      {{"PROPRANOLOL", "THEOPHYLLINE"},
       "PROPRANOLOL (A BETA-BLOCKER)\nTHEOPHYLLINE (A THEOPHYLLINE)\n\n"
       "A BETA-BLOCKER (PROPRANOLOL) and A THEOPHYLLINE (THEOPHYLLINE):\n"
       "   MAJOR: Avoid \xCE\xB2-blocker use in asthmatics\n"
       "   -> Avoid nonselective blockers in asthma; cardioselective with care\n" + note},
  };
  for (const Case& c : cases) {
    const CommandRun run = Interactions(c.names);
    EXPECT_EQ(run.code, 0) << c.names.front() << run.err;
    EXPECT_EQ(run.out, c.out) << c.names.front();
    EXPECT_EQ(run.err, "") << c.names.front();
  }

  // ZESTERETIC and MOTRIN: one finding, the three-drug kidney rule first
  // (the combination holds two of its drugs), then the older ACE inhibitor
  // entry and the NSAID entry for thiazides beneath it.
  const CommandRun zesteretic = Interactions({"ZESTERETIC", "MOTRIN"});
  std::istringstream lines(zesteretic.out);
  std::vector<std::string> headers;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(":")) headers.push_back(line);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{
                         "ACE INHIBITOR/THIAZIDE (ZESTERETIC) and AN NSAID (MOTRIN):"}));
  EXPECT_NE(zesteretic.out.find("(MOTRIN):\n   MAJOR: triple whammy: acute kidney injury risk\n"),
            std::string::npos);
}

// The lines of the finding under `header` in the command's output, joined
// as one text: a line that goes on from the one before joins it with a
// blank.
std::string FindingText(const std::string& out, const std::string& header) {
  const std::size_t at = out.find(header + "\n");
  if (at == std::string::npos) return "";
  std::istringstream lines(out.substr(at + header.size() + 1));
  std::string text;
  for (std::string line; std::getline(lines, line) && line.starts_with("   ");) {
    text += line.starts_with("     ") ? " " + line.substr(5) : "\n" + line.substr(3);
  }
  return text;
}

// The clinical review: for each change a pair as typed, the names it is
// recognised as, and the interaction it must give (the finding's header,
// then one of its facts), or an effect it must no longer give.
TEST(InteractionsCommand, ClinicalReviewCases) {
  const std::string up = "\xE2\x86\x91";  // the arrows as printed
  const std::string down = "\xE2\x86\x93";
  const std::string respiratory =
      "Profound sedation, respiratory depression, death: avoid or limit doses";
  const std::string qt = "Caution: additive QT prolongation; risk of torsades de pointes";
  const std::string gut = down + " absorption (binding in the gut); separate doses by 2 to 3 h";
  const std::string quinolone = down + " quinolone absorption: give it 2 h before or 6 h after";
  const std::string thyroxine = down + " levothyroxine absorption: take the two 4 h apart; check TSH";
  const std::string rhabdomyolysis =
      "Rhabdomyolysis: contraindicated; suspend lovastatin during the course";
  const std::string antibiotic_inr =
      "The antibiotic may " + up + " INR and bleeding risk; follow INR closely";
  struct Case {
    std::string a, b;  // as typed
    std::string canonical_a, canonical_b;
    std::string header;
    std::string effect;
    std::string absent = "";  // an effect the pair must not give
  };
  const Case cases[] = {
      // Drugs the tables named but the dictionary did not know.
      {"CLINDAMYCIN", "PAVULON", "CLINDAMYCIN", "A NEUROMUSCULAR BLOCKING AGENT",
       "CLINDAMYCIN and A NEUROMUSCULAR BLOCKING AGENT:",
       "Prolonged neuromuscular blockade; respiratory depression possible"},
      {"ARALEN", "AMIODARONE", "CHLOROQUINE", "AMIODARONE", "CHLOROQUINE (ARALEN) and AMIODARONE:",
       qt},
      {"PLAQUENIL", "LANOXIN", "HYDROXYCHLOROQUINE", "A DIGITALIS GLYCOSIDE",
       "HYDROXYCHLOROQUINE (PLAQUENIL) and A DIGITALIS GLYCOSIDE (LANOXIN):",
       "May " + up + " digoxin levels; watch for toxicity, check levels"},
      {"QUININE", "COUMADIN", "QUININE", "AN ORAL ANTICOAGULANT",
       "QUININE and AN ORAL ANTICOAGULANT (COUMADIN):",
       "May increase anticoagulation, INR. Follow INR closely."},
      {"IRON", "CIPRO", "ORAL IRON", "A QUINOLONE", "ORAL IRON (IRON) and A QUINOLONE (CIPRO):",
       quinolone},
      {"FENTANYL", "NIZORAL", "A NARCOTIC", "KETOCONAZOLE",
       "A NARCOTIC (FENTANYL) and KETOCONAZOLE (NIZORAL):",
       up + " fentanyl levels: fatal respiratory depression; avoid or monitor"},
      {"PHENOBARBITAL", "PENTOTHAL", "A BARBITURATE", "A BARBITURATE",
       "A BARBITURATE (PHENOBARBITAL) and A BARBITURATE (PENTOTHAL):",
       "Increased effect of thiopental - reduce dosage"},
      {"AMPHOTERICIN B", "GENTAMICIN", "AMPHOTERICIN B", "AN AMINOGLYCOSIDE",
       "AMPHOTERICIN B and AN AMINOGLYCOSIDE (GENTAMICIN):",
       "Additive nephrotoxicity; monitor renal function"},
      {"DIPYRIDAMOLE", "THEOPHYLLINE", "DIPYRIDAMOLE", "A THEOPHYLLINE",
       "DIPYRIDAMOLE and A THEOPHYLLINE (THEOPHYLLINE):",
       "Methylxanthines block dipyridamole: hold them before stress imaging"},
      {"NIACIN", "MEVACOR", "NIACIN", "LOVASTATIN", "NIACIN and LOVASTATIN (MEVACOR):",
       "Risk of myopathy and rhabdomyolysis; avoid or monitor CK"},
      {"OMEPRAZOLE", "METHOTREXATE", "A PROTON PUMP INHIBITOR", "METHOTREXATE",
       "A PROTON PUMP INHIBITOR and METHOTREXATE:",
       "PPIs may " + up + " high-dose methotrexate levels; consider a pause"},
      {"VITAMIN A", "MINOCIN", "VITAMIN A", "A TETRACYCLINE",
       "VITAMIN A and A TETRACYCLINE (MINOCIN):",
       "Intracranial hypertension (pseudotumor cerebri) reported; avoid"},
      {"VITAMIN E", "WARFARIN", "VITAMIN E", "AN ORAL ANTICOAGULANT",
       "VITAMIN E and AN ORAL ANTICOAGULANT (WARFARIN):",
       "Doses over 400 IU a day may " + up + " bleeding; follow INR"},
      {"VITAMIN C", "FEOSOL", "VITAMIN C", "ORAL IRON", "VITAMIN C and ORAL IRON (FEOSOL):",
       "Vitamin C " + up + " iron absorption (often given with it on purpose)"},
      {"IMDUR", "VIAGRA", "A NITRATE", "A PDE-5 INHIBITOR",
       "A NITRATE (IMDUR) and A PDE-5 INHIBITOR (VIAGRA):",
       "Contraindicated: severe hypotension; allow 24 h (tadalafil 48 h)"},
      {"SULFINPYRAZONE", "ASPIRIN", "SULFINPYRAZONE", "ASPIRIN", "SULFINPYRAZONE and ASPIRIN:",
       "Salicylates block the uricosuric effect of sulfinpyrazone; avoid"},
      {"DIAZOXIDE", "HCTZ", "DIAZOXIDE", "A THIAZIDE", "DIAZOXIDE and A THIAZIDE (HCTZ):",
       up + " hyperglycemia and hyperuricemia; monitor glucose"},
      {"ANTACID", "TETRACYCLINE", "AN ANTACID", "A TETRACYCLINE",
       "AN ANTACID (ANTACID) and A TETRACYCLINE (TETRACYCLINE):", gut},
      {"DELSYM", "NARDIL", "DEXTROMETHORPHAN", "AN MAO INHIBITOR",
       "DEXTROMETHORPHAN (DELSYM) and AN MAO INHIBITOR (NARDIL):",
       "Serotonin syndrome, psychosis, deaths reported; do not combine"},
      {"SPORANOX", "MEVACOR", "ITRACONAZOLE", "LOVASTATIN",
       "ITRACONAZOLE (SPORANOX) and LOVASTATIN (MEVACOR):", rhabdomyolysis},
      {"PEPTO-BISMOL", "DOXYCYCLINE", "A SALICYLATE", "DOXYCYCLINE",
       "A SALICYLATE (PEPTO-BISMOL) and DOXYCYCLINE:", gut},
      {"NICORETTE", "THEOPHYLLINE", "NICOTINE", "A THEOPHYLLINE",
       "NICOTINE (NICORETTE) and A THEOPHYLLINE (THEOPHYLLINE):",
       "Smoke, not nicotine, speeds clearance: levels rise when smoking stops"},
      {"TOBACCO", "ORTHO-NOVUM", "TOBACCO", "AN ORAL CONTRACEPTIVE",
       "TOBACCO and AN ORAL CONTRACEPTIVE (ORTHO-NOVUM):",
       "Smokers over 35: heart attack, stroke risk; use a non-estrogen method"},
      // High-risk pairs of drugs the dictionary knew.
      {"XANAX", "HYDROCODONE", "A BENZODIAZEPINE", "A NARCOTIC",
       "A BENZODIAZEPINE (XANAX) and A NARCOTIC (HYDROCODONE):", respiratory},
      {"PHENOBARBITAL", "MORPHINE", "A BARBITURATE", "A NARCOTIC",
       "A BARBITURATE (PHENOBARBITAL) and A NARCOTIC (MORPHINE):", respiratory},
      {"OXYCONTIN", "BEER", "A NARCOTIC", "ALCOHOL", "A NARCOTIC (OXYCONTIN) and ALCOHOL (BEER):",
       respiratory},
      {"ATIVAN", "WINE", "A BENZODIAZEPINE", "ALCOHOL",
       "A BENZODIAZEPINE (ATIVAN) and ALCOHOL (WINE):",
       "Additive CNS and respiratory depression, can be fatal; avoid alcohol"},
      {"METHOTREXATE", "BACTRIM", "METHOTREXATE", "TRIMETHOPRIM/SULFA",
       "METHOTREXATE and TRIMETHOPRIM/SULFA (BACTRIM):",
       "Pancytopenia, deaths reported (two antifolates); avoid combination"},
      {"METHOTREXATE", "AMOXIL", "METHOTREXATE", "AMPICILLIN OR AMOXICILLIN",
       "METHOTREXATE and AMPICILLIN OR AMOXICILLIN (AMOXIL):",
       down + " methotrexate clearance: toxicity; check levels, blood counts"},
      {"BACTRIM", "LISINOPRIL", "TRIMETHOPRIM/SULFA", "AN ACE INHIBITOR",
       "TRIMETHOPRIM/SULFA (BACTRIM) and AN ACE INHIBITOR (LISINOPRIL):",
       "Trimethoprim " + up + " K+: serious hyperkalemia (elderly, renal); check K+"},
      {"TRIMETHOPRIM", "DILANTIN", "TRIMETHOPRIM", "PHENYTOIN",
       "TRIMETHOPRIM and PHENYTOIN (DILANTIN):",
       "May " + up + " phenytoin levels; watch for nystagmus, ataxia"},
      {"BACTRIM", "GLIPIZIDE", "TRIMETHOPRIM/SULFA", "AN ORAL HYPOGLYCEMIC",
       "TRIMETHOPRIM/SULFA (BACTRIM) and AN ORAL HYPOGLYCEMIC (GLIPIZIDE):",
       "May " + up + " hypoglycemic effect; monitor blood glucose"},
      {"LITHOBID", "LISINOPRIL", "LITHIUM", "AN ACE INHIBITOR",
       "LITHIUM (LITHOBID) and AN ACE INHIBITOR (LISINOPRIL):",
       "ACE inhibitors " + up + " lithium levels: toxicity; check levels, cut dose"},
      {"WARFARIN", "AMOXICILLIN", "AN ORAL ANTICOAGULANT", "AMPICILLIN OR AMOXICILLIN",
       "AN ORAL ANTICOAGULANT (WARFARIN) and AMPICILLIN OR AMOXICILLIN:",
       antibiotic_inr},
      {"WARFARIN", "CIPRO", "AN ORAL ANTICOAGULANT", "A QUINOLONE",
       "AN ORAL ANTICOAGULANT (WARFARIN) and A QUINOLONE (CIPRO):", antibiotic_inr},
      {"WARFARIN", "PROZAC", "AN ORAL ANTICOAGULANT", "FLUOXETINE",
       "AN ORAL ANTICOAGULANT (WARFARIN) and FLUOXETINE (PROZAC):",
       up + " INR and bleeding risk (SSRI platelet effect); follow INR"},
      {"DILANTIN", "DEPAKOTE", "PHENYTOIN", "VALPROIC ACID",
       "PHENYTOIN (DILANTIN) and VALPROIC ACID (DEPAKOTE):",
       "Valproate frees phenytoin: total level misleads; check free level"},
      {"CORDARONE", "DILANTIN", "AMIODARONE", "PHENYTOIN",
       "AMIODARONE (CORDARONE) and PHENYTOIN (DILANTIN):",
       "Amiodarone " + up + " phenytoin levels; phenytoin " + down + " amiodarone; check levels"},
      {"MEVACOR", "ERYTHROMYCIN", "LOVASTATIN", "ERYTHROMYCIN",
       "LOVASTATIN (MEVACOR) and ERYTHROMYCIN:", rhabdomyolysis},
      {"MEVACOR", "CORDARONE", "LOVASTATIN", "AMIODARONE",
       "LOVASTATIN (MEVACOR) and AMIODARONE (CORDARONE):",
       "Myopathy risk: no more than 40 mg lovastatin a day"},
      {"MEVACOR", "CARDIZEM CD", "LOVASTATIN", "A CA+ CHANNEL BLOCKER",
       "LOVASTATIN (MEVACOR) and A CA+ CHANNEL BLOCKER (CARDIZEM CD):",
       "Myopathy risk: no more than 20 mg lovastatin a day"},
      {"CIPRO", "TUMS", "A QUINOLONE", "AN ANTACID", "A QUINOLONE (CIPRO) and AN ANTACID (TUMS):",
       quinolone},
      {"SYNTHROID", "CALTRATE", "LEVOTHYROXINE", "AN ANTACID",
       "LEVOTHYROXINE (SYNTHROID) and AN ANTACID (CALTRATE):", thyroxine},
      {"SYNTHROID", "FEOSOL", "LEVOTHYROXINE", "ORAL IRON",
       "LEVOTHYROXINE (SYNTHROID) and ORAL IRON (FEOSOL):", thyroxine},
      {"MOTRIN", "MIDAMOR", "AN NSAID", "AMILORIDE", "AN NSAID (MOTRIN) and AMILORIDE (MIDAMOR):",
       "Risk of renal failure and hyperkalemia; monitor creatinine, K+"},
      {"PREDNISONE", "NAPROSYN", "A CORTICOSTEROID", "AN NSAID",
       "A CORTICOSTEROID (PREDNISONE) and AN NSAID (NAPROSYN):",
       up + " risk of peptic ulcer and GI bleeding; consider a PPI"},
      // Messages that gave the wrong direction or advice.
      {"GENTAMICIN", "DIGOXIN", "AN AMINOGLYCOSIDE", "A DIGITALIS GLYCOSIDE",
       "AN AMINOGLYCOSIDE (GENTAMICIN) and A DIGITALIS GLYCOSIDE (DIGOXIN):",
       "Injected aminoglycosides " + up + " digoxin; oral neomycin " + down + " it; check levels"},
      {"WARFARIN", "NAFCILLIN", "AN ORAL ANTICOAGULANT", "A PENICILLIN",
       "AN ORAL ANTICOAGULANT (WARFARIN) and A PENICILLIN (NAFCILLIN):",
       "May decrease anticoagulation, INR. Follow INR closely.", antibiotic_inr},
      {"NARDIL", "PROZAC", "AN MAO INHIBITOR", "FLUOXETINE",
       "AN MAO INHIBITOR (NARDIL) and FLUOXETINE (PROZAC):",
       "Fatal serotonin syndrome possible; stop fluoxetine 5 weeks before MAOI"},
      {"BEER", "CEFOTETAN", "ALCOHOL", "A CEPHALOSPORIN",
       "ALCOHOL (BEER) and A CEPHALOSPORIN (CEFOTETAN):",
       "Disulfiram-like reaction: no alcohol during and 3 days after course"},
      {"BEER", "HYLOREL", "ALCOHOL", "GUANADREL", "ALCOHOL (BEER) and GUANADREL (HYLOREL):",
       "Additive orthostatic hypotension; rise slowly, limit alcohol",
       "Caution: impairs CNS, avoid concurrent use in alcohol users"},
      {"MOTRIN", "HCTZ", "AN NSAID", "A THIAZIDE", "AN NSAID (MOTRIN) and A THIAZIDE (HCTZ):",
       down + " diuretic and antihypertensive effect; monitor BP",
       "Risk of renal failure and hyperkalemia; monitor creatinine, K+"},
      // Names the dictionary now gives their own class or drug.
      {"SINEMET", "RASAGILINE", "LEVODOPA/CARBIDOPA", "AN MAO-B INHIBITOR",
       "LEVODOPA/CARBIDOPA (SINEMET) and AN MAO-B INHIBITOR (RASAGILINE):",
       "Used together: " + up + " dyskinesia, hallucinations; levodopa may need " + down,
       "Hypertensive crisis possible; stop MAO inhibitor 2 weeks before"},
      {"SINEMET", "NARDIL", "LEVODOPA/CARBIDOPA", "AN MAO INHIBITOR",
       "LEVODOPA/CARBIDOPA (SINEMET) and AN MAO INHIBITOR (NARDIL):",
       "Hypertensive crisis possible; stop MAO inhibitor 2 weeks before"},
      {"AZILECT", "DEMEROL", "AN MAO-B INHIBITOR", "A NARCOTIC",
       "AN MAO-B INHIBITOR (AZILECT) and A NARCOTIC (DEMEROL):",
       "Meperidine, tramadol, methadone contraindicated: serotonin syndrome"},
      {"SELEGILINE", "PROZAC", "AN MAO-B INHIBITOR", "FLUOXETINE",
       "AN MAO-B INHIBITOR (SELEGILINE) and FLUOXETINE (PROZAC):",
       "Serotonin syndrome: stop fluoxetine 5 weeks before an MAO-B inhibitor"},
      {"SPIRONOLACTONE", "LISINOPRIL", "SPIRONOLACTONE", "AN ACE INHIBITOR",
       "SPIRONOLACTONE and AN ACE INHIBITOR (LISINOPRIL):",
       "Caution: risk of hyperkalemia with concurrent use"},
      {"TYLENOL WITH CODEINE", "VALIUM", "ACETAMINOPHEN/NARCOTIC", "A BENZODIAZEPINE",
       "ACETAMINOPHEN/NARCOTIC (TYLENOL) and A BENZODIAZEPINE (VALIUM):", respiratory},
      {"VICODIN", "BEER", "ACETAMINOPHEN/NARCOTIC", "ALCOHOL",
       "ACETAMINOPHEN/NARCOTIC (VICODIN) and ALCOHOL (BEER):",
       "Severe hepatotoxicity with acetaminophen in chronic alcoholics"},
      {"AMLODIPINE", "SANDIMMUNE", "A CA+ CHANNEL BLOCKER", "CYCLOSPORINE",
       "A CA+ CHANNEL BLOCKER (AMLODIPINE) and CYCLOSPORINE (SANDIMMUNE):",
       up + " cyclosporine levels: nephrotoxicity; monitor levels"},
  };
  auto label = [](const std::string& typed, const std::string& canonical) {
    return canonical == typed ? typed + "\n" : typed + " (" + canonical + ")\n";
  };
  for (const Case& c : cases) {
    const CommandRun run = Interactions({c.a, c.b});
    const std::string pair = c.a + " + " + c.b;
    ASSERT_EQ(run.code, 0) << pair << ": " << run.err;
    EXPECT_TRUE(run.out.starts_with(label(c.a, c.canonical_a) + label(c.b, c.canonical_b)))
        << pair << ":\n" << run.out;
    EXPECT_NE(FindingText(run.out, c.header).find(c.effect), std::string::npos)
        << pair << ":\n" << run.out;
    if (!c.absent.empty()) {
      EXPECT_EQ(run.out.find(c.absent), std::string::npos) << pair;
    }
  }
  // A cephalosporin without the side chain gives no reaction with alcohol.
  EXPECT_NE(Interactions({"BEER", "CEFTRIAXONE"}).out.find("No interactions noted..."),
            std::string::npos);
}

TEST(InteractionsCommand, JsonGivesNamesAndInteractions) {
  const CommandRun run = Interactions({"PROPRANOLOL", "THEOPHYLLINE", "TYLENOL"}, true);
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json expected = {
      {"schema_version", 1},
      {"medications",
       {{{"name", "PROPRANOLOL"}, {"canonical", "A BETA-BLOCKER"}},
        {{"name", "THEOPHYLLINE"}, {"canonical", "A THEOPHYLLINE"}},
        {{"name", "TYLENOL"}, {"canonical", "ACETAMINOPHEN"}}}},
      {"interactions",
       {{{"drugs", {"PROPRANOLOL", "THEOPHYLLINE"}},
         {"severity", "major"},
         {"message", "Avoid \xCE\xB2-blocker use in asthmatics"},
         {"management", "Avoid nonselective blockers in asthma; cardioselective with care"},
         {"source", "older tables, sources in the F5 bibliography (revised 2026-12, not yet reviewed)"},
         {"also", nlohmann::json::array()}}}},
  };
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);

  const nlohmann::json single = nlohmann::json::parse(Interactions({"TYLENOL"}, true).out);
  EXPECT_EQ(single["interactions"], nlohmann::json::array());
  EXPECT_EQ(single["medications"].size(), 1u);
}

}  // namespace
}  // namespace clinavex
