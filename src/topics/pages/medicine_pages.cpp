// The pages of the Medicine... topics.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

const PageTable kPages = {};

}  // namespace

const PageTable& MedicinePages() { return kPages; }

void DrawMedicinePage(std::string_view topic, int page) { DrawFromTable(kPages, topic, page); }

}  // namespace clinavex
