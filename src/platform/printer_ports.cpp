// The three printer ports and the choice among them. CUPS is asked for a
// fresh printer-state on every status question (the destination list is a
// snapshot); a sheet is sent as one text/plain job, which CUPS renders for
// the printer, form feeds and CR LF included. Nothing here waits without a
// bound: the CUPS server has time limits and is asked the cancel check
// four times a second while it is silent; devices and files are opened
// without blocking and a device that takes no more is waited on the same
// way.
//
// libcups is loaded when a CUPS port is first used, not linked: it brings
// some twenty shared libraries (Kerberos, GnuTLS, D-Bus, Avahi) that every
// start of the program would otherwise pay for, and most starts print
// nothing.
#include "platform/printer_ports.h"

#include <cups/cups.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include "platform/signals.h"

namespace clinavex::platform {
namespace {

constexpr unsigned kPollMilliseconds = 250;  // four status questions a second

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}
bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string ErrnoText(int error) { return std::strerror(error); }

constexpr std::string_view kPrintingCancelled = "printing was cancelled";

// --- CUPS

// The libcups functions the CUPS port calls, resolved from the library when
// it is first needed.
#define CLINAVEX_CUPS_FUNCTIONS(X)                                                            \
  X(cupsAddDest) X(cupsAddOption)                                                             \
  X(cupsCancelJob2) X(cupsCreateJob) X(cupsDoRequest) X(cupsEncryption) X(cupsFinishDocument) \
  X(cupsFreeDests) X(cupsGetNamedDest) X(cupsGetOption) X(cupsLastErrorString) X(cupsServer)  \
  X(cupsStartDocument) X(cupsWriteRequestData) X(httpAssembleURIf) X(httpClose)              \
  X(httpConnect2) X(httpSetTimeout) X(ippAddString) X(ippAddStrings) X(ippDelete)            \
  X(ippFindAttribute) X(ippGetCount) X(ippGetInteger) X(ippGetStatusCode) X(ippGetString)   \
  X(ippNewRequest) X(ippPort)

struct CupsLibrary {
#define CLINAVEX_CUPS_POINTER(name) decltype(&::name) name = nullptr;
  CLINAVEX_CUPS_FUNCTIONS(CLINAVEX_CUPS_POINTER)
#undef CLINAVEX_CUPS_POINTER
};

constexpr const char* kCupsLibraryName = "libcups.so.2";

// The loaded library, or nullptr when it (or one of its functions) is not
// there; tried once.
const CupsLibrary* Cups() {
  static const CupsLibrary* const library = []() -> const CupsLibrary* {
    void* handle = dlopen(kCupsLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    static CupsLibrary loaded;
    bool complete = true;
#define CLINAVEX_CUPS_RESOLVE(name)                                             \
  loaded.name = reinterpret_cast<decltype(&::name)>(dlsym(handle, #name));      \
  complete = complete && loaded.name != nullptr;
    CLINAVEX_CUPS_FUNCTIONS(CLINAVEX_CUPS_RESOLVE)
#undef CLINAVEX_CUPS_RESOLVE
    return complete ? &loaded : nullptr;
  }();
  return library;
}

struct DestDeleter {
  void operator()(cups_dest_t* dest) const { Cups()->cupsFreeDests(1, dest); }
};
using DestPointer = std::unique_ptr<cups_dest_t, DestDeleter>;

// Time limits of the CUPS server: to connect (tried half a second at a
// time), to answer a question (the
// destination, its state), and to take a whole job. A local server
// answers in milliseconds; one that stalls (stopped, overloaded) is given
// up on after these, and the wait between is cut into quarter seconds so
// that the cancel check is asked four times a second.
constexpr int kCupsConnectMilliseconds = 5000;
constexpr int kCupsConnectSliceMilliseconds = 500;
constexpr int kCupsAskSeconds = 5;
constexpr int kCupsJobSeconds = 30;
constexpr double kCupsWaitSeconds = 0.25;

using Clock = std::chrono::steady_clock;

// Every call goes through one connection of the port's own, opened with a
// time limit and watched by a timeout callback, rather than through
// libcups's default connection, which waits on a silent server for ever.
class CupsPort : public PrinterPort {
 public:
  explicit CupsPort(std::string name) : name_(std::move(name)) {}
  ~CupsPort() override { Disconnect(); }
  CupsPort(const CupsPort&) = delete;
  CupsPort& operator=(const CupsPort&) = delete;

  std::string Name() const override {
    if (!name_.empty()) return "CUPS printer \"" + name_ + "\"";
    if (!found_.empty()) return "CUPS printer \"" + found_ + "\"";
    return "the default CUPS printer";
  }

  std::string Unusable() const override {
    if (Cups() == nullptr) return std::string("the CUPS library ") + kCupsLibraryName + " is not installed";
    if (!Begin(kCupsAskSeconds)) return Unreachable();
    const DestPointer dest = Find();
    if (const auto stopped = End()) return *stopped;
    if (dest) return "";
    // No destination found may also mean no server answered (libcups
    // says "No default destination" either way): asked plainly.
    const bool answers = ServerAnswers();
    if (const auto stopped = End()) return *stopped;
    if (!answers) {
      Disconnect();
      return Unreachable();
    }
    return NotSetUpText(Name());
  }

  std::uint8_t Status() override {
    if (Cups() == nullptr || !Begin(kCupsAskSeconds)) return 0;
    const DestPointer dest = Find();
    std::uint8_t status = 0;
    if (dest) {
      ipp_t* request = Cups()->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
      Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                           PrinterUri(*dest).c_str());
      static const char* const kWanted[] = {"printer-state", "printer-state-reasons"};
      Cups()->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                            nullptr, kWanted);
      if (ipp_t* response = Cups()->cupsDoRequest(http_, request, "/")) {
        if (Cups()->ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
          int state = 0;
          if (ipp_attribute_t* a = Cups()->ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
            state = Cups()->ippGetInteger(a, 0);
          }
          std::vector<std::string> reasons;
          if (ipp_attribute_t* a =
                  Cups()->ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
            for (int i = 0; i < Cups()->ippGetCount(a); ++i) {
              reasons.emplace_back(Cups()->ippGetString(a, i, nullptr));
            }
          }
          status = CupsStatusByte(state, reasons);
        }
        Cups()->ippDelete(response);
      }
    }
    if (End()) return 0;
    return status;
  }

  std::optional<std::string> Print(std::string_view title, std::string_view document) override {
    if (Cups() == nullptr) {
      return std::string("the CUPS library ") + kCupsLibraryName + " is not installed";
    }
    if (!Begin(kCupsJobSeconds)) return Unreachable();
    const DestPointer dest = Find();
    if (!dest) return End().value_or("there is no such CUPS destination");
    const std::string job_title(title);
    const int job = Cups()->cupsCreateJob(http_, dest->name, job_title.c_str(), 0, nullptr);
    if (job == 0) return End().value_or(LastError());
    if (Cups()->cupsStartDocument(http_, dest->name, job, job_title.c_str(), CUPS_FORMAT_TEXT, 1) !=
            HTTP_STATUS_CONTINUE ||
        Cups()->cupsWriteRequestData(http_, document.data(), document.size()) != HTTP_STATUS_CONTINUE) {
      std::string reason = LastError();
      if (const auto stopped = End()) return *stopped;  // the connection is gone with the job
      Cups()->cupsFinishDocument(http_, dest->name);
      CancelJob(dest->name, job);
      return reason;
    }
    if (Cups()->cupsFinishDocument(http_, dest->name) != IPP_STATUS_OK) {
      // A job the server did not take whole is not left in the queue.
      std::string reason = LastError();
      if (const auto stopped = End()) return *stopped;
      CancelJob(dest->name, job);
      return reason;
    }
    if (const auto stopped = End()) return *stopped;
    return std::nullopt;
  }

 private:
  enum class Stop { kNone, kTimedOut, kCancelled };

  // Starts an operation of at most `seconds`, connecting first when there
  // is no connection. False when the server cannot be reached.
  bool Begin(int seconds) const {
    stop_ = Stop::kNone;
    limit_ = seconds;
    deadline_ = Clock::now() + std::chrono::seconds(seconds);
    if (http_ == nullptr) {
      // Tried in slices, asking the cancel check between, so that a server
      // that does not take the connection holds no one for its whole limit.
      server_ = Cups()->cupsServer();
      const Clock::time_point give_up =
          Clock::now() + std::chrono::milliseconds(kCupsConnectMilliseconds);
      int cancel = 0;
      while (http_ == nullptr && Clock::now() < give_up && !PrinterCancelled()) {
        const Clock::time_point attempt = Clock::now();
        http_ = Cups()->httpConnect2(server_.c_str(), Cups()->ippPort(), nullptr, AF_UNSPEC,
                                     Cups()->cupsEncryption(), 1, kCupsConnectSliceMilliseconds,
                                     &cancel);
        // Refused at once (nothing listening there): not asked again.
        if (http_ == nullptr &&
            Clock::now() - attempt < std::chrono::milliseconds(kCupsConnectSliceMilliseconds / 2)) {
          break;
        }
      }
      if (http_ == nullptr) return false;
    }
    Cups()->httpSetTimeout(http_, kCupsWaitSeconds, &KeepWaiting,
                           const_cast<void*>(static_cast<const void*>(this)));
    return true;
  }

  // Asked by libcups after every quarter second without an answer.
  static int KeepWaiting(http_t*, void* data) {
    const auto* port = static_cast<const CupsPort*>(data);
    if (PrinterCancelled()) {
      port->stop_ = Stop::kCancelled;
      return 0;
    }
    if (Clock::now() >= port->deadline_) {
      port->stop_ = Stop::kTimedOut;
      return 0;
    }
    return 1;
  }

  // After an operation: why it was stopped, if it was. A connection given
  // up on midway is closed, since what it was in the middle of is unknown.
  std::optional<std::string> End() const {
    if (stop_ == Stop::kNone) return std::nullopt;
    const Stop stop = stop_;
    Disconnect();
    if (stop == Stop::kCancelled) return std::string(kPrintingCancelled);
    return "the CUPS server " + server_ + " did not answer within " + std::to_string(limit_) +
           " seconds";
  }

  void Disconnect() const {
    if (http_ != nullptr) Cups()->httpClose(http_);
    http_ = nullptr;
  }

  std::string Unreachable() const {
    // (libcups keeps no reliable reason for a failed connection.)
    return "the CUPS server " + server_ + " cannot be reached";
  }

  // A job the server did not take whole, cancelled within a short limit
  // of its own.
  void CancelJob(const char* destination, int job) const {
    deadline_ = Clock::now() + std::chrono::seconds(kCupsAskSeconds);
    Cups()->cupsCancelJob2(http_, destination, job, 0);
    End();
  }

  // Whether the server answers an IPP request at all (its default
  // destination, which it answers with "not found" when there is none).
  bool ServerAnswers() const {
    ipp_t* response = Cups()->cupsDoRequest(http_, Cups()->ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    if (response == nullptr) return false;
    Cups()->ippDelete(response);
    return true;
  }

  // The destination, asked through this connection only. libcups's own
  // lookup of a named destination, when the server does not answer for
  // it, goes on to search the network through its default connection,
  // which waits on a silent server for minutes: a named queue is asked for
  // here instead, and is only what the server says it is.
  DestPointer Find() const {
    if (name_.empty()) {
      DestPointer dest(Cups()->cupsGetNamedDest(http_, nullptr, nullptr));
      if (dest) found_ = dest->name;
      return dest;
    }
    ipp_t* request = Cups()->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    char uri[HTTP_MAX_URI];
    Cups()->httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                             "/printers/%s", name_.c_str());
    Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const kWanted[] = {"printer-name", "printer-uri-supported"};
    Cups()->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2,
                          nullptr, kWanted);
    ipp_t* response = Cups()->cupsDoRequest(http_, request, "/");
    if (response == nullptr) return nullptr;
    cups_dest_t* dest = nullptr;
    if (Cups()->ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
      const char* name = name_.c_str();
      if (ipp_attribute_t* a = Cups()->ippFindAttribute(response, "printer-name", IPP_TAG_NAME)) {
        name = Cups()->ippGetString(a, 0, nullptr);
      }
      Cups()->cupsAddDest(name, nullptr, 0, &dest);
    }
    if (dest != nullptr) {
      if (ipp_attribute_t* a = Cups()->ippFindAttribute(response, "printer-uri-supported", IPP_TAG_URI)) {
        dest->num_options = Cups()->cupsAddOption("printer-uri-supported", Cups()->ippGetString(a, 0, nullptr),
                                                  dest->num_options, &dest->options);
      }
      found_ = dest->name;
    }
    Cups()->ippDelete(response);
    return DestPointer(dest);
  }

  static std::string PrinterUri(const cups_dest_t& dest) {
    if (const char* uri = Cups()->cupsGetOption("printer-uri-supported", dest.num_options, dest.options)) {
      return uri;
    }
    char uri[HTTP_MAX_URI];
    Cups()->httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                             "/printers/%s", dest.name);
    return uri;
  }

