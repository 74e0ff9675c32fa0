// The clearance form's entry window: four answers, none of which may be left
// out (an empty or 0 answer sends the user back to an empty window). The
// dosing calculator reads the same four.
#include "calc/clearance_dosing.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

constexpr FormField kClearanceFields[] = {
    {"age", "age", "years", {kInteger, 3, 0, 120}, 26, 5,
     {{{3, 5, N, "Patient's age (years): "}}}},
    {"sex", "sex", "", {kSex}, 24, 7, {{{3, 7, N, "Patient's sex (M/F): "}}}},
    // "F4" stands over two blanks of the second line: a pointer to the
    // ideal body weight screen.
    {"weight", "body weight (ideal body weight if obese)", "kg", {kInteger, 4, 0, 199}, 41, 10,
     {{{3, 9, N, "Patient's weight - if obese, "},
       {3, 10, N, "  estimate ideal body weight    (kg): "},
       {32, 10, AccentColour, "F4"}}}},
    {"creatinine", "serum creatinine", "mg/dl", {kReal, 4, 0, 20.0}, 29, 12,
     {{{3, 12, N, "Serum creatinine (mg/dl): "}}}},
};

}  // namespace

std::span<const FormField> ClearanceFields() { return kClearanceFields; }

}  // namespace clinavex
