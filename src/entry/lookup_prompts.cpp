// The entry window and the refusal box.
#include "entry/lookup_prompts.h"

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "entry/key_line.h"

namespace clinavex {

std::optional<std::string> AskWords(const WordPrompt& p) {
  const WindowCorners& w = p.window;
  OpenWindow(w.left, w.top, w.right, w.bottom, NormalColour, Framed, p.title,
             "  Esc-quit        F1-help   ");
  WriteAt(3, 2, p.first_line);
  WriteAt(3, 3, p.second_line);
  WriteAt(3, 5, p.label);
  std::string typed;
  EditTextField(4 + static_cast<int>(p.label.size()), 5, p.width, typed, FormContext);
  CloseWindow();
  if (FormContext == kEscapeContext) return std::nullopt;
  return typed;
}

bool OfferNearestName(std::string_view first, std::string_view second, std::string_view name) {
  static constexpr KeyLineHint kKeys[] = {{"Y", "take it"}, {"any key", "type again"}, {"F1", "help"}};
  Beep(200);
  OpenWindow(18, 9, 62, 16, AccentColour, Framed, "None", kYesOtherKeyFooter);
  WriteAt(3, 2, Cut(first, 40));
  WriteAt(3, 3, Cut(second, 40));
  WriteAt(3, 4, Cut("did you mean " + std::string(name) + "?", 40));
  WriteAt(3, 5, "Y takes it; any other key to type again.");
  const KeyCode key = AwaitAnyKey(FormContext, kKeys);
  CloseWindow();
  return key == 'Y' || key == 'y';
}

void ShowRefusal(std::string_view first, std::string_view second) {
  Beep(200);
  OpenWindow(18, 9, 62, 14, AccentColour, Framed, "None", kPressAnyKey);
  WriteAt(3, 2, Cut(first, 40));
  WriteAt(3, 3, Cut(second, 40));
  AwaitKey(FormContext);
  CloseWindow();
}

}  // namespace clinavex
