// The pages of the Surgery... topics.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

const PageTable kPages = {};

}  // namespace

const PageTable& SurgeryPages() { return kPages; }

void DrawSurgeryPage(std::string_view topic, int page) { DrawFromTable(kPages, topic, page); }

}  // namespace clinavex
