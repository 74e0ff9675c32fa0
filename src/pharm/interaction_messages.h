// Effect messages that serve more than one entry of the interaction tables,
// and a partner list that both tables use.
// A message stands under the header that names the pair, so a shared text
// describes the effect in terms that hold for every pair it serves. The
// arrows mean increased and decreased; the beta byte spells beta-blocker.
#pragma once

#include "base/cp437_glyphs.h"
#include "pharm/interaction_tables.h"

namespace clinavex::interaction_messages {

inline constexpr char kUp = kArrowUp;
inline constexpr char kDown = kArrowDown;

// Additive effects.
inline constexpr MessageText kHypotension =
    "Caution: hypotension possible with concurrent use; monitor BP";
inline constexpr MessageText kHyperkalemia = "Caution: risk of hyperkalemia with concurrent use";
inline constexpr MessageText kQtProlongation =
    "Caution: additive QT prolongation; risk of torsades de pointes";
inline constexpr MessageText kBleeding =
    MessageText::Join(kUp, " risk of bleeding with concurrent use; monitor closely");
inline constexpr MessageText kCatecholamineArrhythmia =
    "Ventricular arrhythmias possible with catecholamines; use low doses";
inline constexpr MessageText kMyopathy = "Risk of myopathy and rhabdomyolysis; avoid or monitor CK";
inline constexpr MessageText kLithiumNeurotoxicity =
    "Neurotoxicity (confusion, tremor, seizures) reported; monitor closely";
inline constexpr MessageText kNephrotoxicity = "Additive nephrotoxicity; monitor renal function";
inline constexpr MessageText kMarrowSuppression =
    MessageText::Join(kUp, " bone marrow suppression; monitor blood counts");
inline constexpr MessageText kNeuromuscularBlockadeUp =
    "Prolonged neuromuscular blockade; respiratory depression possible";
inline constexpr MessageText kNeuromuscularBlockadeAltered =
    "May alter response to neuromuscular blockers; monitor";
inline constexpr MessageText kVentricularArrhythmia =
    MessageText::Join(kUp, " risk of ventricular arrhythmias; monitor ECG");
inline constexpr MessageText kNegativeInotropy =
    "Additive negative inotropy: bradycardia, heart failure possible";
inline constexpr MessageText kBradycardiaHypotension =
    "Additive bradycardia and hypotension possible; monitor";
inline constexpr MessageText kDisulfiramLike =
    "Disulfiram-like reaction possible: flushing, headache, nausea";
inline constexpr MessageText kAlcoholGiBleeding =
    MessageText::Join(kUp, " risk of GI bleeding; avoid alcohol during therapy");
inline constexpr MessageText kAlcoholCns = "Caution: impairs CNS, avoid concurrent use in alcohol users";
inline constexpr MessageText kHypokalemiaDigitalis =
    MessageText::Join("Hypokalemia ", kUp, " digitalis toxicity; monitor K+ and Mg++");
inline constexpr MessageText kCnsDepression =
    "Additive sedation and CNS depression; use with caution";
// Opioids with benzodiazepines, barbiturates or alcohol: deaths from
// respiratory depression.
inline constexpr MessageText kRespiratoryDepression =
    "Profound sedation, respiratory depression, death: avoid or limit doses";
inline constexpr MessageText kPotassiumLoss = "Additive potassium loss: hypokalemia; monitor K+";
inline constexpr MessageText kHypokalemiaBlockade =
    MessageText::Join("Hypokalemia may ", kUp, " nondepolarizing blockade; check K+");

// Levels raised by slowed metabolism or excretion.
inline constexpr MessageText kPhenytoinUp =
    MessageText::Join("May ", kUp, " phenytoin levels; watch for nystagmus, ataxia");
inline constexpr MessageText kDigoxinUp =
    MessageText::Join("May ", kUp, " digoxin levels; watch for toxicity, check levels");
inline constexpr MessageText kTheophyllineUp =
    MessageText::Join("May ", kUp, " theophylline levels; watch for toxicity, check levels");
inline constexpr MessageText kLithiumUp =
    MessageText::Join(kDown, " lithium excretion: ", kUp, " levels; monitor lithium levels");
inline constexpr MessageText kLidocaineUp =
    MessageText::Join(kUp, " lidocaine levels; watch for confusion, seizures");
inline constexpr MessageText kHypoglycemiaUp =
    MessageText::Join("May ", kUp, " hypoglycemic effect; monitor blood glucose");
inline constexpr MessageText kCyclosporineUp =
    MessageText::Join(kUp, " cyclosporine levels: nephrotoxicity; monitor levels");
inline constexpr MessageText kQuinidineAlkalineUrine =
    MessageText::Join("Alkaline urine ", kDown, " quinidine excretion: ", kUp, " levels, toxicity");

// Levels lowered by enzyme induction.
inline constexpr MessageText kQuinidineDown =
    MessageText::Join(kDown, " quinidine levels (enzyme induction); monitor levels");
inline constexpr MessageText kTheophyllineDown =
    MessageText::Join(kDown, " theophylline levels (enzyme induction); monitor levels");
inline constexpr MessageText kCorticosteroidDown =
    MessageText::Join(kDown, " corticosteroid effect (enzyme induction); dose may need ", kUp);
inline constexpr MessageText kEstrogenDown =
    MessageText::Join(kDown, " estrogen effect (enzyme induction); breakthrough bleeding");
inline constexpr MessageText kContraceptionDown =
    MessageText::Join(kDown, " contraceptive effect: pregnancy risk; add a back-up method");
inline constexpr MessageText kAntipsychoticDown =
    MessageText::Join(kDown, " antipsychotic levels (enzyme induction); watch response");
inline constexpr MessageText kDoxycyclineDown =
    MessageText::Join(kDown, " doxycycline half-life; raise dose or use another tetracycline");
inline constexpr MessageText kPhenytoinDown =
    MessageText::Join("May ", kDown, " phenytoin levels; monitor levels and seizure control");
inline constexpr MessageText kDigoxinDown =
    MessageText::Join("May ", kDown, " digoxin levels or effect; monitor response");
inline constexpr MessageText kLithiumAltered =
    "Altered lithium levels or toxicity reported; monitor levels";
inline constexpr MessageText kEitherLevelChanges =
    "Levels of either drug may change; monitor levels of both";

// Absorption.
inline constexpr MessageText kSucralfateBinding =
    MessageText::Join("Sucralfate ", kDown, " absorption of the other drug; give that 2 h before");
inline constexpr MessageText kGutBinding =
    MessageText::Join(kDown, " absorption (binding in the gut); separate doses by 2 to 3 h");
inline constexpr MessageText kQuinoloneBinding =
    MessageText::Join(kDown, " quinolone absorption: give it 2 h before or 6 h after");
inline constexpr MessageText kThyroxineBinding =
    MessageText::Join(kDown, " levothyroxine absorption: take the two 4 h apart; check TSH");
inline constexpr MessageText kAzoleAcid =
    MessageText::Join(kDown, " azole absorption (needs stomach acid); avoid or watch response");

// Other shared effects.
inline constexpr MessageText kAcetaminophenAlcohol =
    "Severe hepatotoxicity with acetaminophen in chronic alcoholics";
inline constexpr MessageText kAntihypertensiveDown =
    MessageText::Join("May ", kDown, " or block the antihypertensive effect; monitor BP");
inline constexpr MessageText kDiureticDown =
    MessageText::Join(kDown, " diuretic and antihypertensive effect; monitor BP");
inline constexpr MessageText kGlucoseControl = "May impair blood glucose control; monitor glucose";
inline constexpr MessageText kChloramphenicolEtomidate =
    MessageText::Join("Chloramphenicol may prolong etomidate effect (", kDown, " metabolism)");
inline constexpr MessageText kLevodopaDown =
    MessageText::Join(kDown, " levodopa effect; watch for worsening parkinsonism");
inline constexpr MessageText kVerapamilMetabolism =
    "Increased metabolism and reduced effect of verapamil";

// Drugs that prolong the QT interval, as partners of another one that does.
inline std::vector<NameTest> QtProlongingDrugs() {
  using namespace interaction_terms;  // NOLINT
  return {Is("AMIODARONE"),      Is("QUINIDINE"),       Is("PROCAINAMIDE"),
          Is("DISOPYRAMIDE"),    Is("ERYTHROMYCIN"),    Is("A QUINOLONE"),
          Is("A PHENOTHIAZINE"), Is("HALOPERIDOL"),     Is("A TRICYCLIC ANTIDEPRESSANT")};
}

}  // namespace clinavex::interaction_messages
