// The sixel, PNG and kitty encoders.
#include "platform/graphics/image_encoders.h"

#include <fcntl.h>
#include <png.h>
#include <sixel.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/graphics/palette.h"

namespace clinavex::platform {
namespace {

int AppendSixel(char* data, int size, void* priv) {
  static_cast<std::string*>(priv)->append(data, static_cast<std::size_t>(size));
  return 0;
}

struct SixelOutputDeleter {
  void operator()(sixel_output_t* p) const { sixel_output_unref(p); }
};
struct SixelDitherDeleter {
  void operator()(sixel_dither_t* p) const { sixel_dither_unref(p); }
};

// The kitty protocol's limit on one chunk of payload; a multiple of 4, so
// that every chunk but the last is whole base64 groups.
constexpr std::size_t kKittyChunk = 4096;

}  // namespace

std::string EncodeSixel(const IndexedImage& image, const Palette& colours) {
  std::string out;
  sixel_output_t* raw_output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&raw_output, AppendSixel, &out, nullptr))) return {};
  std::unique_ptr<sixel_output_t, SixelOutputDeleter> output(raw_output);
  // The hatched regions make long runs of short bands: the size policy
  // keeps the stream small for slow links at little cost in time.
  sixel_output_set_encode_policy(output.get(), SIXEL_ENCODEPOLICY_SIZE);
  sixel_dither_t* raw_dither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&raw_dither, kColourCount, nullptr))) return {};
  std::unique_ptr<sixel_dither_t, SixelDitherDeleter> dither(raw_dither);

  unsigned char palette[kColourCount * 3];
  for (int i = 0; i < kColourCount; ++i) {
    palette[i * 3] = colours[static_cast<std::size_t>(i)].r;
    palette[i * 3 + 1] = colours[static_cast<std::size_t>(i)].g;
    palette[i * 3 + 2] = colours[static_cast<std::size_t>(i)].b;
  }
  sixel_dither_set_palette(dither.get(), palette);
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);
  std::vector<unsigned char> pixels(image.pixels.begin(), image.pixels.end());
  if (SIXEL_FAILED(sixel_encode(pixels.data(), image.width, image.height, 0, dither.get(), output.get()))) {
    return {};
  }
  return out;
}

