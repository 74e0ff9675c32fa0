// The reference keys' cuts, and the seam to the tables behind them.
#include "entry/reference_keys.h"

#include "base/bounded_string.h"

namespace clinavex {
namespace {

ReferenceDesk desk;

}  // namespace

void InstallReferenceDesk(const ReferenceDesk& installed) { desk = installed; }

bool ReferenceDeskComplete() {
  return desk.help != nullptr && desk.more_info != nullptr && desk.bibliography != nullptr;
}

void ShowHelp(std::string_view kind, std::string_view context) {
  if (desk.help == nullptr) return;
  const BoundedString<4> kind_kept = kind;
  const NameString context_kept = context;
  desk.help(kind_kept, context_kept);
}

void ShowMoreInfo(std::string_view context, int page) {
  if (desk.more_info == nullptr) return;
  const BoundedString<255> context_kept = context;
  desk.more_info(context_kept, page);
}

bool HelpShown(std::string_view kind, std::string_view context) {
  if (desk.help == nullptr) return false;
  return desk.has_help == nullptr || desk.has_help(BoundedString<4>(kind), NameString(context));
}

bool MoreInfoShown(std::string_view context, int page) {
  if (desk.more_info == nullptr) return false;
  return desk.has_more_info == nullptr ||
         desk.has_more_info(BoundedString<255>(context), page);
}

bool BibliographyShown(std::string_view context) {
  if (desk.bibliography == nullptr) return false;
  return desk.has_bibliography == nullptr || desk.has_bibliography(NameString(context));
}

void ShowBibliography(std::string_view context) {
  if (desk.bibliography == nullptr) return;
  const NameString context_kept = context;
  desk.bibliography(context_kept);
}

}  // namespace clinavex
