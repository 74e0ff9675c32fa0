// The pages of the Gynecology... topics.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

const PageTable kPages = {};

}  // namespace

const PageTable& GynecologyPages() { return kPages; }

void DrawGynecologyPage(std::string_view topic, int page) { DrawFromTable(kPages, topic, page); }

}  // namespace clinavex
