// Named bytes of the PC character set used across the screens.
#pragma once

namespace clinavex {

inline constexpr char kFill = '\xFF';          // the blank that fills fields and bars
inline constexpr char kArrowUp = '\x18';
inline constexpr char kArrowDown = '\x19';
inline constexpr char kArrowRight = '\x1A';
inline constexpr char kArrowLeft = '\x1B';
inline constexpr char kTriangleRight = '\x10';
inline constexpr char kTriangleLeft = '\x11';
inline constexpr char kTriangleUp = '\x1E';
inline constexpr char kTriangleDown = '\x1F';
inline constexpr char kBeta = '\xE1';
inline constexpr char kSingleHorizontal = '\xC4';
inline constexpr char kSingleVertical = '\xB3';
inline constexpr char kDoubleHorizontal = '\xCD';
inline constexpr char kDoubleVertical = '\xBA';
inline constexpr char kDoubleTopLeft = '\xC9';
inline constexpr char kDoubleTopRight = '\xBB';
inline constexpr char kDoubleBottomLeft = '\xC8';
inline constexpr char kDoubleBottomRight = '\xBC';
inline constexpr char kSingleTopLeft = '\xDA';      // ┌
inline constexpr char kSingleTopRight = '\xBF';     // ┐
inline constexpr char kSingleBottomLeft = '\xC0';   // └
inline constexpr char kSingleBottomRight = '\xD9';  // ┘
inline constexpr char kSingleTeeUp = '\xC1';        // ┴
inline constexpr char kSingleTeeDown = '\xC2';      // ┬
inline constexpr char kSingleTeeLeft = '\xB4';      // ┤
inline constexpr char kSingleTeeRight = '\xC3';     // ├
inline constexpr char kSingleCross = '\xC5';        // ┼
inline constexpr char kDegree = '\xF8';             // °
inline constexpr char kMicro = '\xE6';              // µ
inline constexpr char kPlusMinus = '\xF1';          // ±
inline constexpr char kGreaterEqual = '\xF2';       // ≥
inline constexpr char kLessEqual = '\xF3';          // ≤

}  // namespace clinavex
