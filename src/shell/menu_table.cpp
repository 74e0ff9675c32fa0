#include "shell/menu_table.h"

#include <charconv>

namespace clinavex {

const std::array<MenuEntries, kMenuCount> MenuTable = {{
    {"File", "5", "About Clinavex", "Help index...", "Setup", "Topic editor...", "Exit", "", ""},
    {"Topics", "6", "Differentials...", "Gynecology...", "Medicine...", "Pediatrics...",
     "Surgery...", "Miscellaneous...", ""},
    {"Formulas", "7", "Anion gap", "Blood gas", "Body Mass Index", "BSA", "Cr clearance",
     "Osmolality", "Pediatric IV"},
    {"Tools", "6", "APACHE II", "Calculator", "Cardiac risk", "Family Apgar",
     "Health maintenance", "Medical quotes", ""},
    {"Pharm", "6", "Aminophylline", "Antibiotics...", "Drug dosing...", "Drug interactions",
     "Gent/Tobra dose", "Translator", ""},
    {"Print", "2", "Off-work", "Patient educ...", "", "", "", "", ""},
}};

int MenuColumn(int menu) {
  static constexpr int kColumns[kMenuCount] = {5, 12, 21, 32, 40, 48};
  return kColumns[menu - 1];
}

std::string_view MenuEntry(int menu, int entry) { return MenuTable[menu - 1][entry - 1]; }

int ItemCount(int menu) {
  const std::string_view text = MenuEntry(menu, 2);
  int count = 0;
  std::from_chars(text.data(), text.data() + text.size(), count);
  return count;
}

}  // namespace clinavex
