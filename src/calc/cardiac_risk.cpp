// Band indices, the risk table files and the lookups of one calculation.
#include "calc/cardiac_risk.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <system_error>

namespace clinavex {
namespace {

// Index of the band whose centre is nearest to `value`: centres at `first`,
// `first` + `step` ... up to band `count`; values beyond the outer centres
// fall in the outer bands. Nearest is 1 + (2d + step) / (2 step) for the
// distance d from the first centre, exact in integers (no value lies halfway).
int NearestBand(std::int32_t value, std::int32_t first, std::int32_t step, int count) {
  const std::int32_t last = first + step * (count - 1);
  if (value <= first) return 1;
  if (value >= last) return count;
  return 1 + (2 * (value - first) + step) / (2 * step);
}

constexpr int kMenAgeBands = 7;
constexpr int kWomenAgeBands = 5;
constexpr int kCholesterolBands = 7;
constexpr int kSystolicBands = 7;

bool IsMale(const RiskProfile& profile) { return profile.sex == "M"; }

std::string Quoted(std::string_view token) {
  constexpr std::size_t kShown = 20;
  if (token.size() > kShown) return "\"" + std::string(token.substr(0, kShown)) + "...\"";
  return "\"" + std::string(token) + "\"";
}

// The problem with one number of a file, or nothing when `token` is a
// percentage. Every character of the token must belong to the number.
std::optional<std::string> ParseRisk(std::string_view token, std::size_t ordinal, double& value) {
  const char* end = token.data() + token.size();
  const auto [ptr, ec] = std::from_chars(token.data(), end, value);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    return "item " + std::to_string(ordinal) + " (" + Quoted(token) + ") is not a number";
  }
  if (value < 0 || value > 100) {
    return "item " + std::to_string(ordinal) + " (" + std::string(token) +
           ") is not a percentage from 0 to 100";
  }
  return std::nullopt;
}

}  // namespace

bool RiskProfileAnswered(const RiskProfile& p) {
  return !p.sex.empty() && !p.smokes.empty() && !p.diabetic.empty() && p.age != 0 &&
         p.cholesterol != 0 && p.systolic != 0;
}

RiskBands CardiacRiskBands(const RiskProfile& profile) {
  RiskBands bands;
  bands.smoking = profile.smokes == "Y" ? 2 : 1;
  bands.age = IsMale(profile) ? NearestBand(profile.age, 35, 5, kMenAgeBands)
                              : NearestBand(profile.age, 45, 5, kWomenAgeBands);
  bands.cholesterol = NearestBand(profile.cholesterol, 185, 25, kCholesterolBands);
  bands.systolic = NearestBand(profile.systolic, 105, 15, kSystolicBands);
  return bands;
}

std::string_view RiskTableFileName(const RiskProfile& profile) {
  const bool diabetic = profile.diabetic == "Y";
  if (IsMale(profile)) return diabetic ? "MaleDM.Dat" : "MaleNoDM.Dat";
  return diabetic ? "FemaDM.Dat" : "FemaNoDM.Dat";
}

RiskTable::RiskTable(int age_band_count)
    : age_bands(age_band_count),
      cells(static_cast<std::size_t>(2 * age_band_count * kCholesterolBands * kSystolicBands)) {}

double RiskTable::At(const RiskBands& b) const {
  const int index =
      (((b.smoking - 1) * age_bands + (b.age - 1)) * kCholesterolBands + (b.cholesterol - 1)) *
          kSystolicBands +
      (b.systolic - 1);
  return cells.at(static_cast<std::size_t>(index));
}

std::optional<RiskTableError> ReadRiskTable(const std::filesystem::path& path, RiskTable& table) {
  const std::string file = path.string();
  std::ifstream in(path);
  if (!in) return RiskTableError{file, "cannot be opened"};
  std::string token;
  for (std::size_t i = 0; i < table.CellCount(); ++i) {
    if (!(in >> token)) {
      if (in.bad()) return RiskTableError{file, "could not be read"};
      return RiskTableError{file, "holds only " + std::to_string(i) + " of the " +
                                      std::to_string(table.CellCount()) + " numbers"};
    }
    if (auto problem = ParseRisk(token, i + 1, table.cells[i])) {
      return RiskTableError{file, *problem};
    }
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> RiskTableDirectories() {
  std::vector<std::filesystem::path> directories{std::filesystem::path(".")};
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec && program.has_parent_path()) directories.push_back(program.parent_path());
  directories.emplace_back(CLINAVEX_DATA_DIR);
  return directories;
}

std::optional<std::filesystem::path> FindRiskTableFile(
    std::string_view name, const std::vector<std::filesystem::path>& directories) {
  for (const auto& directory : directories) {
    std::error_code ec;
    const std::filesystem::path candidate = directory / name;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<RiskTableError> LookupCardiacRisk(RiskProfile profile, double& risk) {
  const std::string_view name = RiskTableFileName(profile);
  const auto directories = RiskTableDirectories();
  const auto path = FindRiskTableFile(name, directories);
  if (!path) {
    std::string places = "the current directory";
    for (std::size_t i = 1; i < directories.size(); ++i) {
      places += (i + 1 == directories.size() ? " or " : ", ") + directories[i].string();
    }
    return RiskTableError{std::string(name), "not found in " + places};
  }
  RiskTable table(IsMale(profile) ? kMenAgeBands : kWomenAgeBands);
  if (auto error = ReadRiskTable(*path, table)) return error;
  risk = table.At(CardiacRiskBands(profile));
  return std::nullopt;
}

std::optional<RiskTableError> ComputeCardiacRisks(const RiskProfile& profile, CardiacRisks& risks) {
  CardiacRisks found;
  if (auto error = LookupCardiacRisk(profile, found.current)) return error;
  const bool smoker = profile.smokes == "Y";
  const bool high_cholesterol = profile.cholesterol > 200;
  RiskProfile changed = profile;
  double risk = 0;
  if (smoker) {
    changed.smokes = "N";
    if (auto error = LookupCardiacRisk(changed, risk)) return error;
    found.without_smoking = risk;
    changed.smokes = profile.smokes;
  }
  if (high_cholesterol) {
    changed.cholesterol = 185;
    if (auto error = LookupCardiacRisk(changed, risk)) return error;
    found.cholesterol_185 = risk;
    changed.cholesterol = profile.cholesterol;
  }
  if (smoker && high_cholesterol) {
    changed.cholesterol = 185;
    changed.smokes = "N";
    if (auto error = LookupCardiacRisk(changed, risk)) return error;
    found.both = risk;
  }
  risks = found;
  return std::nullopt;
}

}  // namespace clinavex
