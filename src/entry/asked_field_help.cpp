// The innermost field being asked, linked to the one it was asked over.
#include "entry/asked_field_help.h"

#include <utility>

namespace clinavex {
namespace {

const AskedFieldHelpScope* g_asked = nullptr;

}  // namespace

AskedFieldHelpScope::AskedFieldHelpScope(std::string_view context, FieldHelp help)
    : outer_(g_asked), context_(context), help_(std::move(help)) {
  g_asked = this;
}

AskedFieldHelpScope::~AskedFieldHelpScope() { g_asked = outer_; }

const FieldHelp* AskedFieldHelpIn(std::string_view context) {
  const NameString cut = context;
  if (g_asked == nullptr || g_asked->context_ != cut.str()) return nullptr;
  return &g_asked->help_;
}

}  // namespace clinavex
