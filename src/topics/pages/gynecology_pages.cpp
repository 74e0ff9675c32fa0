// The pages of the Gynecology... topics: the staged work-up of the infertile
// couple, and the potency of the oral contraceptives with the management of
// their side effects. Where the older practice is no longer sound the pages
// follow current guidance: the ASRM committee opinion on the evaluation of
// infertile women (2021), the WHO semen reference limits (6th edition,
// 2021) and the CDC U.S. Medical Eligibility Criteria for Contraceptive Use
// (2024).
#include <string>
#include <vector>

#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

// One row of a potency table; a row of empty texts is the blank line that
// separates two groups of pills.
struct Potency {
  std::string_view endometrial, estrogen, pill, progestin, androgenic;
};

constexpr int kPotencyWidth = 75;

// A potency row as one 75-character line: each activity right-aligned
// under its head (ending at the line's 8th, 19th, 56th and 71st character)
// and the pill's name centred in the OCP column (characters 21 to 51, whose
// middle is the head's "OCP").
std::string PotencyLine(const Potency& row) {
  std::string line(kPotencyWidth, ' ');
  const auto right = [&line](std::string_view text, std::size_t end) {
    line.replace(end - text.size(), text.size(), text);
  };
  right(row.endometrial, 8);
  right(row.estrogen, 19);
  right(row.progestin, 56);
  right(row.androgenic, 71);
  constexpr std::size_t kPillFirst = 21, kPillWidth = 31;
  line.replace(kPillFirst - 1 + (kPillWidth - row.pill.size()) / 2, row.pill.size(), row.pill);
  return line;
}

// A potency table page: the two-line column head, the rows from `first_row`
// on as one block in the normal colour, the hint to the definitions and,
// under it, the note on the starred names: brands no longer marketed in the
// US (FDA Orange Book, Discontinued Drug Product List), their formulations
// sometimes still sold as generics.
Page PotencyPage(int first_row, int hint_row, const std::vector<Potency>& rows,
                 std::vector<std::string> note = {}) {
  std::vector<std::string> lines;
  for (const Potency& row : rows) lines.push_back(PotencyLine(row));
  Page page = {
      Text(AccentColour, 3, 4,
           {" Endometrial  Estrogen            OCP             Progestin     Androgenic ",
            "  activity    activity                            activity       activity  "}),
      Text(NormalColour, 3, first_row, std::move(lines)),
      Text(AccentColour, 28, hint_row, {" F4 - definitions "}),
      Text(PageColour, 16, hint_row + 1, {"* brand name no longer sold in the US"}),
  };
  if (!note.empty()) page.push_back(Text(PageColour, 3, hint_row + 2, std::move(note)));
  return page;
}

}  // namespace

