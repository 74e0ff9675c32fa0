#include "shell/reference_desk.h"

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "entry/reference_keys.h"
#include "topics/more_info_screens.h"

namespace clinavex {

void InstallReferenceTables() {
  InstallReferenceDesk({ShowHelpScreen, ShowMoreInfoScreens, ShowBibliographyScreen});
}

}  // namespace clinavex
