// The pages of the Differentials... topics.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

const PageTable kPages = {};

}  // namespace

const PageTable& DifferentialsPages() { return kPages; }

void DrawDifferentialsPage(std::string_view topic, int page) { DrawFromTable(kPages, topic, page); }

}  // namespace clinavex
