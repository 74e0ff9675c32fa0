// What the user opens (a topic, a calculator, a drug's dosing page), told
// to whoever keeps the list of the last ones opened (File > "Recent...").
// Names only: nothing typed about a patient passes here.
#pragma once

#include <string_view>

namespace clinavex {

enum class OpenedKind { kTopic, kCalculator, kDrug };

// `group` is a topic's group; empty for the others.
using OpenedListener = void (*)(OpenedKind kind, std::string_view group, std::string_view name);

// Tells the installed listener, if any.
void NoteOpened(OpenedKind kind, std::string_view group, std::string_view name);
void InstallOpenedListener(OpenedListener listener);

}  // namespace clinavex
