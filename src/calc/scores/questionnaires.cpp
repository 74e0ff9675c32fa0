// The PHQ-9, GAD-7 and AUDIT-C: their items, sums, bands and texts.
#include "calc/scores/questionnaires.h"

#include <string>

namespace clinavex {
namespace {

constexpr std::string_view kPhq9Items[] = {
    "Little interest or pleasure in doing things",
    "Feeling down, depressed, or hopeless",
    "Trouble falling or staying asleep, or sleeping too much",
    "Feeling tired or having little energy",
    "Poor appetite or overeating",
    "Feeling bad about yourself - or that you are a failure or have let yourself or your "
    "family down",
    "Trouble concentrating on things, such as reading the newspaper or watching television",
    "Moving or speaking so slowly that other people could have noticed? Or the opposite - "
    "being so fidgety or restless that you have been moving around a lot more than usual",
    "Thoughts that you would be better off dead or of hurting yourself in some way",
};

constexpr std::string_view kGad7Items[] = {
    "Feeling nervous, anxious or on edge",
    "Not being able to stop or control worrying",
    "Worrying too much about different things",
    "Trouble relaxing",
    "Being so restless that it is hard to sit still",
    "Becoming easily annoyed or irritable",
    "Feeling afraid as if something awful might happen",
};

constexpr std::string_view kFrequencyAnswers[] = {"Not at all", "Several days",
                                                  "More than half the days", "Nearly every day"};

constexpr AuditQuestion kAuditC[] = {
    {"How often did you have a drink containing alcohol in the past year?",
     {"Never", "Monthly or less", "2 to 4 times a month", "2 to 3 times a week",
      "4 or more times a week"}},
    {"How many drinks containing alcohol did you have on a typical day when you were drinking "
     "in the past year?",
     {"1 or 2", "3 or 4", "5 or 6", "7 to 9", "10 or more"}},
    {"How often did you have six or more drinks on one occasion in the past year?",
     {"Never", "Less than monthly", "Monthly", "Weekly", "Daily or almost daily"}},
};

// Every item answered within [0, top]; the sum.
template <std::size_t N>
std::int32_t SumItems(const std::array<std::optional<std::int32_t>, N>& items, std::int32_t top,
                      InputCheck& check) {
  std::int32_t sum = 0;
  for (std::size_t i = 0; i < N; ++i) {
    check.Within(items[i], "q" + std::to_string(i + 1), 0, top, "");
    if (!check.Failed()) sum += *items[i];
  }
  return sum;
}

}  // namespace

std::span<const std::string_view> Phq9Items() { return kPhq9Items; }
std::span<const std::string_view> Gad7Items() { return kGad7Items; }
std::span<const std::string_view> FrequencyAnswers() { return kFrequencyAnswers; }
std::span<const AuditQuestion> AuditCQuestions() { return kAuditC; }

Computed<Phq9> ScorePhq9(const Phq9Input& in) {
  InputCheck check;
  const std::int32_t sum = SumItems(in.items, 3, check);
  if (check.Failed()) return check.Refusal();

  // Kroenke 2001: 5, 10, 15 and 20 mark mild, moderate, moderately severe
  // and severe depression.
  Phq9 r;
  r.score = sum;
  r.item9 = *in.items[8];
  r.severity = sum >= 20   ? "severe"
               : sum >= 15 ? "moderately severe"
               : sum >= 10 ? "moderate"
               : sum >= 5  ? "mild"
                           : "minimal";
  r.reading = {"Depression severity: " + std::string(r.severity) + ".",
               "Kroenke 2001: 5, 10, 15 and 20 mark mild,",
               "moderate, moderately severe and severe",
               "depression (0-4 minimal)."};
  if (r.item9 > 0) {
    r.warnings.push_back("item 9 (thoughts of death or self-harm) answered " +
                         std::to_string(r.item9) +
                         ": ask about suicide and assess the risk now, whatever the total");
  }
  return r;
}

const ScoreTexts& Phq9Texts() {
  static const ScoreTexts texts{
      "phq9",
      "PHQ-9",
      {"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9"},
      {"score", "item9"},
      {"Patient Health Questionnaire (Kroenke 2001): nine",
       "items over the last two weeks, each 0 not at all,",
       "1 several days, 2 more than half the days, 3 nearly",
       "every day; the score is their sum, 0 to 27.",
       "  0-4    minimal",
       "  5-9    mild",
       "  10-14  moderate",
       "  15-19  moderately severe",
       "  20-27  severe",
       "A score of 10 or more had 88 % sensitivity and",
       "88 % specificity for major depression.",
       "Item 9 (thoughts of death or self-harm) above 0",
       "calls for a suicide risk assessment at once,",
       "whatever the total."},
      {{{"Kroenke K, Spitzer RL, Williams JB. The PHQ-9:",
         "validity of a brief depression severity measure.",
         "J Gen Intern Med 2001;16:606-613."}}}};
  return texts;
}

Computed<Gad7> ScoreGad7(const Gad7Input& in) {
  InputCheck check;
  const std::int32_t sum = SumItems(in.items, 3, check);
  if (check.Failed()) return check.Refusal();

  // Spitzer 2006: 5, 10 and 15 mark mild, moderate and severe anxiety; 10
  // is the cut-point for further evaluation.
  Gad7 r;
  r.score = sum;
  r.severity = sum >= 15 ? "severe" : sum >= 10 ? "moderate" : sum >= 5 ? "mild" : "minimal";
  r.reading = {"Anxiety severity: " + std::string(r.severity) + ".",
               "Spitzer 2006: 5, 10 and 15 mark mild, moderate",
               "and severe anxiety (0-4 minimal)."};
  if (sum >= 10) {
    r.reading.insert(r.reading.end(), {"10 or more: evaluate further for generalized",
                                       "anxiety disorder."});
  }
  return r;
}

const ScoreTexts& Gad7Texts() {
  static const ScoreTexts texts{
      "gad7",
      "GAD-7",
      {"q1", "q2", "q3", "q4", "q5", "q6", "q7"},
      {"score"},
      {"Generalized Anxiety Disorder scale (Spitzer 2006):",
       "seven items over the last two weeks, each 0 to 3;",
       "the score is their sum, 0 to 21.",
       "  0-4    minimal",
       "  5-9    mild",
       "  10-14  moderate",
       "  15-21  severe",
       "At 10 or more, sensitivity 89 % and specificity",
       "82 % for generalized anxiety disorder: evaluate",
       "further."},
      {{{"Spitzer RL, Kroenke K, Williams JB, Lowe B. A brief",
         "measure for assessing generalized anxiety disorder:",
         "the GAD-7. Arch Intern Med 2006;166:1092-1097."}}}};
  return texts;
}

Computed<AuditC> ScoreAuditC(const AuditCInput& in) {
  InputCheck check;
  check.Sex(in.sex, "sex");
  const std::int32_t sum = SumItems(in.items, 4, check);
  if (check.Failed()) return check.Refusal();

  const bool female = *in.sex == 'F';
  AuditC r;
  r.score = sum;
  r.positive = sum >= (female ? 3 : 4);
  if (r.positive) {
    r.reading = {std::string("Positive: ") + (female ? "3 or more in women." : "4 or more in men."),
                 "A positive screen for hazardous drinking or an",
                 "alcohol use disorder: assess further."};
  } else {
    r.reading = {std::string("Negative: the cut-off is ") +
                     (female ? "3 in women." : "4 in men.")};
  }
  return r;
}

const ScoreTexts& AuditCTexts() {
  static const ScoreTexts texts{
      "audit-c",
      "AUDIT-C",
      {"sex", "q1", "q2", "q3"},
      {"score", "positive"},
      {"The AUDIT's three consumption questions (Bush",
       "1998), each 0 to 4:",
       "  1 How often a drink containing alcohol: never,",
       "    monthly or less, 2-4 a month, 2-3 a week,",
       "    4 or more a week",
       "  2 Drinks on a typical drinking day: 1-2, 3-4,",
       "    5-6, 7-9, 10 or more",
       "  3 How often six or more on one occasion: never,",
       "    less than monthly, monthly, weekly, daily",
       "The score is their sum, 0 to 12. Positive for",
       "hazardous drinking or an alcohol use disorder:",
       "  men    4 or more",
       "  women  3 or more (Bradley 2003)"},
      {{{"Bush K, et al. The AUDIT alcohol consumption",
         "questions (AUDIT-C): an effective brief screening",
         "test for problem drinking. Arch Intern Med",
         "1998;158:1789-1795."}},
       {{"Bradley KA, et al. Two brief alcohol-screening tests",
         "from the Alcohol Use Disorders Identification Test",
         "(AUDIT): validation in a female Veterans Affairs",
         "patient population. Arch Intern Med 2003;163:821-829."}}}};
  return texts;
}

}  // namespace clinavex
