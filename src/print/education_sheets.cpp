// The four patient education sheets and their printing. Body lines start
// with two blanks; numbered items and their continuation lines are set in
// further, and the symptom list of "It's a virus..." is two columns (from
// columns 10 and 28). Sheets are plain words for patients: what the
// illness is, what to do, and when to call or come back.
#include "print/education_sheets.h"

#include <array>

#include "base/bounded_string.h"
#include "base/context_keys.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "print/print_preview.h"

namespace clinavex {
namespace {

using Lines = std::vector<std::string_view>;

constexpr std::array<std::string_view, 4> kSheetNames = {"Cystitis", "It's a virus...",
                                                         "Stomach flu", "Suture care"};

const Lines kCystitis = {
    "  You have a bladder infection, called cystitis. It is caused by",
    "  bacteria (germs) that get into the bladder. Sometimes a urine",
    "  culture is done to find out which germ it is and which antibiotic",
    "  will work best against it.",
    "",
    "",
    "  It is important that you:",
    "",
    "     1.  Take all of your medicine as directed and finish it, even",
    "       if you feel better before it is used up.",
    "",
    "     2.  Drink 6 - 8 glasses of water per day, unless a doctor has",
    "       told you to limit how much you drink.",
    "",
    "     3.  Wipe from front to back after using the toilet.",
    "",
    "",
    "  Call or return to see the doctor immediately if you have any of",
    "  the following:",
    "",
    "     1.  Nausea or vomiting.",
    "",
    "     2.  Fever or shaking chills.",
    "",
    "     3.  Back or side pain that is getting worse.",
    "",
    "     4.  Symptoms that are no better 2 days after you started",
    "       the antibiotic.",
};

const Lines kVirus = {
    "  Your symptoms are caused by a virus. Viruses cause most colds,",
    "  coughs, sore throats and cases of flu. The symptoms commonly",
    "  include the following:",
    "",
    "         Fever             Runny nose",
    "         Aches/pains       Cough",
    "         Headache          Sore throat",
    "         Diarrhea          Feeling tired",
    "",
    "  Antibiotics work against bacteria, not viruses, so they will not",
    "  help. Treat the symptoms only: rest, drink plenty of fluids, and",
    "  use acetaminophen or ibuprofen for fever and aches as the label",
    "  directs (no aspirin for children or teenagers). Antibiotics would",
    "  not make you well sooner and can cause side effects.",
    "",
    "  Call or return to see the doctor if new symptoms appear, such as",
    "  trouble breathing, chest pain, a stiff neck or a rash, or if you",
    "  are not getting better after a few days.",
};

// Rehydration by mouth, then the child's usual food as soon as rehydrated,
// with no bland diet and no waiting; breastfeeding goes on throughout
// (Guarino A et al., ESPGHAN/ESPID guidelines for acute gastroenteritis in
// children, J Pediatr Gastroenterol Nutr 2014;59:132-152).
const Lines kStomachFlu = {
    "  Stomach flu (gastroenteritis) is usually caused by a virus. It",
    "  brings vomiting, diarrhea, cramps and sometimes fever. Antibiotics",
    "  (pills or shots) do not help. The treatment is to replace the lost",
    "  fluids, then go back to the usual food as soon as possible.",
    "",
    "",
    "  Follow this plan in children:",
    "",
    "     First -- Give an oral rehydration solution (such as Pedialyte),",
    "             not plain water, juice, soda or sports drinks. Start",
    "             with a teaspoon every few minutes and work up to 2-4",
    "             ounces at a time, over 3-4 hours. Keep on",
    "             breastfeeding a breastfed baby.",
    "",
    "     Then  -- Once your child is no longer dry, go back to full-",
    "             strength formula or milk (do not water it down). Give",
    "             more solution after each loose stool.",
    "",
    "     Food  -- As soon as your child is no longer dry, give the usual",
    "             foods; no bland diet and no waiting. Avoid sugary drinks.",
    "",
    "",
    "  Recovery may take 4-5 days; loose stools can last a little longer.",
    "  Call the doctor right away if your child shows signs of drying out",
    "  (no urine for 8 hours, dry mouth, no tears, very sleepy), has blood",
    "  in the stool, green or bloody vomit, vomiting for more than a day,",
    "  a high fever, or belly pain that keeps getting worse.",
    "",
    "  Adults: drink clear fluids often, in small sips at first. Eat your",
    "  usual foods as soon as you feel able.",
};

const Lines kSutureCare = {
    "  Your wound was closed with stitches (sutures), which hold its",
    "  edges together while the skin heals. For the best healing and the",
    "  least scarring it is important that you:",
    "",
    "      1.  Keep the wound clean and dry.",
    "",
    "      2.  Replace the bandage with a clean, dry one if it gets wet",
    "         or dirty.",
    "",
    "      3.  For 2 days, do not rub, scratch, stretch or strain the",
    "         wound, and keep anything that irritates it away from it.",
    "",
    "      4.  Leave the bandage on for 2 days unless told otherwise;",
    "         after that, wash gently with soap and water and pat dry.",
    "",
    "      5.  Take any medicine exactly as directed.",
    "",
    "",
    "  Call or return to see the doctor immediately if you notice any of",
    "  the following:",
    "",
    "      1.  Redness or swelling that spreads or gets worse.",
    "",
    "      2.  Pus or blood draining from the wound.",
    "",
    "      3.  Fever (a temperature of 100.4 F / 38 C or higher).",
    "",
    "      4.  A red streak running up the arm or leg from the wound.",
    "",
    "",
    "      Return in ______ days for suture removal.",
};

const Lines* FindBody(std::string_view name) {
  if (name == "Cystitis") return &kCystitis;
  if (name == "It's a virus...") return &kVirus;
  if (name == "Stomach flu") return &kStomachFlu;
  if (name == "Suture care") return &kSutureCare;
  return nullptr;
}

constexpr std::string_view kHeading = "                      Patient Education:";
constexpr std::string_view kNameIndent = "                         ";  // 25 blanks
constexpr std::string_view kFormFeed = "\f";

// The one-letter answer of the print question.
std::string Answer;

}  // namespace

std::span<const std::string_view> EducationSheetNames() { return kSheetNames; }

std::vector<std::string_view> EducationSheetLines(std::string_view name) {
  const Lines* body = FindBody(name);
  if (body == nullptr) return {};
  // The name line points into the list of names, which outlives the call.
  static const std::array<std::string, 4> kNameLines = [] {
    std::array<std::string, 4> lines;
    for (std::size_t i = 0; i < kSheetNames.size(); ++i) {
      lines[i] = std::string(kNameIndent) + std::string(kSheetNames[i]);
    }
    return lines;
  }();
  std::string_view name_line;
  for (std::size_t i = 0; i < kSheetNames.size(); ++i) {
    if (kSheetNames[i] == name) name_line = kNameLines[i];
  }
  Lines lines = {"", "", "", kHeading, "", name_line, "", ""};
  lines.insert(lines.end(), body->begin(), body->end());
  lines.push_back(kFormFeed);
  return lines;
}

std::string EducationSheetDocument(std::string_view name, std::string_view line_end) {
  std::string document;
  for (std::string_view line : EducationSheetLines(name)) {
    document += line;
    document += line_end;
  }
  return document;
}

PrintItem EducationSheetItem(std::string_view name) {
  PrintItem item;
  item.title = std::string(name);
  item.text = EducationSheetDocument(name, "\n");
  return item;
}

void PrintEducationSheet(std::string_view sheet_name) {
  const NameString sheet = sheet_name;
  FormContext = key::kPatientEduc;
  OpenWindow(25, 9, 70, 15, NormalColour, Framed, "Patient educ...",
             "  Esc-quit        F1-help   ");
  WriteAt(3, 3, "Print educational material (Y/N): ");
  EditYesNoField(38, 3, Answer, FormContext);
  CloseWindow();
  if (FormContext == kEscapeContext || Answer != "Y") return;
  if (EducationSheetLines(sheet).empty()) return;
  ShowPrintPreview(EducationSheetItem(sheet));
}

}  // namespace clinavex
