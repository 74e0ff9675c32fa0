#include "e2e/visit_scratch.h"

#include <stdlib.h>
#include <zlib.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <system_error>

namespace clinavex::e2e {

VisitScratch::VisitScratch() {
  char name[] = "/tmp/clinavex-visit-XXXXXX";
  if (::mkdtemp(name) == nullptr) return;
  // The canonical path: the program's working directory as getcwd gives it.
  dir_ = std::filesystem::canonical(name);
  for (const char* sub : {"config", "data", "state", "cache", "tmp", "home", "work"}) {
    std::filesystem::create_directories(dir_ / sub);
  }
}

VisitScratch::~VisitScratch() {
  std::error_code ignored;
  if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

PtySession::Options VisitScratch::Options() const {
  PtySession::Options options;
  options.keep_output = true;
  options.env = {{"XDG_CONFIG_HOME", (dir_ / "config").string()},
                 {"XDG_DATA_HOME", (dir_ / "data").string()},
                 {"XDG_STATE_HOME", (dir_ / "state").string()},
                 {"XDG_CACHE_HOME", (dir_ / "cache").string()},
                 {"TMPDIR", (dir_ / "tmp").string()},
                 {"HOME", (dir_ / "home").string()}};
  options.cwd = work().string();
  return options;
}

namespace {

// The inflated bytes of a zlib stream, as far as it inflates.
std::string Inflated(std::string_view compressed) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return {};
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
  z.avail_in = static_cast<uInt>(compressed.size());
  std::string out;
  char buffer[16384];
  int status = Z_OK;
  while (status == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
  }
  inflateEnd(&z);
  return out;
}

}  // namespace

std::string SearchableText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  if (!text.starts_with("%PDF-")) return text;
  std::string inflated;
  for (std::size_t at = text.find("stream"); at != std::string::npos; at = text.find("stream", at + 1)) {
    std::size_t begin = at + 6;
    if (text.compare(begin, 2, "\r\n") == 0) begin += 2;
    else if (text.compare(begin, 1, "\n") == 0) begin += 1;
    else continue;  // "endstream"
    const std::size_t end = text.find("endstream", begin);
    if (end == std::string::npos) break;
    inflated += Inflated(std::string_view(text).substr(begin, end - begin));
    at = end + 1;
  }
  return text + inflated;
}

std::vector<std::string> VisitScratch::FilesHoldingHerValues(const std::filesystem::path& except) const {
  std::vector<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_)) {
    if (!entry.is_regular_file() || (!except.empty() && entry.path() == except)) continue;
    const std::string text = SearchableText(entry.path());
    for (const char* value : kHerValues) {
      if (text.find(value) != std::string::npos) found.push_back(entry.path().string() + ": " + value);
    }
  }
  return found;
}

bool SetHer(PtySession& session) {
  // Typed ahead where the program reads on in order, each step waited for
  // on the screen.
  const auto step = [&session](std::string_view keys, std::string_view text) {
    session.SendRaw(keys);
    return session.WaitForText(text, std::chrono::seconds(20));
  };
  return step("\x1bp", "E-edit  M-medications  C-clear") && step("E", "Age, years:") &&
         step("78\rF61.7\r\r1.37\r" + keys::Times(10, keys::Enter), "E-edit  M-medications  C-clear") &&
         step("M", "Add (Enter alone: done):") && step("amiodarone\r", "AMIODARONE") &&
         step("\r", "E-edit  M-medications  C-clear") && (session.SendEsc(), session.WaitForText("F 78y 62kg"));
}

}  // namespace clinavex::e2e