namespace {

void AppendPng(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}
void FlushNothing(png_structp) {}

// The compression of a 16-colour chart: its rows are long runs of one
// colour, packed two pixels a byte, so no row filter helps (the filters are
// for photographs) and deflate's fastest level finds the runs. Measured on
// the acid-base chart with callgrind: its encoding from 15.7 to 4.5 million
// instructions, the file from 7.4 to 10.4 KB (run-length deflate: 19.2 KB
// and slower; level 6 unfiltered: 7.4 KB and 10 million more).
constexpr int kPngCompressionLevel = 1;

// libpng reports errors by longjmp: this function holds nothing that needs
// a destructor, and `row` (room for one packed row) belongs to the caller.
bool WritePalettePng(png_structp png, png_infop info, const IndexedImage& image,
                     const Palette& colours, png_bytep row, std::string* out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, out, AppendPng, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
               4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_color palette[kColourCount];
  for (int i = 0; i < kColourCount; ++i) {
    palette[i].red = colours[static_cast<std::size_t>(i)].r;
    palette[i].green = colours[static_cast<std::size_t>(i)].g;
    palette[i].blue = colours[static_cast<std::size_t>(i)].b;
  }
  png_set_PLTE(png, info, palette, kColourCount);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_compression_level(png, kPngCompressionLevel);
  png_write_info(png, info);
  const std::uint8_t* pixels = image.pixels.data();
  const int pairs = image.width / 2;
  for (int y = 0; y < image.height; ++y, pixels += image.width) {
    for (int i = 0; i < pairs; ++i) {
      row[i] = static_cast<png_byte>((pixels[2 * i] & 0x0F) << 4 | (pixels[2 * i + 1] & 0x0F));
    }
    if (image.width % 2 != 0) row[pairs] = static_cast<png_byte>((pixels[image.width - 1] & 0x0F) << 4);
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const IndexedImage& image, const Palette& colours) {
  if (image.width <= 0 || image.height <= 0) return {};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  std::vector<png_byte> row(static_cast<std::size_t>(image.width + 1) / 2);
  std::string bytes;
  const bool written = info != nullptr && WritePalettePng(png, info, image, colours, row.data(), &bytes);
  png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
  return written ? bytes : std::string();
}

namespace {

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
  return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Inflates the image data (a zlib stream split over `pieces`) into `out`,
// which it must fill exactly. The stream's two-byte header is stepped over
// and its Adler-32 trailer not checked (see DecodePalettePng).
bool InflateImageData(const std::vector<std::string_view>& pieces, std::vector<std::uint8_t>& out) {
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) return false;
  z.next_out = out.data();
  z.avail_out = static_cast<uInt>(out.size());
  int result = Z_OK;
  std::size_t header = 2;
  for (std::string_view piece : pieces) {
    const std::size_t skip = std::min(header, piece.size());
    header -= skip;
    piece.remove_prefix(skip);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
    z.avail_in = static_cast<uInt>(piece.size());
    while (z.avail_in > 0 && result == Z_OK) result = inflate(&z, Z_NO_FLUSH);
    if (result != Z_OK) break;
  }
  inflateEnd(&z);
  return result == Z_STREAM_END && z.avail_out == 0;
}

}  // namespace

std::optional<IndexedImage> DecodePalettePng(std::string_view png) {
  static constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);
  if (!png.starts_with(kSignature)) return std::nullopt;
  IndexedImage image;
  std::vector<std::string_view> data;
  bool ended = false;
  for (std::size_t at = kSignature.size(); !ended;) {
    if (png.size() - at < 12) return std::nullopt;
    const std::uint32_t length = BigEndian32(png, at);
    if (length > png.size() - at - 12) return std::nullopt;
    const std::string_view type = png.substr(at + 4, 4);
    const std::string_view body = png.substr(at + 8, length);
    if (type == "IHDR") {
      // 4-bit palette colour, deflate, no filter method beyond the base
      // one's "none" rows (checked below), not interlaced.
      if (length != 13 || body.substr(8, 5) != std::string_view("\x04\x03\x00\x00\x00", 5)) return std::nullopt;
      image.width = static_cast<int>(BigEndian32(body, 0));
      image.height = static_cast<int>(BigEndian32(body, 4));
    } else if (type == "IDAT") {
      data.push_back(body);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  if (image.width <= 0 || image.height <= 0 || image.width > 4096 || image.height > 4096) return std::nullopt;
  const auto width = static_cast<std::size_t>(image.width);
  const std::size_t row_bytes = 1 + (width + 1) / 2;  // its filter byte, then two pixels a byte
  std::vector<std::uint8_t> rows(row_bytes * static_cast<std::size_t>(image.height));
  if (!InflateImageData(data, rows)) return std::nullopt;
  image.pixels.resize(width * static_cast<std::size_t>(image.height));
  std::uint8_t* pixel = image.pixels.data();
  for (const std::uint8_t* row = rows.data(); row < rows.data() + rows.size(); row += row_bytes) {
    if (row[0] != 0) return std::nullopt;  // a filtered row: not this encoder's
    for (std::size_t i = 0; i < width / 2; ++i) {
      *pixel++ = static_cast<std::uint8_t>(row[1 + i] >> 4);
      *pixel++ = static_cast<std::uint8_t>(row[1 + i] & 0x0F);
    }
    if (width % 2 != 0) *pixel++ = static_cast<std::uint8_t>(row[row_bytes - 1] >> 4);
  }
  return image;
}

namespace {

// Writes all of `bytes` to `fd`; false with errno set when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The target's kind when it is there and not a regular file, for the error.
std::string NotARegularFile(mode_t mode) {
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a regular file";
  if (S_ISFIFO(mode)) return "is a FIFO, not a regular file";
  return "is not a regular file";
}


// The file a user's path names once its symbolic links are followed, the
// last one dangling or not, so that the file is written through a link and
// the link itself is never replaced. Where a link lies in a shared
// directory (world-writable and sticky, such as /tmp) and belongs to
// neither this user nor the directory's owner, it is not followed: that is
// the kernel's protected-symlinks rule, which a rename would otherwise
// bypass, and it keeps another user's link from aiming root's write at a
// file of their choosing. The reason in words when it is refused.
std::optional<std::string> FollowLinks(std::filesystem::path& target) {
  constexpr int kMostLinks = 40;  // the kernel's own limit
  for (int hop = 0; hop < kMostLinks; ++hop) {
    struct stat link {};
    if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return std::nullopt;
    const std::filesystem::path directory =
        target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
    struct stat shared {};
    if (::stat(directory.c_str(), &shared) == 0 && (shared.st_mode & S_ISVTX) != 0 &&
        (shared.st_mode & S_IWOTH) != 0 && link.st_uid != ::geteuid() &&
        link.st_uid != shared.st_uid) {
      return std::string("is a symbolic link of another user in a shared directory");
    }
    std::error_code ec;
    const std::filesystem::path next = std::filesystem::read_symlink(target, ec);
    if (ec) return ec.message();
    target = next.is_absolute() ? next : directory / next;
  }
  return std::string(std::strerror(ELOOP));
}

// The temporary file being written, removed by a signal that ends the
// program meanwhile (the handlers are installed only while it exists).
char g_temporary[4096];
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

void RemoveTemporaryAndEnd(int signal_number) {
  if (g_temporary[0] != '\0') ::unlink(g_temporary);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);
}

// For the span of one temporary file: the ending signals remove it first.
class TemporaryGuard {
 public:
  TemporaryGuard() {
    g_temporary[0] = '\0';
    struct sigaction action {};
    action.sa_handler = RemoveTemporaryAndEnd;
    sigemptyset(&action.sa_mask);
    for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
    // Only where the signal would end the program on the spot: a program
    // with handlers of its own (the interactive one) ends after the file
    // is done, and its handlers stay.
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      ::sigaction(kEndingSignals[i], nullptr, &saved_[i]);
      installed_[i] = saved_[i].sa_handler == SIG_DFL;
      if (installed_[i]) ::sigaction(kEndingSignals[i], &action, nullptr);
    }
  }
  ~TemporaryGuard() { Release(); }
  TemporaryGuard(const TemporaryGuard&) = delete;
  TemporaryGuard& operator=(const TemporaryGuard&) = delete;

  // Renames the temporary file over `target` with the ending signals held
  // back, so that a signal comes either before (and removes the temporary
  // file) or after (and finds the target written).
  int RenameOver(const std::string& target) {
    sigset_t ending, before;
    sigemptyset(&ending);
    for (int s : kEndingSignals) sigaddset(&ending, s);
    ::sigprocmask(SIG_BLOCK, &ending, &before);
    const int failure = ::rename(g_temporary, target.c_str()) == 0 ? 0 : errno;
    if (failure == 0) g_temporary[0] = '\0';
    Release();
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
    return failure;
  }

  // Removes the temporary file (after a failure) and puts the handlers back.
  void Release() {
    if (released_) return;
    released_ = true;
    if (g_temporary[0] != '\0') ::unlink(g_temporary);
    g_temporary[0] = '\0';
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      if (installed_[i]) ::sigaction(kEndingSignals[i], &saved_[i], nullptr);
    }
  }

