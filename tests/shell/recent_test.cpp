// File > "Recent...": the file's text read back, lines it does not
// understand left out, ten entries at most, the newest first, names only.
#include "shell/recent_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace clinavex {
namespace {

TEST(Recent, TheFileReadsBackAndOddLinesAreLeftOut) {
  const std::vector<RecentEntry> entries = {{OpenedKind::kTopic, "Medicine...", "Hyponatremia"},
                                            {OpenedKind::kCalculator, "", "crcl"},
                                            {OpenedKind::kDrug, "", "Levofloxacin"}};
  EXPECT_EQ(ParseRecent(RecentText(entries)), entries);
  struct Case {
    std::string text;
    std::size_t kept;
  };
  const Case cases[] = {
      {"topic\tMedicine...\tAnemia\n", 1},
      {"topic\tMedicine...\tAnemia", 1},             // no last line end
      {"colour\t\tred\ntopic\t\t\n", 0},             // an unknown kind, an empty name
      {"drug Levofloxacin\n\n\n", 0},                // no tabs
      {std::string(12, 'x') + "\n" + [] {
         std::string many;
         for (int i = 0; i < 12; ++i) many += "drug\t\tD" + std::to_string(i) + "\n";
         return many;
       }(),
       kRecentEntries},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRecent(c.text).size(), c.kept) << c.text;
}

TEST(Recent, NewestFirstTenAtMostAndSavedUnderTheStateDirectory) {
  const std::filesystem::path path = RecentPath();
  ASSERT_FALSE(path.empty());
  for (int i = 0; i < 12; ++i) NoteRecent(OpenedKind::kDrug, "", "Drug " + std::to_string(i));
  NoteRecent(OpenedKind::kDrug, "", "Drug 5");
  const std::vector<RecentEntry>& entries = RecentEntries();
  ASSERT_EQ(entries.size(), kRecentEntries);
  EXPECT_EQ(entries.front().name, "Drug 5") << "opened again: to the front, once";
  EXPECT_EQ(entries[1].name, "Drug 11");
  std::ifstream in(path, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(ParseRecent(text), entries);
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace clinavex
