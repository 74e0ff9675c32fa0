// The key wait of every result box, and the reference keys as every form
// serves them: F1 help ("Info"), F4 more information (page 1) and F5
// bibliography, each for the context string the form was given.
#pragma once

#include <span>

#include "base/bounded_string.h"
#include "console/console.h"
#include "entry/key_line.h"

namespace clinavex {

// True for F1, F4 and F5.
bool IsReferenceKey(KeyCode key);

// Shows the help, more-information or bibliography screen of `context` for
// a reference key; nothing for any other key.
void ServeReferenceKey(KeyCode key, const ContextString& context);

// The key line of such a wait.
inline constexpr KeyLineHint kAwaitKeyHints[] = {
    {"any key", "next"}, {"Esc", "quit"}, {"F1", "help"}, {"F4", "more info"}, {"F5", "biblio"}};

// Waits until a key other than F1, F4 and F5 is pressed, serving those
// three meanwhile. Esc stores "Escape" in `context`; the key itself is not
// returned.
void AwaitKey(ContextString& context);
// The same, returning the key that ended the wait.
KeyCode AwaitAnyKey(ContextString& context);
// The same with `hints` on the key line; `own_key`, a reference key the
// caller gives a use of its own, is returned instead of served.
KeyCode AwaitAnyKey(ContextString& context, std::span<const KeyLineHint> hints,
                    KeyCode own_key = 0);

}  // namespace clinavex
