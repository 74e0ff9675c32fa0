// The pages of the Hyponatremia topic, drawn by a procedure of its own
// beside the other Medicine topics'.
#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {

// Built at its first use rather than at every start of the program.
const PageTable& HyponatremiaPages() {
  static const PageTable table = {
      {"Hyponatremia",
       {
           // Page 1: introduction.
           {
               Box(NormalColour, 2, 2, 51, 14),
               Text(NormalColour, 4, 4,
                    {"Hyponatremia is a common incidental finding;",
                     "its causes range from benign to serious. This",
                     "protocol first confirms true (hypotonic)",
                     "hyponatremia, then divides the patients into",
                     "hypovolemic, normovolemic and hypervolemic",
                     "groups by their volume status.",
                     "Correct chronic hyponatremia by no more than",
                     "10 mmol/l in 24 h, then 8 a day: a faster",
                     "rise risks osmotic demyelination."}),
               // Severe symptoms come first, before any volume assessment:
               // 3% saline in 150 ml boluses, the limits of correction and
               // re-lowering after an overcorrection (Spasovski G et al.,
               // European clinical practice guideline on hyponatraemia, Eur J
               // Endocrinol 2014;170:G1-G47); the patients at high risk of
               // osmotic demyelination, 8 mmol/l in any 24 h (Verbalis JG et
               // al., expert panel recommendations, Am J Med 2013;126(10
               // Suppl 1):S1-S42).
               Text(AccentColour, 3, 16,
                    {" Severe symptoms (vomiting, seizures, drowsiness, coma), ANY volume status: "}),
               Text(PageColour, 3, 17,
                    {"3% saline first: 150 ml IV over 20 min, Na after each, repeated up to twice",
                     "more until Na is 5 mmol/l higher; then stop it and look for the cause.",
                     "Limit the rise to 10 mmol/l in the first 24 h and 8 in every 24 h after;",
                     std::string("8 in any 24 h at high risk of osmotic demyelination (Na ") + kLessEqual +
                         " 105, low K,",
                     "alcoholism, malnutrition, advanced liver disease). Over the limit: stop,",
                     "re-lower with 5% dextrose (+/- desmopressin) with a specialist.",
                     "(European guideline 2014; US expert panel 2013)"}),
           },
           // Page 2: osmolality and volume status.
           {
               Text(AccentColour, 58, 3, {" F4 - osmolality "}),
               Text(NormalColour, 3, 2, {" Na+ < 133 meq/l "}),
               DownArrow(10, 3, 3),
               Text(NormalColour, 3, 4, {" Measure serum ", "  osmolality   "}),
               RightArrow(5, 20, 27),
               // Hypotonic below 275 mOsm/kg; a high glucose or mannitol makes
               // a true hypertonic hyponatremia, lipids or proteins a pseudo-
               // hyponatremia (European guideline 2014).
               Text(PageColour, 21, 4, {std::string(1, kGreaterEqual) + " 275"}),
               Text(NormalColour, 28, 3,
                    {" Not hypotonic. Consider: ",
                     "   1. high glucose, manni-",
                     "      tol (hypertonic)    ",
                     "   2. very high lipids or ",
                     "      protein (pseudo-)   ",
                     "   3. iso/hypertonic fluid"}),
               DownArrow(10, 6, 10),
               Text(PageColour, 4, 8, {"< 275"}),
               Text(PageColour, 2, 11,
                    {" Assess volume status: ",
                     " tachycardia, hypo-",
                     " tension and/or poor",
                     " skin turgor?"}),
               RightArrow(12, 24, 31),
               Text(PageColour, 26, 11, {"yes"}),
               Text(PageColour, 33, 10,
                    {"Hypovolemic...",
                     "Renal vs. non-",
                     "renal.  Check ",
                     "urine sodium. "}),
               // Urine sodium over 30 mmol/l points to a renal loss, 30 or
               // less to an extrarenal one (European guideline 2014).
               RightArrow(12, 49, 55),
               Text(PageColour, 50, 11, {"> 30"}),
               Text(NormalColour, 56, 10,
                    {" Renal losses.       ",
                     " Consider:           ",
                     "  1. diuretics       ",
                     "  2. salt-losing     ",
                     "     nephropathy     ",
                     "  3. low aldosterone "}),
               DownArrow(41, 14, 16),
               Text(PageColour, 35, 15, {std::string(1, kLessEqual) + " 30"}),
               Text(NormalColour, 30, 17,
                    {" Non-renal losses.    ",
                     " Consider:            ",
                     "  1. GI losses        ",
                     "  2. skin losses/burn ",
                     "  3. third space loss ",
                     "  4. low intake       "}),
               DownArrow(10, 15, 18),
               Text(PageColour, 4, 16, {"no"}),
               Text(PageColour, 3, 19, {" Normo- or", "hypervolemic"}),
               DownArrow(10, 21, 23),
           },
           // Page 3: normo- and hypervolemic. The euvolemic causes, and
           // hypertonic saline in boluses for severe symptoms within the
           // same limit of correction (Spasovski G et al., European
           // clinical practice guideline on hyponatraemia, Eur J Endocrinol
           // 2014;170:G1-G47).
           {
               Text(NormalColour, 3, 2,
                    {" Presence of edema ",
                     " or other evidence ",
                     " of hypervolemia?  "}),
               RightArrow(3, 22, 28),
               Text(PageColour, 24, 2, {"yes"}),
               Text(NormalColour, 29, 2,
                    {" Hypervolemic.    ",
                     " Consider:        ",
                     "  1. CHF          ",
                     "  2. nephrosis    ",
                     "  3. liver damage ",
                     "  4. renal failure"}),
               DownArrow(10, 5, 8),
               Text(PageColour, 5, 6, {"no"}),
               Text(PageColour, 3, 9, {" Normovolemic...", " urine osm & Na,", "  TSH, cortisol "}),
               DownArrow(10, 12, 14),
               Text(NormalColour, 3, 15,
                    {" Euvolemic. Consider:                 ",
                     "  1. SIADH (urine osm > 100, Na > 30) ",
                     "  2. drugs: thiazides, SSRIs, carba-  ",
                     "     mazepine, others                 ",
                     "  3. hypothyroidism                   ",
                     "  4. adrenal insufficiency            ",
                     "  5. polydipsia, low solute intake    "}),
               Text(AccentColour, 45, 9, {" Severe symptoms, whatever  "}),
               Text(PageColour, 45, 10,
                    {" the volume status: 3%      ",
                     " saline first, as on page 1 ",
                     " (150 ml over 20 min, up to ",
                     " 3 times, to Na 5 higher).  ",
                     " Limit 10 mmol/l first 24 h,",
                     " 8 a day after (EU 2014).   "}),
           },
       }},
  };
  return table;
}

}  // namespace clinavex