 private:
  struct sigaction saved_[std::size(kEndingSignals)] {};
  bool installed_[std::size(kEndingSignals)] {};
  bool released_ = false;
};

// A new name is in the directory, not in the file: until the directory
// reaches the disk, a power cut may bring the old name back.
void SyncDirectory(const std::filesystem::path& directory) {
  if (const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
}

// Gives the unnamed file `fd` a name in its directory: `target` where no
// file has it (a link never replaces one), else a hidden name beside it
// made from `pattern` (its last six letters drawn at random), renamed over
// the target. The ending signals wait meanwhile, so that the hidden name
// is never left behind by one. 0, or the errno of the failure; nullopt
// where no name can be given to an unnamed file here (no /proc, and not
// root).
std::optional<int> LinkInPlace(int fd, const std::string& target, bool target_exists,
                               const std::string& pattern, TemporaryGuard& guard) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const auto link_as = [&](const std::string& name) {
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return 0;
    if (errno != ENOENT || ::access("/proc/self/fd", F_OK) == 0) return errno;
    // Without /proc: the file itself, as root may link it.
    return ::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0 ? 0 : errno;
  };
  const auto unlinkable = [](int failure) {
    return failure == EPERM || failure == ENOENT ? std::optional<int>() : std::optional<int>(failure);
  };
  sigset_t ending, before;
  sigemptyset(&ending);
  for (int s : kEndingSignals) sigaddset(&ending, s);
  ::sigprocmask(SIG_BLOCK, &ending, &before);
  std::optional<int> failure = EEXIST;
  if (!target_exists) {
    const int linked = link_as(target);
    failure = linked == EEXIST ? EEXIST : unlinkable(linked);  // EEXIST: made meanwhile, replaced
  }
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::string hidden = pattern;
  for (int attempt = 0; attempt < 100 && failure == EEXIST; ++attempt) {
    unsigned char random[6];
    if (::getrandom(random, sizeof random, 0) != static_cast<ssize_t>(sizeof random)) {
      failure = errno;
      break;
    }
    for (std::size_t i = 0; i < sizeof random; ++i) {
      hidden[hidden.size() - sizeof random + i] = kLetters[random[i] % (sizeof kLetters - 1)];
    }
    failure = link_as(hidden);
    if (failure == 0) {
      std::memcpy(g_temporary, hidden.c_str(), hidden.size() + 1);
      failure = guard.RenameOver(target);
    } else if (failure != EEXIST) {
      failure = unlinkable(*failure);
    }
  }
  ::sigprocmask(SIG_SETMASK, &before, nullptr);
  return failure;
}

