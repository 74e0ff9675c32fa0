#include "shell/feature_seams.h"

#include <cstdio>
#include <cstdlib>

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "calc/aminophylline.h"
#include "charts/nomograms.h"
#include "checker/antibiotic_screens.h"
#include "console/console.h"
#include "entry/reference_keys.h"
#include "entry/search_key.h"
#include "forms/bedside_forms.h"
#include "forms/patient_panel.h"
#include "forms/popup_calculator.h"
#include "pharm/tables/recorded_partners.h"
#include "print/education_sheets.h"
#include "shell/recent_list.h"
#include "shell/score_screens.h"
#include "shell/search_box.h"
#include "topics/list_chooser.h"
#include "topics/more_info_screens.h"

namespace clinavex {

namespace {

// A seam left empty would make its keys or list entries do nothing; a
// debug build stops at start-up instead, naming it.
void RequireInstalled(bool installed, const char* seam) {
#ifndef NDEBUG
  if (!installed) {
    std::fprintf(stderr, "clinavex: the %s seam is not installed\n", seam);
    std::abort();
  }
#else
  (void)installed;
  (void)seam;
#endif
}

}  // namespace

void InstallFeatureSeams() {
  InstallReferenceDesk({ShowHelpScreen, ShowMoreInfoScreens, ShowBibliographyScreen, HasHelpScreen,
                        HasMoreInfoScreens, HasBibliographyScreen});
  InstallScoreScreens();
  InstallListFeatures({.drug_of_choice = ShowDrugOfChoice,
                       .education_sheet = PrintEducationSheet,
                       .calculator_form = RunBedsideForm});
  InstallSearchBox(ShowSearchBox);
  InstallBloodGasPlot([](double ph, double paco2) {
    if (ChartsCanShow()) ShowAcidBaseNomogramAt({ph, paco2});
  });
  InstallHotKey(kAltCScan, ShowPopupCalculator);
  InstallHotKey(kAltPScan, ShowPatientPanel);
  InstallOpenedListener(NoteRecent);
  InstallTheophyllineRaisers(DrugsRaisingTheophylline);
  RequireInstalled(ReferenceDeskComplete(), "reference desk (F1, F4, F5)");
  RequireInstalled(ListFeaturesComplete(),
                   "list features (antibiotics, patient sheets, calculators)");
}

}  // namespace clinavex