  static std::string LastError() {
    const char* text = Cups()->cupsLastErrorString();
    return text != nullptr && *text != '\0' ? text : "CUPS refused the job";
  }

  std::string name_;            // empty: the default destination
  mutable std::string found_;   // the destination's name once found
  mutable http_t* http_ = nullptr;
  mutable std::string server_;
  mutable Clock::time_point deadline_{};
  mutable int limit_ = 0;
  mutable Stop stop_ = Stop::kNone;
};

// --- writing to a device or a file

// What a path is when it is not what a port needs, for the message.
std::string KindOf(mode_t mode, const std::string& path) {
  if (S_ISREG(mode)) return "is a regular file: use file:" + path;
  if (S_ISDIR(mode)) return "is a directory";
  if (S_ISFIFO(mode)) return "is a FIFO";
  if (S_ISCHR(mode)) return "is a character device";
  return "is not a character device";
}

// A device that takes nothing for this long has stopped (a printer that
// jammed after its status said ready); the sheet is given up.
constexpr int kDeviceStallSeconds = 30;
constexpr int kWritePollMilliseconds = 250;

// Writes all of `bytes` to `fd`, which may be non-blocking: a device that
// is not ready for more is waited for a quarter second at a time, asking
// the cancel check between. The reason in words on failure.
std::optional<std::string> WriteAll(int fd, std::string_view bytes) {
  Clock::time_point last_progress = Clock::now();
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      last_progress = Clock::now();
      continue;
    }
    if (n < 0 && errno == EINTR && !PrinterCancelled()) continue;
    if (n < 0 && errno != EAGAIN && errno != EINTR) return ErrnoText(errno);
    if (n == 0) return ErrnoText(EIO);
    if (PrinterCancelled()) return std::string(kPrintingCancelled);
    if (Clock::now() - last_progress >= std::chrono::seconds(kDeviceStallSeconds)) {
      return "the printer took nothing for " + std::to_string(kDeviceStallSeconds) + " seconds";
    }
    pollfd out{fd, POLLOUT, 0};
    poll(&out, 1, kWritePollMilliseconds);
  }
  return std::nullopt;
}

