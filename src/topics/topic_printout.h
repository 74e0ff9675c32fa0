// A topic page as a printed item (F3 in the topic viewer): the page as the
// viewer draws it, header included, and for the two topics whose F4 shows
// a chart, that chart as a picture in the PDF. One of the user's own
// topics prints whole, as its editor prints it.
#pragma once

#include <string_view>

#include "print/print_item.h"

namespace clinavex {

PrintItem TopicPageItem(std::string_view group, std::string_view topic, int page);

// The preview of that item, over the viewer.
void PrintTopicPage(std::string_view group, std::string_view topic, int page);

}  // namespace clinavex
