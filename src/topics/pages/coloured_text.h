// Text steps named by their colour, so that a page's table reads like its
// layout: InPage for running text and connectors, InNormal for boxes and
// table bodies, InAccent for headings, column heads and hints.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "topics/page_steps.h"

namespace clinavex {

inline PageStep InPage(int column, int row, std::vector<std::string> lines) {
  return Text(PageColour, column, row, std::move(lines));
}
inline PageStep InNormal(int column, int row, std::vector<std::string> lines) {
  return Text(NormalColour, column, row, std::move(lines));
}
inline PageStep InAccent(int column, int row, std::vector<std::string> lines) {
  return Text(AccentColour, column, row, std::move(lines));
}

}  // namespace clinavex
