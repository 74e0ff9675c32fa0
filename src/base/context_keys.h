// The names of what the user is working on: the menus' titles and items,
// the entries of the lists the chooser offers, and the contexts the forms
// set of their own. Dispatch, F1 help, F4 more information and F5
// bibliography select by them, exactly (case and blanks count), so each is
// written once, here, and everything that selects by it names it.
#pragma once

#include <array>
#include <string_view>

namespace clinavex::key {

// The menu titles, in the order of the bar.
inline constexpr std::string_view kFile = "File";
inline constexpr std::string_view kTopics = "Topics";
inline constexpr std::string_view kFormulas = "Formulas";
inline constexpr std::string_view kTools = "Tools";
inline constexpr std::string_view kPharm = "Pharm";
inline constexpr std::string_view kPrint = "Print";

// File
inline constexpr std::string_view kAboutClinavex = "About Clinavex";
inline constexpr std::string_view kHelpIndex = "Help index...";
inline constexpr std::string_view kSetup = "Setup";
inline constexpr std::string_view kTopicEditor = "Topic editor...";
// The topic editor's F1, as the help index lists it.
inline constexpr std::string_view kWritingOwnTopic = "Writing your own topic";
inline constexpr std::string_view kPatient = "Patient...";
inline constexpr std::string_view kRecent = "Recent...";
inline constexpr std::string_view kExit = "Exit";

// Topics: the topic groups, each opening the chooser on its list, and the
// user's own topics.
inline constexpr std::string_view kDifferentials = "Differentials...";
inline constexpr std::string_view kGynecology = "Gynecology...";
inline constexpr std::string_view kMedicine = "Medicine...";
inline constexpr std::string_view kPediatrics = "Pediatrics...";
inline constexpr std::string_view kSurgery = "Surgery...";
inline constexpr std::string_view kMiscellaneous = "Miscellaneous...";

// Formulas
inline constexpr std::string_view kAnionGap = "Anion gap";
inline constexpr std::string_view kBloodGas = "Blood gas";
inline constexpr std::string_view kBodyMassIndex = "Body Mass Index";
inline constexpr std::string_view kBsa = "BSA";
inline constexpr std::string_view kCrClearance = "Cr clearance";
inline constexpr std::string_view kOsmolality = "Osmolality";
inline constexpr std::string_view kPediatricIv = "Pediatric IV";

// Tools
inline constexpr std::string_view kApacheII = "APACHE II";
inline constexpr std::string_view kCalculator = "Calculator";
inline constexpr std::string_view kCardiacRisk = "Cardiac risk";
inline constexpr std::string_view kFamilyApgar = "Family Apgar";
inline constexpr std::string_view kHealthMaintenance = "Health maintenance";
inline constexpr std::string_view kMedicalQuotes = "Medical quotes";
inline constexpr std::string_view kScores = "Scores...";

// Pharm
inline constexpr std::string_view kAminophylline = "Aminophylline";
inline constexpr std::string_view kAntibiotics = "Antibiotics...";
inline constexpr std::string_view kDrugDosing = "Drug dosing...";
inline constexpr std::string_view kDrugInteractions = "Drug interactions";
inline constexpr std::string_view kGentTobraDose = "Gent/Tobra dose";
inline constexpr std::string_view kTranslator = "Translator";
inline constexpr std::string_view kEquivalents = "Equivalents...";

// Print
inline constexpr std::string_view kOffWork = "Off-work";
inline constexpr std::string_view kPatientEduc = "Patient educ...";
inline constexpr std::string_view kVisitSummary = "Visit summary";

// The topics of each group, as the chooser lists them and the viewer, the
// more-information screens and the bibliographies select them.
inline constexpr std::string_view kAcidBase = "Acid-base";
inline constexpr std::string_view kCalcium = "Calcium";
inline constexpr std::string_view kChestPain = "Chest pain";
inline constexpr std::string_view kGiBleedUpper = "GI bleed (upper)";
inline constexpr std::string_view kInfertility = "Infertility";
inline constexpr std::string_view kOcpUse = "OCP use";
inline constexpr std::string_view kAbnormalLft = "Abnormal LFT";
inline constexpr std::string_view kAnemia = "Anemia";
inline constexpr std::string_view kCholesterol = "Cholesterol";
inline constexpr std::string_view kHyponatremia = "Hyponatremia";
inline constexpr std::string_view kExanthems = "Exanthems";
inline constexpr std::string_view kSportsPe = "Sports PE";
inline constexpr std::string_view kTylenolOd = "Tylenol OD";
inline constexpr std::string_view kUti = "UTI";
inline constexpr std::string_view kBiteWounds = "Bite wounds";
inline constexpr std::string_view kBreastMass = "Breast mass";
inline constexpr std::string_view kGlasgowComa = "Glasgow coma";
inline constexpr std::string_view kPancreatitis = "Pancreatitis";

// The body systems of "Antibiotics...".
inline constexpr std::string_view kLung = "Lung";
inline constexpr std::string_view kPharynxSinus = "Pharynx/sinus";
inline constexpr std::string_view kStds = "STD's";
inline constexpr std::string_view kSystemic = "Systemic";

// The sheets of "Patient educ...".
inline constexpr std::string_view kCystitis = "Cystitis";
inline constexpr std::string_view kItsAVirus = "It's a virus...";
inline constexpr std::string_view kStomachFlu = "Stomach flu";
inline constexpr std::string_view kSutureCare = "Suture care";

// The bedside scores of "Scores..." and the dose conversions of
// "Equivalents...": each the chooser's entry, its form's context and the
// title of its windows.
inline constexpr std::string_view kCha2ds2Vasc = "CHA2DS2-VASc";
inline constexpr std::string_view kHasBled = "HAS-BLED";
inline constexpr std::string_view kWellsDvt = "Wells DVT";
inline constexpr std::string_view kWellsPe = "Wells PE";
inline constexpr std::string_view kPerc = "PERC";
inline constexpr std::string_view kCurb65 = "CURB-65";
inline constexpr std::string_view kCentor = "Centor (McIsaac)";
inline constexpr std::string_view kPhq9 = "PHQ-9";
inline constexpr std::string_view kGad7 = "GAD-7";
inline constexpr std::string_view kAuditC = "AUDIT-C";
inline constexpr std::string_view kQtc = "QTc";
inline constexpr std::string_view kCorrectedCalcium = "Corrected calcium";
inline constexpr std::string_view kCorrectedSodium = "Corrected sodium";
inline constexpr std::string_view kFib4 = "FIB-4";
inline constexpr std::string_view kChildPugh = "Child-Pugh";
inline constexpr std::string_view kPregnancyDates = "Pregnancy dates";
inline constexpr std::string_view kMorphineEquivalents = "Morphine equivalents";
inline constexpr std::string_view kSteroidEquivalents = "Steroid equivalents";

// Contexts the forms set of their own, beside the item's text.
// Every page of the APACHE II form names itself "APACHE II - 1" and so on;
// the help and bibliography rows of the score answer to any context that
// holds this.
inline constexpr std::string_view kApache = "APACHE";
inline constexpr std::string_view kInteractions = "Interactions";  // the interaction checker
inline constexpr std::string_view kPrevent = "PREVENT";            // the cardiac risk's PREVENT step
inline constexpr std::string_view kEgfr = "eGFR";                  // the clearance form's eGFR step
inline constexpr std::string_view kPatientPanel = "Patient";       // the patient of the visit

// Every context a form sets that is not a menu item's text, for the check
// that each help and bibliography row can be reached.
inline constexpr std::array kFormContexts = {
    kInteractions, kPrevent,           kEgfr,           kCha2ds2Vasc, kHasBled,
    kWellsDvt,     kWellsPe,           kPerc,           kCurb65,      kCentor,
    kPhq9,         kGad7,              kAuditC,         kQtc,         kCorrectedCalcium,
    kCorrectedSodium, kFib4,           kChildPugh,      kPregnancyDates,
    kMorphineEquivalents, kSteroidEquivalents, kPatientPanel, kWritingOwnTopic};

}  // namespace clinavex::key
