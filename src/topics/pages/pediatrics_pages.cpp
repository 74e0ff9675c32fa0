// The pages of the Pediatrics... topics.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

const PageTable kPages = {};

}  // namespace

const PageTable& PediatricsPages() { return kPages; }

void DrawPediatricsPage(std::string_view topic, int page) { DrawFromTable(kPages, topic, page); }

}  // namespace clinavex