// --- a Linux printer device

// Opened without blocking and only when it is a character device (after
// links are followed): a regular file, a directory or a FIFO named as a
// printer is refused, never written over or waited on.
class DevicePort : public PrinterPort {
 public:
  explicit DevicePort(std::string path) : path_(std::move(path)) {}

  std::string Name() const override { return "printer device " + path_; }

  std::string Unusable() const override {
    struct stat status {};
    // Not there at all: a printer switched off or unplugged, whose node
    // comes back with it; the status says so and the wait watches for it.
    if (stat(path_.c_str(), &status) != 0) return "";
    if (!S_ISCHR(status.st_mode)) return Name() + " " + KindOf(status.st_mode, path_);
    // A device this user may not write to (not in its group) would read as
    // switched off for ever.
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd >= 0) {
      close(fd);
    } else if (errno == EACCES || errno == EPERM) {
      return Name() + ": " + ErrnoText(errno);
    }
    return "";
  }

  std::uint8_t Status() override {
    const int fd = Open();
    if (fd < 0) return 0;  // absent, switched off, or not a device
    int raw = 0;
    const bool answered = ioctl(fd, LPGETSTATUS, &raw) == 0;
    close(fd);
    // A device that does not report a status (a serial line) is taken as
    // ready once it opens.
    if (!answered) return kPrinterReady;
    return StartsWith(path_, "/dev/usb/") ? UsbStatusByte(raw) : ParallelStatusByte(raw);
  }

  std::optional<std::string> Print(std::string_view, std::string_view document) override {
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return ErrnoText(errno);
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) {
      close(fd);
      return KindOf(status.st_mode, path_);
    }
    std::optional<std::string> failure = WriteAll(fd, document);
    if (close(fd) != 0 && !failure) failure = ErrnoText(errno);
    return failure;
  }

 private:
  // The device, or -1 when it cannot be opened or is not a device.
  int Open() const {
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISCHR(status.st_mode)) {
      close(fd);
      return -1;
    }
    return fd;
  }

  std::string path_;
};

