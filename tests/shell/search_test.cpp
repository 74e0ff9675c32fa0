// The search: the word match over a small set of places, the places
// prepared with the program against those drawn now, `clinavex search`
// over the program's own texts and the user's topics, and the "/" box at
// the menu bar with its list, Enter opening a topic page at the page that
// matched.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/window_stack.h"
#include "shell/feature_seams.h"
#include "shell/main_loop.h"
#include "shell/prepared_search_places.h"
#include "shell/search_corpus.h"
#include "shell/search_places.h"
#include "support/command_run.h"
#include "support/screen_harness.h"
#include "support/user_topic_scratch.h"

namespace clinavex {
namespace {

using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

using testing::Lines;

TEST(SearchPlaces, EveryWordAtAWordStartOnAnyRow) {
  const SearchPlaces places = {
      {"Liver, page 1", {"\xBA Abnormal LFTs:  \xBA", "  hepatitis A, B and C"}, nullptr},
      {"Pill, page 2", {"estrogenic activity", "bleeding between periods"}, nullptr},
      {"Bleed, page 1", {"Upper GI bleed", "GI-tract bleeding: endoscopy"}, nullptr},
  };
  struct Case {
    std::string words;
    std::vector<std::string> found;  // "where | row"
  };
  const Case cases[] = {
      {"lft", {"Liver, page 1 | Abnormal LFTs:"}},
      {"HEPATITIS lft", {"Liver, page 1 | Abnormal LFTs:"}},  // words on two rows
      {"gi bleed", {"Bleed, page 1 | Upper GI bleed"}},      // not "estroGenIc"
      {"bleed endoscopy", {"Bleed, page 1 | GI-tract bleeding: endoscopy"}},  // the row with both
      {"bleeding", {"Pill, page 2 | bleeding between periods", "Bleed, page 1 | GI-tract bleeding: endoscopy"}},
      {"genic", {}},
      {"   ", {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const SearchHit& hit : FindInPlaces(places, c.words)) found.push_back(hit.place->where + " | " + hit.row);
    EXPECT_EQ(found, c.found) << c.words;
  }
}

TEST(SearchCommand, ListsWhereEachMatchIsWithItsRow) {
  struct Case {
    std::vector<std::string> words;
    int code;
    std::vector<std::string> line_starts;  // of the output, in order; or the error
  };
  const Case cases[] = {
      {{"search", "osmolality"}, 0, {"Hyponatremia, page 2: ", "F4: Hyponatremia page 2: "}},
      {{"search", "GI", "BLEED"}, 0, {"GI bleed (upper), page 1: ", "GI bleed (upper), page 2: "}},
      {{"search", "hepatitis", "B"}, 0, {"Abnormal LFT, page 4: ", "Bite wounds, page 4: ", "F4: Abnormal LFT page 3: ", "Bibliography: Abnormal LFT: "}},
      {{"search", "zzzz"}, 1, {"clinavex: nothing holds \"zzzz\""}},
      {{"search", " "}, 2, {"clinavex: search: give the words to look for"}},
  };
  for (const Case& c : cases) {
    const testing::CommandRun run = testing::RunClinavexCommand(c.words);
    EXPECT_EQ(run.code, c.code) << c.words[1] << run.err;
    const std::vector<std::string> lines = Lines(c.code == 0 ? run.out : run.err);
    ASSERT_GE(lines.size(), c.line_starts.size()) << c.words[1] << "\n" << run.out;
    for (std::size_t i = 0; i < c.line_starts.size(); ++i) {
      EXPECT_EQ(lines[i].rfind(c.line_starts[i], 0), 0u) << c.words[1] << ": " << lines[i];
    }
    if (c.code != 0) {
      EXPECT_EQ(lines.size(), 1u) << run.err;
      EXPECT_EQ(run.out, "");
    }
  }
}

// The places compiled into the program hold what the sources draw now,
// byte for byte and in the same order.
TEST(PreparedSearchPlaces, AreWhatTheFixedSourcesDraw) {
  const testing::ScratchTopics no_topics;
  InstallPreparedSearchPlaces(ProgramSearchPlaces());
  const SearchCorpus corpus;
  const std::vector<CorpusPlace>& prepared = corpus.places();
  EXPECT_EQ(prepared.size(), ProgramSearchPlaces().places.size());
  const std::vector<SearchSource>& sources = SearchSources();
  std::size_t at = 0;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (!sources[s].fixed) continue;
    const SearchPlaces drawn = CollectSourcePlaces(sources[s], PlaceText::kDrawn);
    for (std::size_t i = 0; i < drawn.size(); ++i, ++at) {
      ASSERT_LT(at, prepared.size()) << drawn[i].where;
      const CorpusPlace& place = prepared[at];
      const PreparedText text = PrepareText(drawn[i]);
      EXPECT_EQ(place.where, drawn[i].where);
      EXPECT_EQ(place.rows, text.rows) << drawn[i].where;
      EXPECT_EQ(place.upper, text.upper) << drawn[i].where;
      EXPECT_EQ(place.source, s) << drawn[i].where;
      EXPECT_EQ(place.ordinal, i) << drawn[i].where;
    }
  }
  EXPECT_EQ(at, prepared.size());
}

// The user's own topics are searched, a place a page (empty pages hold
// nothing), after the built-in pages.
TEST(SearchCorpus, HoldsTheUsersTopicsAsTheyWereWhenMade) {
  testing::ScratchTopics scratch;
  scratch.Write("Wound care", "Wound care at home\nKeep the dressing dry.\n\f\nCall if the dressing soaks.\n");
  scratch.Write("Empty first", "\f\nSerum osmolality, the second page.\n");
  const SearchCorpus corpus;
  const auto found = [&](std::string_view words) {
    std::vector<std::string> out;
    for (const SearchCorpus::Hit& hit : corpus.Find(words)) {
      out.push_back(std::string(corpus.places()[hit.place].where) + " | " + hit.row);
    }
    return out;
  };
  EXPECT_EQ(found("dressing"), (std::vector<std::string>{"Wound care, page 1 | Keep the dressing dry.",
                                                        "Wound care, page 2 | Call if the dressing soaks."}));
  EXPECT_EQ(found("dressing soaks"),
            (std::vector<std::string>{"Wound care, page 2 | Call if the dressing soaks."}));
  const std::vector<std::string> osmolality = found("osmolality");
  ASSERT_GE(osmolality.size(), 3u);
  EXPECT_EQ(osmolality[0].rfind("Hyponatremia, page 2 | ", 0), 0u) << osmolality[0];
  EXPECT_EQ(osmolality[1], "Empty first, page 2 | Serum osmolality, the second page.");
  EXPECT_EQ(osmolality[2].rfind("F4: ", 0), 0u) << osmolality[2];
}

// The corpus makes a user's file into places only when its bytes may hold
// the words; what it finds is what every file made into places finds, in
// the same order, for files whose text differs from their bytes (tabs,
// frame glyphs, line ends, control characters, what the PC characters
// lack, lines and pages beyond a topic's limits, bytes that are not UTF-8).
TEST(SearchCorpus, FindsInTheUsersFilesWhatTheirPlacesHold) {
  testing::ScratchTopics scratch;
  scratch.Write("Tabs", "Gout\tflare: colchicine\r\nrenal\x01" "dose\r\n");
  scratch.Write("Frames", "\xE2\x95\x91" "Boxed\xE2\x95\x91gout\xE2\x94\x80plan\n\f\ncaf\xC3\xA9 \xE2\x82\xAC price\n");
  scratch.Write("Limits", std::string(78, 'x') + "tailword\n" + std::string(22, '\n') + "row23word\n");
  scratch.Write("Broken", "gout before\n\xFF\xFEgout after\n");
  scratch.Write("zeta gout", "\f\n\f\n\f\n\f\nfifth page gout\nfourth\n");
  scratch.Write("Dashes", "follow\xE2\x80\x94up \xE2\x80\x9Cgout\xE2\x80\x9D care\xE2\x80\xA6\n");
  const SearchCorpus corpus;
  const std::vector<SearchSource>& sources = SearchSources();
  std::size_t own = 0;
  while (own < sources.size() && !sources[own].user_topic_files) ++own;
  ASSERT_LT(own, sources.size());
  const SearchPlaces made = CollectSourcePlaces(sources[own], PlaceText::kDrawn);
  for (const char* words : {"gout", "GOUT plan", "flare:", "renal", "dose", "renal?dose", "boxed", "caf",
                            "caf\x82" "", "?", "price", "tailword", "xxxx", "row23word", "before", "after",
                            "fifth", "fourth", "colchicine gout", "zz", "follow-up", "\"gout\"", "care..."}) {
    std::vector<std::string> expected;
    for (const SearchHit& hit : FindInPlaces(made, words)) expected.push_back(hit.place->where + " | " + hit.row);
    std::vector<std::string> found;
    for (const SearchCorpus::Hit& hit : corpus.Find(words)) {
      const CorpusPlace& place = corpus.places()[hit.place];
      if (place.source == own) found.push_back(std::string(place.where) + " | " + hit.row);
    }
    EXPECT_EQ(found, expected) << words;
  }
}

// The bash completion offers the user's own topics among the topics' names.
TEST(SearchCorpus, TheUsersTopicsAreNamedForTheCompletion) {
  testing::ScratchTopics scratch;
  scratch.Write("Clinic habits", "Quinquennial review\n");
  const testing::CommandRun names = testing::RunClinavexCommand({"names", "topics"});
  EXPECT_EQ(names.code, 0) << names.err;
  EXPECT_NE(names.out.find("\nClinic habits\n"), std::string::npos) << names.out;
}

class SearchBox : public testing::ScreenTest {};

// A prepared place, which holds no way to open it, opens through its
// source: every one shows its screen and leaves the screen as it was.
TEST_F(SearchBox, EveryPreparedPlaceOpensAndReturnsTheScreenAsItWas) {
  InstallFeatureSeams();
  const testing::ScratchTopics no_topics;
  InstallPreparedSearchPlaces(ProgramSearchPlaces());
  const SearchCorpus corpus;
  ASSERT_EQ(corpus.places().size(), ProgramSearchPlaces().places.size());
  const std::string before = testing::Snapshot();
  for (std::size_t i = 0; i < corpus.places().size(); ++i) {
    const std::string where(corpus.places()[i].where);
    terminal().ClearScript();
    Press({keys::Esc, keys::Esc, keys::Esc});
    EXPECT_FALSE(Run([&] { corpus.Open(i); }).script_exhausted) << where << "\n" << ScreenDump();
    EXPECT_EQ(WindowDepth(), 0) << where;
    EXPECT_EQ(testing::Snapshot(), before) << where;
  }
}

// Every place of every source opens in the program and, after Esc, leaves
// the screen and the window stack as they were.
TEST_F(SearchBox, EveryPlaceOpensAndReturnsTheScreenAsItWas) {
  InstallFeatureSeams();
  const SearchPlaces places = CollectSearchPlaces();
  ASSERT_GT(places.size(), 100u);
  const std::string before = testing::Snapshot();
  for (const SearchPlace& place : places) {
    ASSERT_FALSE(place.rows.empty()) << place.where;
    terminal().ClearScript();
    Press({keys::Esc, keys::Esc, keys::Esc});
    EXPECT_FALSE(Run(place.open).script_exhausted) << place.where << "\n" << ScreenDump();
    EXPECT_EQ(WindowDepth(), 0) << place.where;
    EXPECT_EQ(testing::Snapshot(), before) << place.where;
  }
}

// A place of the user's found by a search opens the topic at its page,
// and Esc leaves the screen as it was.
TEST_F(SearchBox, AUsersPlaceOpensAtItsPage) {
  InstallFeatureSeams();
  testing::ScratchTopics scratch;
  scratch.Write("Wound care", "Wound care at home\n\f\nCall if the dressing soaks.\n");
  const SearchCorpus corpus;
  const std::vector<SearchCorpus::Hit> hits = corpus.Find("dressing soaks");
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(corpus.places()[hits[0].place].where, "Wound care, page 2");
  const std::string before = testing::Snapshot();
  terminal().ClearScript();
  Press({keys::Esc, keys::Esc, keys::Esc});
  EXPECT_FALSE(Run([&] { corpus.Open(hits[0].place); }).script_exhausted) << ScreenDump();
  EXPECT_EQ(testing::Snapshot(), before) << ScreenDump();
  terminal().ClearScript();
  EXPECT_TRUE(Run([&] { corpus.Open(hits[0].place); }).script_exhausted);
  EXPECT_NE(RowText(2).find("Wound care   Page #2"), std::string::npos) << ScreenDump();
}

TEST_F(SearchBox, SlashAtTheMenuBarFindsAPageAndEnterOpensIt) {
  Press({keys::Enter, keys::Enter});  // past the title and the disclaimer
  Run([] { RunClinavex(); });
  const std::string menus = testing::Snapshot();

  terminal().ClearScript();
  Press({keys::Enter, keys::Enter, keys::Char('/')});
  Type("Osmolality");
  EXPECT_TRUE(Run([] { RunClinavex(); }).script_exhausted);
  EXPECT_NE(RowText(6).find("Search"), std::string::npos) << ScreenDump();
  EXPECT_NE(RowText(7).find("Words: Osmolality"), std::string::npos) << ScreenDump();

  terminal().ClearScript();
  Press({keys::Enter, keys::Enter, keys::Char('/')});
  Type("Osmolality\r");
  EXPECT_TRUE(Run([] { RunClinavex(); }).script_exhausted);
  EXPECT_NE(RowText(3).find("4 places hold \"Osmolality\""), std::string::npos) << ScreenDump();
  EXPECT_EQ(RowText(4, 5, 22), "Hyponatremia, page 2: ") << ScreenDump();
  EXPECT_EQ(testing::AttrAt(5, 4), testing::ColourAttr(HighlightColour)) << "the first is chosen";
  EXPECT_EQ(RowText(5, 5, 25), "F4: Hyponatremia page 2: ");

  // Enter opens the topic at that page; Esc there, Esc in the list and Esc
  // in the box come back to the menus as they were.
  terminal().ClearScript();
  Press({keys::Enter, keys::Enter, keys::Char('/')});
  Type("osmolality\r\r");
  EXPECT_TRUE(Run([] { RunClinavex(); }).script_exhausted);
  EXPECT_NE(RowText(2).find("Hyponatremia   Page #2"), std::string::npos) << ScreenDump();
  terminal().ClearScript();
  Press({keys::Enter, keys::Enter, keys::Char('/')});
  Type("osmolality\r\r");
  Press({keys::Esc, keys::Esc, keys::Esc});
  EXPECT_TRUE(Run([] { RunClinavex(); }).script_exhausted);
  EXPECT_EQ(testing::Snapshot(), menus) << ScreenDump();

  // Words nothing holds: a beep and a box saying so, then the box again.
  terminal().ClearScript();
  Press({keys::Enter, keys::Enter, keys::Char('/')});
  Type("zzzz\r");
  EXPECT_TRUE(Run([] { RunClinavex(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("Nothing holds \"zzzz\""), std::string::npos) << ScreenDump();
}

}  // namespace
}  // namespace clinavex