// The bytes written into a file with no name in `directory` (O_TMPFILE),
// flushed, and only then given its name: a program killed meanwhile, even
// by SIGKILL, leaves no part of it behind. 0, or the errno of the failure;
// nullopt where the file system makes no unnamed files (the caller then
// writes a named temporary).
std::optional<int> SaveThroughUnnamedFile(const std::filesystem::path& directory, const std::string& target,
                                          bool target_exists, const std::string& pattern,
                                          std::string_view bytes, mode_t mode, TemporaryGuard& guard) {
  const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;  // the named temporary says why, where it fails too
  std::optional<int> failure = 0;
  if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) failure = errno;
  if (failure == 0) failure = LinkInPlace(fd, target, target_exists, pattern, guard);
  ::close(fd);  // flushed already: nothing of it is lost now
  return failure;
}

}  // namespace

// The file is written whole in the target's directory, as a file with no
// name where the file system makes one (so that not even SIGKILL can leave
// a part of it behind) or else under a temporary name, and only then put
// in the target's place: a failed write (a full disk) or a kill leaves the
// target as it was and removes only what was created here. A target that is not a regular file (a device node, a
// directory) or that may not be written is refused and left alone.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error,
                 bool owner_only) {
  std::filesystem::path target(path);
  struct stat status {};
  // Through a symbolic link the file it names is replaced, not the link.
  if (const auto refused = FollowLinks(target)) {
    error = *refused;
    return false;
  }
  mode_t mode = 0666;
  const bool target_exists = ::stat(target.c_str(), &status) == 0;
  if (target_exists) {
    if (!S_ISREG(status.st_mode)) {
      error = NotARegularFile(status.st_mode);
      return false;
    }
    if (::access(target.c_str(), W_OK) != 0) {
      error = std::strerror(errno);
      return false;
    }
    mode = status.st_mode & 07777;
  } else if (errno != ENOENT) {
    error = std::strerror(errno);
    return false;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode &= ~mask;
  }
  if (owner_only) mode = 0600;
  const std::filesystem::path directory =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // The temporary name is the target's with a dot before and six letters
  // after, cut short where that would pass the longest name a directory
  // holds (255 bytes), so that a file of a name that long is still saved.
  constexpr std::size_t kLongestName = 255;
  constexpr std::string_view kSuffix = ".XXXXXX";
  std::string hidden_name(1, '.');  // appended: "." + ... draws a false GCC 12 -Wrestrict
  hidden_name += target.filename().string();
  if (hidden_name.size() > kLongestName - kSuffix.size()) hidden_name.resize(kLongestName - kSuffix.size());
  hidden_name += kSuffix;
  const std::string pattern = (directory / hidden_name).string();
  if (pattern.size() >= sizeof g_temporary) {
    error = std::strerror(ENAMETOOLONG);
    return false;
  }
  TemporaryGuard guard;
  std::optional<int> unnamed =
      SaveThroughUnnamedFile(directory, target.string(), target_exists, pattern, bytes, mode, guard);
  if (unnamed && *unnamed != 0) {
    guard.Release();
    error = std::strerror(*unnamed);
    return false;
  }
  if (unnamed) {
    guard.Release();
    SyncDirectory(directory);
    return true;
  }
  std::memcpy(g_temporary, pattern.c_str(), pattern.size() + 1);
  const int fd = ::mkstemp(g_temporary);
  if (fd < 0) {
    error = std::strerror(errno);
    g_temporary[0] = '\0';
    return false;
  }
  int failure = 0;
  if (!WriteAll(fd, bytes) || ::fchmod(fd, mode) != 0 || ::fsync(fd) != 0) failure = errno;
  if (::close(fd) != 0 && failure == 0) failure = errno;
  if (failure == 0) failure = guard.RenameOver(target.string());
  if (failure != 0) {
    guard.Release();  // removes only the temporary file, which this call made
    error = std::strerror(failure);
    return false;
  }
  SyncDirectory(directory);
  return true;
}