// --- a plain file

// Appended to, so that sheets collect one after the other; made readable
// by its owner only, since a certificate printed there names a patient. A
// FIFO is refused (nothing would read it and the write would wait for
// ever); a failed write cuts the file back to the length it had, or
// removes it when this print created it, so a failed sheet leaves nothing
// behind. "-" is the standard output.
class FilePort : public PrinterPort {
 public:
  explicit FilePort(std::string path) : path_(std::move(path)) {}

  std::string Name() const override {
    return path_ == "-" ? std::string("the standard output") : "file " + path_;
  }
  std::string Unusable() const override {
    struct stat status {};
    if (path_ == "-" || stat(path_.c_str(), &status) != 0) return "";  // made when printed
    if (S_ISFIFO(status.st_mode) || S_ISDIR(status.st_mode)) {
      return Name() + " " + KindOf(status.st_mode, path_);
    }
    return "";
  }
  std::uint8_t Status() override { return kPrinterReady; }
  bool IsStandardOutput() const override { return path_ == "-"; }

  std::optional<std::string> Print(std::string_view, std::string_view document) override {
    if (path_ == "-") return WriteAll(STDOUT_FILENO, document);
    constexpr int kFlags = O_WRONLY | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    bool created = false;
    int fd = open(path_.c_str(), kFlags);
    if (fd < 0 && errno == ENOENT) {
      fd = open(path_.c_str(), kFlags | O_CREAT | O_EXCL, 0600);
      created = fd >= 0;
    }
    if (fd < 0) return errno == ENXIO ? std::string("is a FIFO") : ErrnoText(errno);
    struct stat before {};
    if (fstat(fd, &before) != 0 || S_ISFIFO(before.st_mode)) {
      close(fd);
      return KindOf(before.st_mode, path_);
    }
    const bool regular = S_ISREG(before.st_mode);
    std::optional<std::string> failure = WriteAll(fd, document);
    if (failure && regular && !created) (void)!ftruncate(fd, before.st_size);
    if (close(fd) != 0 && !failure) {
      failure = ErrnoText(errno);
      if (regular && !created) (void)!truncate(path_.c_str(), before.st_size);
    }
    if (failure && created) unlink(path_.c_str());
    return failure;
  }

