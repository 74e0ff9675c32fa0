// The three printer ports and the choice among them. CUPS is asked for a
// fresh printer-state on every status question (the destination list is a
// snapshot); a sheet is sent as one text/plain job, which CUPS renders for
// the printer, form feeds and CR LF included.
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
#include <sys/stat.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <vector>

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

// --- CUPS

// The libcups functions the CUPS port calls, resolved from the library when
// it is first needed.
#define CLINAVEX_CUPS_FUNCTIONS(X)                                                            \
  X(cupsCancelJob2) X(cupsCreateJob) X(cupsDoRequest) X(cupsFinishDocument) X(cupsFreeDests) \
  X(cupsGetNamedDest) X(cupsGetOption) X(cupsLastErrorString) X(cupsStartDocument)          \
  X(cupsWriteRequestData) X(httpAssembleURIf) X(ippAddString) X(ippAddStrings) X(ippDelete)  \
  X(ippFindAttribute) X(ippGetCount) X(ippGetInteger) X(ippGetStatusCode) X(ippGetString)   \
  X(ippNewRequest)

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

class CupsPort : public PrinterPort {
 public:
  explicit CupsPort(std::string name) : name_(std::move(name)) {}

  std::string Name() const override {
    if (!name_.empty()) return "CUPS printer \"" + name_ + "\"";
    if (Cups() == nullptr) return "the default CUPS printer";
    if (DestPointer dest = Find()) return "CUPS printer \"" + std::string(dest->name) + "\"";
    return "the default CUPS printer";
  }

  bool Configured() const override { return Cups() != nullptr && Find() != nullptr; }

  std::uint8_t Status() override {
    if (Cups() == nullptr) return 0;
    DestPointer dest = Find();
    if (!dest) return 0;
    ipp_t* request = Cups()->ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    Cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 PrinterUri(*dest).c_str());
    static const char* const kWanted[] = {"printer-state", "printer-state-reasons"};
    Cups()->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr,
                  kWanted);
    ipp_t* response = Cups()->cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    if (response == nullptr) return 0;
    std::uint8_t status = 0;
    if (Cups()->ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE) {
      int state = 0;
      if (ipp_attribute_t* a = Cups()->ippFindAttribute(response, "printer-state", IPP_TAG_ENUM)) {
        state = Cups()->ippGetInteger(a, 0);
      }
      std::vector<std::string> reasons;
      if (ipp_attribute_t* a = Cups()->ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD)) {
        for (int i = 0; i < Cups()->ippGetCount(a); ++i) reasons.emplace_back(Cups()->ippGetString(a, i, nullptr));
      }
      status = CupsStatusByte(state, reasons);
    }
    Cups()->ippDelete(response);
    return status;
  }

  std::optional<std::string> Print(std::string_view title, std::string_view document) override {
    if (Cups() == nullptr) {
      return std::string("the CUPS library ") + kCupsLibraryName + " is not installed";
    }
    DestPointer dest = Find();
    if (!dest) return std::string("there is no such CUPS destination");
    const std::string job_title(title);
    const int job = Cups()->cupsCreateJob(CUPS_HTTP_DEFAULT, dest->name, job_title.c_str(), 0, nullptr);
    if (job == 0) return LastError();
    if (Cups()->cupsStartDocument(CUPS_HTTP_DEFAULT, dest->name, job, job_title.c_str(), CUPS_FORMAT_TEXT,
                          1) != HTTP_STATUS_CONTINUE ||
        Cups()->cupsWriteRequestData(CUPS_HTTP_DEFAULT, document.data(), document.size()) !=
            HTTP_STATUS_CONTINUE) {
      std::string reason = LastError();
      Cups()->cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name);
      Cups()->cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
      return reason;
    }
    if (Cups()->cupsFinishDocument(CUPS_HTTP_DEFAULT, dest->name) != IPP_STATUS_OK) {
      // A job the server did not take whole is not left in the queue.
      std::string reason = LastError();
      Cups()->cupsCancelJob2(CUPS_HTTP_DEFAULT, dest->name, job, 0);
      return reason;
    }
    return std::nullopt;
  }

 private:
  DestPointer Find() const {
    return DestPointer(
        Cups()->cupsGetNamedDest(CUPS_HTTP_DEFAULT, name_.empty() ? nullptr : name_.c_str(), nullptr));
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

  std::string name_;  // empty: the default destination
};

// --- a Linux printer device

class DevicePort : public PrinterPort {
 public:
  explicit DevicePort(std::string path) : path_(std::move(path)) {}

  std::string Name() const override { return "printer device " + path_; }
  bool Configured() const override { return true; }

  std::uint8_t Status() override {
    const int fd = open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;  // absent or switched off
    int raw = 0;
    const bool answered = ioctl(fd, LPGETSTATUS, &raw) == 0;
    close(fd);
    // A device that does not report a status (a serial line) is taken as
    // ready once it opens.
    if (!answered) return kPrinterReady;
    return StartsWith(path_, "/dev/usb/") ? UsbStatusByte(raw) : ParallelStatusByte(raw);
  }

  std::optional<std::string> Print(std::string_view, std::string_view document) override {
    return WriteAll(path_, O_WRONLY | O_CLOEXEC, document);
  }

  // Writes `bytes` to the file at `path` opened with `flags`. A regular
  // file that takes only part of them (a full disk) is cut back to the
  // length it had, so that a failed sheet leaves no half printout behind.
  static std::optional<std::string> WriteAll(const std::string& path, int flags,
                                             std::string_view bytes) {
    const int fd = open(path.c_str(), flags, 0644);
    if (fd < 0) return ErrnoText(errno);
    struct stat before {};
    const bool regular = fstat(fd, &before) == 0 && S_ISREG(before.st_mode);
    while (!bytes.empty()) {
      const ssize_t n = write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        const int error = n < 0 ? errno : EIO;
        if (regular) (void)!ftruncate(fd, before.st_size);
        close(fd);
        return ErrnoText(error);
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    if (close(fd) != 0) {
      const int error = errno;
      if (regular) (void)!truncate(path.c_str(), before.st_size);
      return ErrnoText(error);
    }
    return std::nullopt;
  }

 private:
  std::string path_;
};

// --- a plain file

class FilePort : public PrinterPort {
 public:
  explicit FilePort(std::string path) : path_(std::move(path)) {}

  std::string Name() const override { return "file " + path_; }
  bool Configured() const override { return true; }
  std::uint8_t Status() override { return kPrinterReady; }
  std::optional<std::string> Print(std::string_view, std::string_view document) override {
    return DevicePort::WriteAll(path_, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, document);
  }

 private:
  std::string path_;
};

std::unique_ptr<PrinterPort>& InstalledPort() {
  static std::unique_ptr<PrinterPort> port;
  return port;
}

}  // namespace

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