// Built at its first use rather than at every start of the program.
const PageTable& GynecologyPages() {
  static const PageTable table = {
      {"Infertility",
       {
           // Page 1: the definition.
           {
               Box(NormalColour, 5, 5, 55, 12),
               Text(NormalColour, 8, 6,
                    {"Infertility: no pregnancy after 12 months of",
                     "regular unprotected intercourse, or after 6",
                     "months if the woman is 35 or older; over 40,",
                     "or with a known cause, evaluate at once (ASRM",
                     "2021). When the criterion is met and the",
                     "couple wishes to conceive, the work-up begins."}),
           },
           // Page 2: both partners.
           {
               Box(NormalColour, 5, 5, 57, 11),
               Text(NormalColour, 8, 6,
                    {"Both partners must take part in the work-up.",
                     "About 40% of infertility is attributable to",
                     "the male, 40% to the female and 20% to",
                     "interactive factors; a male factor is found",
                     "in about half of all infertile couples."}),
               DownArrow(30, 12, 15),
               Text(PageColour, 10, 16,
                    {"Begin with a thorough history and physical examination of both",
                     "partners. Involve the male partner early: a semen analysis is",
                     "simple and cheap, and it belongs before any invasive test of the",
                     "woman. Ask about the timing of intercourse: every 1 to 2 days in",
                     "the fertile window (the 6 days ending on the day of ovulation)",
                     "gives the best chance of conception."}),
           },
           // Page 3: the history.
           {
               Text(AccentColour, 3, 3, {" History: "}),
               Text(NormalColour, 3, 5,
                    {" Male:                     ",
                     "   1) Sexual hx:           ",
                     "      frequency, previous  ",
                     "      fertility, lubricants",
                     "   2) Medical: mumps, STD, ",
                     "      stress, TB, crypt-   ",
                     "      orchidism            ",
                     "   3) Surgery: retroperi-  ",
                     "      toneal, hernia, vas  ",
                     "   4) Other: drugs, EtOH,  ",
                     "      saunas, radiation,   ",
                     "      chemotherapy, ana-   ",
                     "      bolic steroids       "}),
               Text(NormalColour, 36, 5,
                    {" Female:                     ",
                     "   1) Sexual hx: frequency,  ",
                     "      previous fertility     ",
                     "   2) Medical: endocrine hx, ",
                     "      STD's, PID, stress     ",
                     "   3) Gyn: contraceptive use,",
                     "      DES use by the mother, ",
                     "      menses (flow, regular- ",
                     "      ity)                   ",
                     "   4) Surgery: especially    ",
                     "      pelvic                 ",
                     "   5) Other: drugs, EtOH, ra-",
                     "      diation, chemicals     "}),
               DownArrow(12, 18, 22),
               DownArrow(44, 18, 22),
           },
           // Page 4: the examination.
           {
               Text(AccentColour, 3, 3, {" Physical exam: "}),
               Text(AccentColour, 45, 3, {" F4 - PCOD "}),
               Text(NormalColour, 3, 5,
                    {" Male:                       ",
                     "   1) Genitalia: meatus,     ",
                     "      prostate, seminal ves- ",
                     "      icles, testis size     ",
                     "      (> 4 cm long axis),    ",
                     "      varicocele             ",
                     "   2) Other: hair pattern,   ",
                     "      anosmia, visual fields ",
                     "      (pituitary tumor)      "}),
               Text(NormalColour, 36, 5,
                    {" Female:                     ",
                     "   1) ?PCOD: acne, weight    ",
                     "      gain, hirsutism, clito-",
                     "      romegaly (F4)          ",
                     "   2) ?tumor: visual fields, ",
                     "      anosmia                ",
                     "   3) Pelvic: external exam, ",
                     "      uterine size, contour  ",
                     "      (fibroids, endometri-  ",
                     "      osis), cervix (steno-  ",
                     "      sis), adnexa and       ",
                     "      ovaries                "}),
               DownArrow(12, 14, 22),
               DownArrow(44, 17, 22),
           },
           // Page 5: initial tests.
           {
               Text(AccentColour, 3, 2, {" Initial testing: "}),
               Text(AccentColour, 32, 2, {" F4 - BBT/clomiphene "}),
               Text(NormalColour, 5, 4,
                    {" Basal body temperature charting-- a sustained rise ",
                     std::string(" of about 0.3") + kDegree +
                         "C after mid-cycle suggests ovulation; ",
                     " a mid-luteal progesterone or urine LH kit is more  ",
                     " reliable, so don't wait on it (F4 for sample chart)"}),
               Text(NormalColour, 5, 9,
                    {" TSH -- to r/o thyroid disease                  ",
                     " LH/FSH -- a ratio of >3:1 suggests polycystic  ",
                     "    ovarian disease (PCOD); not diagnostic      ",
                     " DHEA-S, free Testosterone -- if elevated       ",
                     "    suggests PCOD (or an adrenal source)        ",
                     " Prolactin -- if elevated, consider             ",
                     "    prolactinoma (check TSH, drugs)             ",
                     " Serum progesterone -- sample 5-7 days after    ",
                     "    ovulation: > 3 ng/ml is consistent with it  "}),
               Text(NormalColour, 5, 19,
                    {" Sperm count -- fresh (2 hr) sample in sterile vessel. ",
                     " WHO 2021 lower limits: volume 1.4 ml, 16 million/ml,  ",
                     " motility 42% (30% progressive), normal forms 4%.      "}),
               DownArrow(12, 22, 23),
           },
           // Page 6: optional tests.
           {
               Text(AccentColour, 3, 3, {" Post-coital test (optional):                        "}),
               Text(AccentColour, 57, 3, {" F4 - clomiphene "}),
               Text(NormalColour, 3, 4,
                    {"                                                     ",
                     " Mucus from the cervix about 2 hours after inter-    ",
                     " course, done around ovulation, is examined for      ",
                     " sperm: > 5 motile sperm per high power field is     ",
                     " normal. Its predictive value is poor and it rarely  ",
                     " changes treatment, so it is no longer advised       ",
                     " routinely (ASRM).                                   "}),
               DownArrow(12, 11, 12),
               Text(AccentColour, 3, 13, {" Endometrial biopsy, pipelle (optional):             "}),
               Text(NormalColour, 3, 14,
                    {"                                                     ",
                     " For a suspected luteal phase defect (< 12 days from ",
                     " apparent ovulation to menses) a biopsy on days 21-  ",
                     " 25 was used to date the endometrium. Dating is not  ",
                     " reliable and no longer advised (ASRM); check TSH    ",
                     " and prolactin. Low progesterone may respond to      ",
                     " ovulation induction (clomiphene or letrozole).      "}),
               DownArrow(12, 21, 23),
           },
           // Page 7: further tests.
           {
               Text(AccentColour, 3, 3, {" Further testing: "}),
               Text(AccentColour, 3, 5,
                    {" Hysterosalpingogram:                 ",
                     "                                      "}),
               Text(NormalColour, 3, 7,
                    {" Dye injected into the uterus shows   ",
                     " tubal patency; done 2-6 days after   ",
                     " flow ends. Oil-based dye may raise   ",
                     " fertility for a few months.          "}),
               Text(AccentColour, 3, 13,
                    {" Laparoscopy:                        ",
                     "                                     "}),
               Text(NormalColour, 3, 15,
                    {" Diagnostic and/or therapeutic, e.g. ",
                     " in endometriosis or adhesions.      "}),
           },
       }},
      {"OCP use",
       {
           // Page 1: introduction.
           {
               Box(NormalColour, 5, 5, 56, 11),
               Text(NormalColour, 8, 6,
                    {"Compares the endometrial, androgenic, progesta-",
                     "tional and estrogenic potency of common pills",
                     "and lists side effects with their management.",
                     "Check eligibility by the CDC US MEC (2024) and",
                     std::string("prefer ") + kLessEqual + " 35 mcg: the 50+ mcg pills are dated."}),
           },
           // Page 2: potency of the low-dose pills.
           PotencyPage(6, 20, {
               {"12.2", "48", "ON 7/7/7", "0.8", "0.26"},
               {"14.7", "40", "Tri-Norinyl", "0.7", "0.24"},
               {"15.1", "28", "Triphasil*, Trilevlen*", "0.5", "0.29"},
               {"19.6", "40", "ON 10/11*", "0.8", "0.26"},
               {},
               {"9.6", "25", "Lo/Ovral*", "0.8", "0.47"},
               {"11.0", "40", "Ovcon 35", "0.4", "0.14"},
               {"14.0", "25", "Nordette, Levlen*", "0.8", "0.47"},
               {"14.6", "42", "Brevicon, Modicon", "0.5", "0.17"},
               {"14.7", "38", "ON 1/35, Norinyl 1+35", "1.0", "0.34"},
               {"25.2", "14", "Loestrin 1.5/30", "1.7", "0.79"},
               {"29.7", "13", "Loestrin 1/20", "1.2", "0.52"},
               {"37.4", "19", "Demulen 1/35*", "1.4", "0.21"},
           },
           // The progestins of most pills prescribed today have no rating in
           // this table. Drospirenone is antimineralocorticoid and raises the
           // potassium (drospirenone/ethinyl estradiol label, Warnings and
           // Precautions, hyperkalemia); drospirenone and desogestrel pills
           // carry a higher risk of venous thromboembolism than
           // levonorgestrel pills in several studies (their labels, Warnings
           // and Precautions, thromboembolic disorders).
           {"Not rated here: pills with norgestimate, desogestrel or drospirenone.",
            "Drospirenone can raise K+; it and desogestrel: more VTE than levonorgestrel."}),
           // Page 3: potency of the 50 mcg and higher pills.
           PotencyPage(6, 17, {
               {"4.5", "42", "Ovral*", "1.3", "0.79"},
               {"5.1", "16", "Norlestrin 2.50/50*", "2.7", "1.31"},
               {"10.6", "32", "Norinyl 1+50, ON 1/50", "1.0", "0.34"},
               {"11.9", "50", "Ovcon 50*", "1.0", "0.34"},
               {"13.6", "39", "Norlestrin 1/50*", "1.2", "0.52"},
               {"13.9", "26", "Demulen 1/50*", "1.4", "0.21"},
               {},
               {"4.8", "42", "Norinyl 1+80*, ON 1/80*", "1.0", "0.34"},
               {"7.7", "68", "Ovulen*", "1.4", "0.21"},
               {"10.9", "80", "Enovid-E*", "0.7", "0.00"},
           }),
           // Page 4: side effects.
           {
               Text(AccentColour, 5, 4,
                    {" Common side effects and their management:                        "}),
               Text(NormalColour, 5, 5,
                    {"                                                                  ",
                     " Acne, oily skin: a pill with lower androgenic activity           ",
                     " Allergic rhinitis/coryza: a pill with less estrogenic activity   ",
                     " Breakthrough bleeding (early): usual in the first 3 months; check",
                     "     adherence, then more estrogenic activity; pain: r/o ectopic  ",
                     " Breakthrough bleeding (late): a pill with higher endometrial     ",
                     "     activity; rule out pregnancy, chlamydia (ectopic if painful) ",
                     " Breast tenderness: more progestational, less estrogenic activity ",
                     " Depression/fatigue/decreased libido: less progestational activity",
                     " Headaches: rule out CVA; with fluid gain, lower estrogenic       ",
                     "     activity; migraine with aura or focal signs: stop estrogen   ",
                     "     (US MEC category 4), use a progestin-only or non-hormonal    ",
                     "     method                                                       ",
                     " Heavy flow/clots/dysmenorrhea: a pill with more progestational   ",
                     "     activity                                                     "}),
           },
           // Page 5: side effects, continued.
           {
               Text(AccentColour, 5, 4,
                    {" Common side effects and their management:                        ",
                     "                                                                  "}),
               Text(NormalColour, 5, 6,
                    {" Irritability/nervousness: a pill with higher estrogen content    ",
                     " Jaundice (cholestatic): stop the pill, check the liver; it is an ",
                     "     estrogen effect: use a progestin-only or non-hormonal method ",
                     " Missed period: rule out pregnancy; then a pill with greater      ",
                     "     endometrial activity                                         ",
                     " Monilial infections: a pill with less progestational activity    ",
                     " Nausea: take the pill with a meal or at bedtime; try a lower-    ",
                     "     estrogen pill                                                ",
                     " Weight gain: fluid retention - less estrogenic activity; more    ",
                     "     appetite - less progestational activity                      "}),
           },
       }},
  };
  return table;
}

}  // namespace clinavex