 private:
  std::string path_;
};

bool (*g_cancel_check)() = nullptr;

std::unique_ptr<PrinterPort>& InstalledPort() {
  static std::unique_ptr<PrinterPort> port;
  return port;
}

}  // namespace

std::string NotSetUpText(std::string_view name) {
  return std::string(name) + " is not set up; name a printer with --printer or CLINAVEX_PRINTER (" +
         std::string(kPrinterDestinationForms) + ")";
}

void SetPrinterCancelCheck(bool (*check)()) { g_cancel_check = check; }

bool PrinterCancelled() {
  return PendingTermination() != 0 || (g_cancel_check != nullptr && g_cancel_check());
}

void PrinterPort::PauseBetweenPolls() {
  timespec pause{0, static_cast<long>(kPollMilliseconds) * 1000000L};
  while (nanosleep(&pause, &pause) != 0 && errno == EINTR) {
  }
}

std::uint8_t CupsStatusByte(int state, std::span<const std::string> reasons) {
  bool selected = state != IPP_PSTATE_STOPPED;
  bool error = false;
  bool paper_out = false;
  for (const std::string& reason : reasons) {
    if (StartsWith(reason, "media-empty") || StartsWith(reason, "media-needed")) {
      paper_out = true;
    } else if (StartsWith(reason, "paused") || StartsWith(reason, "offline") ||
               StartsWith(reason, "shutdown")) {
      selected = false;
    } else if (EndsWith(reason, "-error")) {
      error = true;
    }
  }
  std::uint8_t status = 0;
  if (state == IPP_PSTATE_IDLE) status |= kPrinterNotBusy;
  if (selected) status |= kPrinterSelected;
  if (error) status |= kPrinterIoError;
  if (paper_out) status |= kPrinterOutOfPaper;
  return status;
}

std::optional<PrinterDestination> ParsePrinterDestination(std::string_view text) {
  using Kind = PrinterDestination::Kind;
  if (text.empty() || text == "cups") return PrinterDestination{Kind::kCupsDefault, ""};
  if (StartsWith(text, "cups:") && text.size() > 5) {
    return PrinterDestination{Kind::kCupsNamed, std::string(text.substr(5))};
  }
  if (StartsWith(text, "file:") && text.size() > 5) {
    return PrinterDestination{Kind::kFile, std::string(text.substr(5))};
  }
  if (StartsWith(text, "/") && text.size() > 1) {
    return PrinterDestination{Kind::kDevice, std::string(text)};
  }
  return std::nullopt;
}

std::unique_ptr<PrinterPort> OpenPrinterPort(const PrinterDestination& destination) {
  switch (destination.kind) {
    case PrinterDestination::Kind::kCupsDefault: return std::make_unique<CupsPort>("");
    case PrinterDestination::Kind::kCupsNamed:
      return std::make_unique<CupsPort>(destination.where);
    case PrinterDestination::Kind::kDevice: return std::make_unique<DevicePort>(destination.where);
    case PrinterDestination::Kind::kFile: return std::make_unique<FilePort>(destination.where);
  }
  return std::make_unique<CupsPort>("");
}

PrinterPort& CurrentPrinterPort() {
  std::unique_ptr<PrinterPort>& port = InstalledPort();
  if (!port) port = std::make_unique<CupsPort>("");
  return *port;
}

void InstallPrinterPort(std::unique_ptr<PrinterPort> port) { InstalledPort() = std::move(port); }

}  // namespace clinavex::platform
