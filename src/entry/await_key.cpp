// AwaitKey and the reference keys of the forms.
#include "entry/await_key.h"

#include "entry/context.h"
#include "entry/key_line.h"
#include "entry/reference_keys.h"

namespace clinavex {

bool IsReferenceKey(KeyCode key) { return key == kKeyF1 || key == kKeyF4 || key == kKeyF5; }

void ServeReferenceKey(KeyCode key, const ContextString& context) {
  switch (key) {
    case kKeyF1:
      ShowHelp("Info", context);
      break;
    case kKeyF4:
      ShowMoreInfo(context, 1);
      break;
    case kKeyF5:
      ShowBibliography(context);
      break;
    default:
      break;
  }
}

void AwaitKey(ContextString& context) { AwaitAnyKey(context); }

KeyCode AwaitAnyKey(ContextString& context) { return AwaitAnyKey(context, kAwaitKeyHints); }

KeyCode AwaitAnyKey(ContextString& context, std::span<const KeyLineHint> hints, KeyCode own_key) {
  const KeyLineScope keys(OfferedKeys(hints, context.str()));
  for (;;) {
    const KeyCode key = ReadCommandKey();
    if (key == kKeyEsc) {
      context = kEscapeContext;
      return key;
    }
    if (!IsReferenceKey(key) || key == own_key) return key;
    ServeReferenceKey(key, context);
  }
}

}  // namespace clinavex
