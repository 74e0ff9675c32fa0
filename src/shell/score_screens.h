// The F4 and F5 screens of the bedside scores, whose criteria and sources
// are kept beside their cores (calc/scores/): made from those texts and
// added to the more-information and bibliography tables at start-up, each
// answering to the score's form context (its title).
#pragma once

namespace clinavex {

// Adds the screens; adding them again adds nothing.
void InstallScoreScreens();

}  // namespace clinavex
