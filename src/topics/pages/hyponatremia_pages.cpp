// The pages of the Hyponatremia topic, drawn by a procedure of its own
// beside the other Medicine topics'.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

const PageTable kPages = {};

}  // namespace

const PageTable& HyponatremiaPages() { return kPages; }

void DrawHyponatremiaPage(std::string_view topic, int page) { DrawFromTable(kPages, topic, page); }

}  // namespace clinavex