bool WritePngFile(const std::string& path, const IndexedImage& image, std::string& error) {
  const std::string bytes = EncodePng(image);
  if (bytes.empty()) {
    error = "the PNG encoder failed";
    return false;
  }
  return ReplaceFile(path, bytes, error);
}

std::string Base64(std::string_view bytes) {
  static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0u);
    out += kDigits[v >> 18];
    out += kDigits[(v >> 12) & 63];
    out += two ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string KittyShowSequence(std::string_view png, unsigned id, int columns, int rows) {
  const std::string data = Base64(png);
  std::string out;
  std::size_t at = 0;
  do {
    const std::size_t n = std::min(kKittyChunk, data.size() - at);
    const bool more = at + n < data.size();
    out += "\x1b_G";
    if (at == 0) {
      // a=T transmit and show, f=100 PNG, q=2 no replies, C=1 cursor stays.
      out += "a=T,f=100,i=" + std::to_string(id) + ",C=1,c=" + std::to_string(columns) +
             ",r=" + std::to_string(rows) + ",";
    }
    out += more ? "q=2,m=1;" : "q=2,m=0;";
    out.append(data, at, n);
    out += "\x1b\\";
    at += n;
  } while (at < data.size());
  return out;
}

std::string KittyDeleteSequence(unsigned id) {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(id) + ",q=2\x1b\\";
}

}  // namespace clinavex::platform
