// Effect messages that serve more than one entry of the interaction tables,
// each with the rating it carries wherever no entry gives its own, and a
// partner list that both tables use.
// A message stands under the header that names the pair, so a shared text
// describes the effect in terms that hold for every pair it serves. The
// arrows mean increased and decreased; the beta byte spells beta-blocker.
#pragma once

#include "base/cp437_glyphs.h"
#include "pharm/tables/interaction_tables.h"

namespace clinavex::interaction_messages {

using interaction_terms::Contraindicated;
using interaction_terms::Major;
using interaction_terms::Minor;
using interaction_terms::Moderate;

inline constexpr char kUp = kArrowUp;
inline constexpr char kDown = kArrowDown;

// Additive effects.
inline constexpr RatedText kHypotension{
    "Caution: hypotension possible with concurrent use; monitor BP",
    Moderate("Check BP lying and standing; start the added drug low")};
inline constexpr RatedText kHyperkalemia{
    "Caution: risk of hyperkalemia with concurrent use",
    Moderate("Check K+ and creatinine within a week and after dose changes")};
inline constexpr RatedText kQtProlongation{
    "Caution: additive QT prolongation; risk of torsades de pointes",
    Major("Avoid; if both are needed, ECG first and keep K+ and Mg++ normal")};
inline constexpr RatedText kBleeding{
    MessageText::Join(kUp, " risk of bleeding with concurrent use; monitor closely"),
    Major("Watch for bleeding; combine only where the benefit is clear")};
inline constexpr RatedText kCatecholamineArrhythmia{
    "Ventricular arrhythmias possible with catecholamines; use low doses",
    Major("Use the lowest catecholamine dose; monitor the ECG")};
inline constexpr RatedText kMyopathy{
    "Risk of myopathy and rhabdomyolysis; avoid or monitor CK",
    Major("Avoid; if combined, lowest statin dose; check CK if muscles ache")};
inline constexpr RatedText kLithiumNeurotoxicity{
    "Neurotoxicity (confusion, tremor, seizures) reported; monitor closely",
    Moderate("Watch for confusion, tremor, ataxia; check the lithium level")};
inline constexpr RatedText kNephrotoxicity{
    "Additive nephrotoxicity; monitor renal function",
    Major("Avoid if possible; check creatinine and drug levels often")};
inline constexpr RatedText kMarrowSuppression{
    MessageText::Join(kUp, " bone marrow suppression; monitor blood counts"),
    Moderate("Check blood counts before and during the combination")};
inline constexpr RatedText kNeuromuscularBlockadeUp{
    "Prolonged neuromuscular blockade; respiratory depression possible",
    Moderate("Monitor neuromuscular function and breathing after surgery")};
inline constexpr RatedText kNeuromuscularBlockadeAltered{
    "May alter response to neuromuscular blockers; monitor",
    Minor("Titrate the blocker to nerve stimulation")};
inline constexpr RatedText kVentricularArrhythmia{
    MessageText::Join(kUp, " risk of ventricular arrhythmias; monitor ECG"),
    Moderate("Monitor the ECG; check potassium")};
inline constexpr RatedText kNegativeInotropy{
    "Additive negative inotropy: bradycardia, heart failure possible",
    Major("Avoid in heart failure or conduction disease; monitor pulse and BP")};
inline constexpr RatedText kBradycardiaHypotension{
    "Additive bradycardia and hypotension possible; monitor",
    Moderate("Check pulse and BP when starting or raising either")};
inline constexpr RatedText kDisulfiramLike{
    "Disulfiram-like reaction possible: flushing, headache, nausea",
    Moderate("Advise no alcohol during treatment")};
inline constexpr RatedText kAlcoholGiBleeding{
    MessageText::Join(kUp, " risk of GI bleeding; avoid alcohol during therapy"),
    Moderate("Advise limiting alcohol; watch for GI bleeding")};
inline constexpr RatedText kAlcoholCns{
    "Caution: impairs CNS, avoid concurrent use in alcohol users",
    Moderate("Advise no alcohol; warn about driving")};
inline constexpr RatedText kHypokalemiaDigitalis{
    MessageText::Join("Hypokalemia ", kUp, " digitalis toxicity; monitor K+ and Mg++"),
    Moderate("Check K+ and Mg++ and keep them normal; watch for toxicity")};
inline constexpr RatedText kCnsDepression{
    "Additive sedation and CNS depression; use with caution",
    Moderate("Warn of sedation; no driving until the effect is known")};
// Opioids with benzodiazepines, barbiturates or alcohol: deaths from
// respiratory depression.
inline constexpr RatedText kRespiratoryDepression{
    "Profound sedation, respiratory depression, death: avoid or limit doses",
    Major("Avoid; if needed, lowest doses, shortest time, naloxone at hand", "opioid and benzodiazepine labels, boxed warning (FDA 2016)")};
inline constexpr RatedText kPotassiumLoss{
    "Additive potassium loss: hypokalemia; monitor K+",
    Moderate("Check K+ and replace it as needed")};
inline constexpr RatedText kHypokalemiaBlockade{
    MessageText::Join("Hypokalemia may ", kUp, " nondepolarizing blockade; check K+"),
    Moderate("Correct K+ before a nondepolarizing blocker is given")};

// Levels raised by slowed metabolism or excretion.
inline constexpr RatedText kPhenytoinUp{
    MessageText::Join("May ", kUp, " phenytoin levels; watch for nystagmus, ataxia"),
    Moderate("Check the phenytoin level; lower the dose if toxic")};
inline constexpr RatedText kDigoxinUp{
    MessageText::Join("May ", kUp, " digoxin levels; watch for toxicity, check levels"),
    Moderate("Check the digoxin level; lower the dose if it rises")};
inline constexpr RatedText kTheophyllineUp{
    MessageText::Join("May ", kUp, " theophylline levels; watch for toxicity, check levels"),
    Moderate("Check the theophylline level; lower the dose if it rises")};
inline constexpr RatedText kLithiumUp{
    MessageText::Join(kDown, " lithium excretion: ", kUp, " levels; monitor lithium levels"),
    Major("Check the lithium level in 5-7 days; lower the dose as needed", "lithium label 7")};
inline constexpr RatedText kLidocaineUp{
    MessageText::Join(kUp, " lidocaine levels; watch for confusion, seizures"),
    Moderate("Watch for lidocaine toxicity; check levels with infusions")};
inline constexpr RatedText kHypoglycemiaUp{
    MessageText::Join("May ", kUp, " hypoglycemic effect; monitor blood glucose"),
    Moderate("Check blood glucose more often; lower the dose if needed")};
inline constexpr RatedText kCyclosporineUp{
    MessageText::Join(kUp, " cyclosporine levels: nephrotoxicity; monitor levels"),
    Major("Check cyclosporine levels and creatinine; adjust the dose")};
inline constexpr RatedText kQuinidineAlkalineUrine{
    MessageText::Join("Alkaline urine ", kDown, " quinidine excretion: ", kUp, " levels, toxicity"),
    Moderate("Check the quinidine level and the ECG")};

// Levels lowered by enzyme induction.
inline constexpr RatedText kQuinidineDown{
    MessageText::Join(kDown, " quinidine levels (enzyme induction); monitor levels"),
    Moderate("Check the quinidine level; raise the dose if needed")};
inline constexpr RatedText kTheophyllineDown{
    MessageText::Join(kDown, " theophylline levels (enzyme induction); monitor levels"),
    Moderate("Check the theophylline level; raise the dose if needed")};
inline constexpr RatedText kCorticosteroidDown{
    MessageText::Join(kDown, " corticosteroid effect (enzyme induction); dose may need ", kUp),
    Moderate("Watch the response; a higher steroid dose may be needed")};
inline constexpr RatedText kEstrogenDown{
    MessageText::Join(kDown, " estrogen effect (enzyme induction); breakthrough bleeding"),
    Moderate("Watch the response; consider another method or a higher dose")};
inline constexpr RatedText kContraceptionDown{
    MessageText::Join(kDown, " contraceptive effect: pregnancy risk; add a back-up method"),
    Major("Use a non-hormonal back-up method, or an IUD or DMPA")};
inline constexpr RatedText kAntipsychoticDown{
    MessageText::Join(kDown, " antipsychotic levels (enzyme induction); watch response"),
    Moderate("Watch the clinical response; adjust the dose")};
inline constexpr RatedText kDoxycyclineDown{
    MessageText::Join(kDown, " doxycycline half-life; raise dose or use another tetracycline"),
    Moderate("Raise the doxycycline dose or use another antibiotic")};
inline constexpr RatedText kPhenytoinDown{
    MessageText::Join("May ", kDown, " phenytoin levels; monitor levels and seizure control"),
    Moderate("Check the phenytoin level and seizure control")};
inline constexpr RatedText kDigoxinDown{
    MessageText::Join("May ", kDown, " digoxin levels or effect; monitor response"),
    Moderate("Check the digoxin level and the clinical response")};
inline constexpr RatedText kLithiumAltered{
    "Altered lithium levels or toxicity reported; monitor levels",
    Moderate("Check the lithium level when starting or stopping")};
inline constexpr RatedText kEitherLevelChanges{
    "Levels of either drug may change; monitor levels of both",
    Moderate("Check levels of both drugs when starting or stopping one")};

// Absorption.
inline constexpr RatedText kSucralfateBinding{
    MessageText::Join("Sucralfate ", kDown, " absorption of the other drug; give that 2 h before"),
    Minor("Give the other drug 2 h before sucralfate")};
inline constexpr RatedText kGutBinding{
    MessageText::Join(kDown, " absorption (binding in the gut); separate doses by 2 to 3 h"),
    Moderate("Separate the doses by 2 to 3 h")};
inline constexpr RatedText kQuinoloneBinding{
    MessageText::Join(kDown, " quinolone absorption: give it 2 h before or 6 h after"),
    Moderate("Give the quinolone 2 h before or 6 h after", "Cipro label 2 and 7")};
inline constexpr RatedText kThyroxineBinding{
    MessageText::Join(kDown, " levothyroxine absorption: take the two 4 h apart; check TSH"),
    Moderate("Give levothyroxine 4 h apart; check TSH", "Synthroid label 7")};
inline constexpr RatedText kAzoleAcid{
    MessageText::Join(kDown, " azole absorption (needs stomach acid); avoid or watch response"),
    Moderate("Avoid acid suppression, or give the azole with an acidic drink")};

// Other shared effects.
inline constexpr RatedText kAcetaminophenAlcohol{
    "Severe hepatotoxicity with acetaminophen in chronic alcoholics",
    Major("At most 2 g acetaminophen a day in heavy drinkers", "acetaminophen Drug Facts label, liver warning")};
inline constexpr RatedText kAntihypertensiveDown{
    MessageText::Join("May ", kDown, " or block the antihypertensive effect; monitor BP"),
    Moderate("Check BP; adjust the antihypertensive")};
inline constexpr RatedText kDiureticDown{
    MessageText::Join(kDown, " diuretic and antihypertensive effect; monitor BP"),
    Moderate("Check BP, weight and creatinine")};
inline constexpr RatedText kGlucoseControl{
    "May impair blood glucose control; monitor glucose",
    Minor("Check blood glucose when starting or stopping")};
inline constexpr RatedText kChloramphenicolEtomidate{
    MessageText::Join("Chloramphenicol may prolong etomidate effect (", kDown, " metabolism)"),
    Minor("Expect longer sedation; monitor")};
inline constexpr RatedText kLevodopaDown{
    MessageText::Join(kDown, " levodopa effect; watch for worsening parkinsonism"),
    Moderate("Watch for worsening parkinsonism; avoid where possible")};
inline constexpr RatedText kVerapamilMetabolism{
    "Increased metabolism and reduced effect of verapamil",
    Moderate("Check BP and heart rate; a higher verapamil dose may be needed")};

// Drugs that prolong the QT interval, as partners of another one that does.
inline std::vector<NameTest> QtProlongingDrugs() {
  using namespace interaction_terms;  // NOLINT
  return {Is("AMIODARONE"),      Is("QUINIDINE"),       Is("PROCAINAMIDE"),
          Is("DISOPYRAMIDE"),    Is("ERYTHROMYCIN"),    Is("A QUINOLONE"),
          Is("A PHENOTHIAZINE"), Is("HALOPERIDOL"),     Is("A TRICYCLIC ANTIDEPRESSANT")};
}

}  // namespace clinavex::interaction_messages
