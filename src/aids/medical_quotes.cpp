// The fifty quotations. Only quotations whose wording and author are well
// documented are here; translations name the translator where the wording
// is his. Each is drawn from window row 3: text, an empty row, attribution.
#include "aids/medical_quotes.h"

#include <algorithm>
#include <string_view>

#include "base/bounded_string.h"
#include "base/context_keys.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "platform/random.h"

namespace clinavex {
namespace {

// An attribution's author line and its second line.
std::string By(std::string_view author) { return std::string(10, ' ') + std::string(author); }
std::string In(std::string_view work) { return std::string(12, ' ') + std::string(work); }

// The tables are made at their first use rather than at every start of the
// program, which would build (and at exit destroy) them all.
struct Tables {
  const std::string kHippocrates = By("Hippocrates (c. 460-c. 370 BC)");
  const std::string kOsler = By("William Osler (1849-1919)");
  const std::string kShakespeare = By("William Shakespeare (1564-1616)");
  const std::string kPeabody = By("Francis W. Peabody (1881-1927)");
  const std::string kVirchow = By("Rudolf Virchow (1821-1902)");
  const std::string kHolmes = By("Oliver Wendell Holmes (1809-1894)");
  const std::string kKingJames = In("King James Version (1611)");

  const std::vector<MedicalQuote> kQuotes = {
      {{"  Life is short, and Art long; the crisis", "fleeting; experience perilous, and",
        "decision difficult."},
       {kHippocrates, In("Aphorisms I.1, tr. F. Adams")}},
      {{"  The physician must not only be prepared",
        "to do what is right himself, but also to",
        "make the patient, the attendants, and", "externals cooperate."},
       {kHippocrates, In("Aphorisms I.1, tr. F. Adams")}},
      {{"  As to diseases, make a habit of two", "things - to help, or at least to do no",
        "harm."},
       {kHippocrates, In("Epidemics I, tr. W. H. S. Jones")}},
      {{"  I will use treatment to help the sick", "according to my ability and judgment,",
        "but never with a view to injury and", "wrong-doing."},
       {By("The Hippocratic Oath"), In("tr. W. H. S. Jones (1923)")}},
      {{"  Persons who are naturally very fat are", "apt to die earlier than those who are",
        "slender."},
       {kHippocrates, In("Aphorisms II.44, tr. F. Adams")}},
      {{"  For extreme diseases, extreme methods of", "cure, as to restriction, are most",
        "suitable."},
       {kHippocrates, In("Aphorisms I.6, tr. F. Adams")}},
      {{"  It is thus with regard to the disease", "called Sacred: it appears to me to be",
        "nowise more divine nor more sacred than", "other diseases, but has a natural cause",
        "from which it originates like other", "affections."},
       {kHippocrates, In("The Sacred Disease, tr. Adams")}},
      {{"  Whoever wishes to investigate medicine", "properly, should proceed thus: in the",
        "first place to consider the seasons of", "the year, and what effects each of them",
        "produces."},
       {kHippocrates, In("Airs, Waters, Places, tr. Adams")}},
      {{"  I dressed him, and God healed him."},
       {By("Ambroise Par\x82 (1510-1590)"), In("Journeys in Diverse Places")}},
      {{"  To cure sometimes, to relieve often, to", "comfort always."},
       {By("Edward L. Trudeau (1848-1915)"), In("his motto; an old French saying")}},
      {{"  One of the essential qualities of the", "clinician is interest in humanity, for",
        "the secret of the care of the patient is", "in caring for the patient."},
       {kPeabody, In("The Care of the Patient (1927)")}},
      {{"  The treatment of a disease may be", "entirely impersonal; the care of a",
        "patient must be completely personal."},
       {kPeabody, In("The Care of the Patient (1927)")}},
      {{"  In the physician or surgeon no quality", "takes rank with imperturbability."},
       {kOsler, In("Aequanimitas (1889)")}},
      {{"  Imperturbability means coolness and", "presence of mind under all circumstances,",
        "calmness amid storm, clearness of", "judgment in moments of grave peril."},
       {kOsler, In("Aequanimitas (1889)")}},
      {{"  In seeking absolute truth we aim at the", "unattainable, and must be content with",
        "finding broken portions."},
       {kOsler, In("Aequanimitas (1889)")}},
      {{"  To study the phenomena of disease", "without books is to sail an uncharted",
        "sea, while to study books without", "patients is not to go to sea at all."},
       {kOsler, In("Books and Men (1901)")}},
      {{"  I firmly believe that if the whole", "materia medica, as now used, could be",
        "sunk to the bottom of the sea, it would", "be all the better for mankind, - and all",
        "the worse for the fishes."},
       {kHolmes, In("Currents and Counter-Currents")}},
      {{"  The young man knows the rules, but the", "old man knows the exceptions."},
       {kHolmes, In("The Young Practitioner (1871)")}},
      {{"  Medicine is a social science, and", "politics is nothing else but medicine on",
        "a large scale."},
       {kVirchow, In("Die medizinische Reform (1848)")}},
      {{"  Physicians are the natural attorneys of", "the poor."},
       {kVirchow, In("Die medizinische Reform (1848)")}},
      {{"  The constancy of the internal", "environment is the condition for a free",
        "and independent life."},
       {By("Claude Bernard (1813-1878)")}},
      {{"  In the field of observation, chance", "favours only the prepared mind."},
       {By("Louis Pasteur (1822-1895)"), In("Lecture at Lille, 1854")}},
      {{"  All things are poison, and nothing is", "without poison; only the dose makes a",
        "thing not a poison."},
       {By("Paracelsus (1493-1541)"), In("Septem Defensiones (1538)")}},
      {{"  I profess both to learn and to teach", "anatomy, not from books but from",
        "dissections; not from the positions of", "philosophers but from the fabric of",
        "nature."},
       {By("William Harvey (1578-1657)"), In("De Motu Cordis (1628)")}},
      {{"  It may seem a strange principle to", "enunciate as the very first requirement",
        "in a Hospital that it should do the sick", "no harm."},
       {By("Florence Nightingale (1820-1910)"), In("Notes on Hospitals (1863)")}},
      {{"  Medicine is my lawful wife and", "literature is my mistress; when I get",
        "tired of one, I spend the night with the", "other."},
       {By("Anton Chekhov (1860-1904)"), In("Letter to A. S. Suvorin, 1888")}},
      {{"  All professions are conspiracies", "against the laity."},
       {By("George Bernard Shaw (1856-1950)"), In("The Doctor's Dilemma (1906)")}},
      {{"  Nearly all men die of their remedies,", "and not of their illnesses."},
       {By("Moli\x8Are (1622-1673)"), In("Le Malade imaginaire (1673)")}},
      {{"For gold in phisik is a cordial,", "Therfore he lovede gold in special."},
       {By("Geoffrey Chaucer (c. 1343-1400)"), In("The Canterbury Tales, Prologue")}},
      {{"Diseases desperate grown", "By desperate appliance are relieved,", "Or not at all."},
       {kShakespeare, In("Hamlet, IV.iii")}},
      {{"Therein the patient", "Must minister to himself."},
       {kShakespeare, In("Macbeth, V.iii")}},
      {{"This disease is beyond my practice."}, {kShakespeare, In("Macbeth, V.i")}},
      {{"Our remedies oft in ourselves do lie,", "Which we ascribe to heaven."},
       {kShakespeare, In("All's Well That Ends Well, I.i")}},
      {{"The labour we delight in physics pain."}, {kShakespeare, In("Macbeth, II.iii")}},
      {{"  God heals, and the Doctor takes the", "Fees."},
       {By("Benjamin Franklin (1706-1790)"), In("Poor Richard's Almanack (1736)")}},
      {{"  There is a wisdom in this beyond the", "rules of physic: a man's own observation,",
        "what he finds good of, and what he finds", "hurt of, is the best physic to preserve",
        "health."},
       {By("Francis Bacon (1561-1626)"), In("Of Regiment of Health (1625)")}},
      {{"  There are men and classes of men that", "stand above the common herd: the soldier,",
        "the sailor, and the shepherd not", "unfrequently; the artist rarely;",
        "rarelier still, the clergyman; the", "physician almost as a rule."},
       {By("R. L. Stevenson (1850-1894)"), In("Underwoods, dedication (1887)")}},
      {{"  Honour a physician with the honour due", "unto him for the uses which ye may have",
        "of him: for the Lord hath created him."},
       {By("Ecclesiasticus 38:1"), kKingJames}},
      {{"  Physician, heal thyself."}, {By("Luke 4:23"), kKingJames}},
      {{"  A merry heart doeth good like a", "medicine: but a broken spirit drieth the",
        "bones."},
       {By("Proverbs 17:22"), kKingJames}},
      {{"  They that be whole need not a", "physician, but they that are sick."},
       {By("Matthew 9:12"), kKingJames}},
      {{"  Evidence based medicine is the", "conscientious, explicit, and judicious",
        "use of current best evidence in making", "decisions about the care of individual",
        "patients."},
       {By("David L. Sackett (1934-2015)"), In("and colleagues, BMJ 1996")}},
      {{"  It is surely a great criticism of our", "profession that we have not organised a",
        "critical summary, by specialty or", "subspecialty, adapted periodically, of",
        "all relevant randomised controlled", "trials."},
       {By("Archibald L. Cochrane (1909-1988)")}},
      // The one verse too tall for a window from row 6: its stanzas are
      // kept whole, and the window starts higher (QuoteWindow).
      {{"This day relenting God", "Hath placed within my hand", "A wondrous thing; and God",
        "Be praised. At His command,", "", "Seeking His secret deeds",
        "With tears and toiling breath,", "I find thy cunning seeds,",
        "O million-murdering Death.", "", "I know this little thing", "A myriad men will save.",
        "O Death, where is thy sting?", "Thy victory, O Grave?"},
       {By("Ronald Ross (1857-1932), 1897")}},
      {{"  The best physician is also a", "philosopher."},
       {By("Galen (AD 129-c. 216)"), In("title of one of his treatises")}},
      {{"  Resist the beginnings; too late is the", "medicine prepared when the disease has",
        "gained strength through long delay."},
       {By("Ovid (43 BC-AD 17)"), In("Remedia Amoris")}},
      {{"  You should pray for a healthy mind in a", "healthy body."},
       {By("Juvenal (c. AD 55-c. 130)"), In("Satires X")}},
      {{"  There is a disorder of the breast marked", "with strong and peculiar symptoms,",
        "considerable for the kind of danger", "belonging to it, and not extremely rare,",
        "which deserves to be mentioned more at", "length."},
       {By("William Heberden (1710-1801)"), In("A Disorder of the Breast (1772)")}},
      {{"  Involuntary tremulous motion, with", "lessened muscular power, in parts not in",
        "action and even when supported; with a", "propensity to bend the trunk forwards,",
        "and to pass from a walking to a running", "pace: the senses and intellects being",
        "uninjured."},
       {By("James Parkinson (1755-1824)")}},
      {{"  From inability to let well alone; from", "too much zeal for the new and contempt",
        "for what is old; from putting knowledge", "before wisdom, science before art, and",
        "cleverness before common sense; from", "treating patients as cases ... Good",
        "Lord, deliver us."},
       {By("Robert Hutchison (1871-1960)")}},
  };
};

const Tables& Built() {
  static const Tables tables;
  return tables;
}

constexpr std::string_view kFooter = "  Esc-quit      F5-biblio   ";

}  // namespace

std::span<const MedicalQuote> MedicalQuotes() { return Built().kQuotes; }

WindowCorners QuoteWindow(int h) {
  // Rows 2 to 24 are the windows'; a window is h + 6 rows high.
  const int top = std::min(6, 24 - (h + 5));
  return {16, top, 63, top + h + 5};
}

void ShowQuote() {
  const std::span<const MedicalQuote> quotes = MedicalQuotes();
  ShowMedicalQuote(quotes[static_cast<std::size_t>(platform::Random(static_cast<int>(quotes.size())))]);
}

void ShowMedicalQuote(const MedicalQuote& quote) {
  ContextString context = key::kMedicalQuotes;
  const WindowCorners w = QuoteWindow(quote.Height());
  OpenWindow(w.left, w.top, w.right, w.bottom, NormalColour, Framed, "Medical quotes", kFooter);
  int row = 3;
  for (const std::string& line : quote.text) WriteAt(3, row++, line);
  ++row;
  for (const std::string& line : quote.attribution) WriteAt(3, row++, line);
  AwaitKey(context);
  CloseWindow();
}

}  // namespace clinavex
