// The antibiotic-of-choice screens, one after another.
#include "checker/antibiotic_screens.h"

#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "pharm/antibiotics/drug_of_choice.h"

namespace clinavex {

void ShowDrugOfChoice(std::string_view system_text) {
  // The system's name is the screens' own context string: the shell's
  // ContextKey and FormContext stay as they are.
  ContextString context = system_text;
  const std::vector<TextScreen>* screens = DrugOfChoiceScreens(context);
  if (screens == nullptr) return;
  for (const TextScreen& screen : *screens) {
    DrawTextScreen(screen);
    AwaitKey(context);
    CloseWindow();
    if (context == kEscapeContext) return;
  }
}

}  // namespace clinavex
