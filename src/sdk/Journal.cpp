#include "sdk/Journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace Sdk {

using namespace Engine;

namespace {

/// Closes the file that it holds when it goes.
struct Descriptor {
    explicit Descriptor(int number) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            ::close(number);
    }

    int number;
};

bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        text.remove_prefix(written);
    }
    return true;
}

/// Up to `size` bytes from `offset` on, fewer where the file ends sooner.
std::string ReadAt(int descriptor, std::uintmax_t offset, std::size_t size) {
    std::string text(size, '\0');
    std::size_t done = 0;
    while (done < size) {
        const ssize_t read = ::pread(descriptor, text.data() + done, size - done, offset + done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            break;
        done += read;
    }
    text.resize(done);
    return text;
}

/// Writes a file that it makes itself. Whatever stood there before, a file, a link or a pipe, is removed
/// rather than opened, so that this writes through no link and never waits for a reader.
bool WriteNewFile(const std::filesystem::path& path, std::string_view text) {
    ::unlink(path.c_str());
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    const bool isWritten = WriteAll(descriptor, text);
    if (::close(descriptor) == 0 && isWritten)
        return true;
    ::unlink(path.c_str());
    return false;
}

/// Whether `name` still leads to the file that is open, and no other has taken its place.
bool IsOpenAt(const std::filesystem::path& name, int descriptor) {
    struct stat there = {};
    struct stat opened = {};
    return ::stat(name.c_str(), &there) == 0 && ::fstat(descriptor, &opened) == 0 &&
           there.st_dev == opened.st_dev && there.st_ino == opened.st_ino;
}

}  // namespace

Journal::Journal(std::filesystem::path file, std::uintmax_t sizeCap)
    : file(std::move(file)), sizeCap(sizeCap) {}

void Journal::Write(std::string_view service, std::string_view record) {
    Append(Format("{{\"service\":\"{}\",\"record\":{}}}\n", service, record));
    onRecord.EmitGuarded(service, record);
}

void Journal::Append(std::string_view line) {
    if (isOff)
        return;
    // Opened once, without waiting, and then only what was opened is looked at: a pipe or a device that
    // stands at the name, or is swapped in at any moment, would hold the game up until something read it.
    const Descriptor journal(
        ::open(file.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    struct stat opened = {};
    // A folder or a socket cannot be opened so at all. A look at what stands there, which never waits, tells
    // them from a file that may not be written.
    const bool isKnown =
        journal.number >= 0 ? ::fstat(journal.number, &opened) == 0 : ::stat(file.c_str(), &opened) == 0;
    if (isKnown && !S_ISREG(opened.st_mode)) {
        Log::Warning(Format("{} is not a regular file; the journal is off", file.string()));
        isOff = true;
        return;
    }
    bool isWritten = false;
    if (journal.number >= 0 && isKnown) {
        const auto size = static_cast<std::uintmax_t>(opened.st_size);
        // A crash can leave the file ending part way through a line. The damage stays a line of its own,
        // rather than spoiling the next one too.
        const std::string text =
            (size > 0 && ReadAt(journal.number, size - 1, 1) != "\n" ? "\n" : "") + std::string(line);
        if (size + text.size() <= sizeCap) {
            isWritten = WriteAll(journal.number, text);
            // Likewise a disk that fills up takes part of a line.
            if (!isWritten)
                static_cast<void>(::ftruncate(journal.number, static_cast<off_t>(size)));
        } else {
            isWritten = DropOlderHalf(journal.number, size, line);
        }
    }
    if (!isWritten && !isFailing)
        Log::Warning(Format("Cannot write to {}", file.string()));
    isFailing = !isWritten;
}

bool Journal::DropOlderHalf(int journal, std::uintmax_t size, std::string_view line) {
    // The newer half from its first whole line on, as it stands, NULs that a crash left in it included.
    std::string kept;
    if (size >= sizeCap / 2) {
        kept = ReadAt(journal, size - sizeCap / 2, sizeCap / 2);
        const std::size_t cut = kept.find('\n');
        kept.erase(0, cut == std::string::npos ? kept.size() : cut + 1);
    }
    if (!kept.empty() && !kept.ends_with('\n'))
        kept += '\n';
    kept += line;

    // The newer half goes to a file of its own, which then takes the old one's place: a game killed at any
    // moment leaves one of the two whole. Where the journal is a link, the file that it names is replaced,
    // and the link stays.
    // A name that cannot be resolved leads nowhere, and so not to the open file.
    std::error_code failure;
    const std::filesystem::path target =
        std::filesystem::is_symlink(std::filesystem::symlink_status(file, failure))
            ? std::filesystem::canonical(file, failure)
            : file;
    std::filesystem::path newerFile = target;
    newerFile += ".new";
    const bool isStillThere = IsOpenAt(target, journal);
    if (isStillThere && WriteNewFile(newerFile, kept)) {
        std::filesystem::rename(newerFile, target, failure);
        if (!failure)
            return true;
        ::unlink(newerFile.c_str());
    }
    // Where no such file can be made, the journal is cut where it stands, as a kill now could spoil it.
    if (isStillThere && !std::exchange(isCuttingInPlace, true))
        Log::Warning(Format("Cannot write to {}; the journal is cut in place", newerFile.string()));
    return ::ftruncate(journal, 0) == 0 && WriteAll(journal, kept);
}

}  // namespace Sdk
