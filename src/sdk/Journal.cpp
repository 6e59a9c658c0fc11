#include "sdk/Journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <utility>

namespace Sdk {

using namespace Engine;

namespace {

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code isAbsent;
    const std::uintmax_t size = std::filesystem::file_size(file, isAbsent);
    return isAbsent ? 0 : size;
}

/// Writes a file that it makes itself. Whatever stood there before, a file, a link or a pipe, is removed
/// rather than opened, so that this writes through no link and never waits for a reader.
bool WriteNewFile(const std::filesystem::path& path, std::string_view text) {
    ::unlink(path.c_str());
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (descriptor < 0)
        return false;
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        text.remove_prefix(written);
    }
    if (::close(descriptor) == 0 && text.empty())
        return true;
    ::unlink(path.c_str());
    return false;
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
    // A pipe or a device there would hold the game up until something read it, so the journal keeps out of
    // it. One that cannot be looked at is left for the write to report.
    std::error_code unknown;
    if (const auto status = std::filesystem::status(file, unknown);
        std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        Log::Warning(Format("{} is not a regular file; the journal is off", file.string()));
        isOff = true;
        return;
    }
    bool isWritten = SizeOf(file) + line.size() <= sizeCap || DropOlderHalf();
    if (isWritten) {
        const std::uintmax_t sizeBefore = SizeOf(file);
        isWritten = (std::ofstream(file, std::ios::app) << line << std::flush).good();
        // A disk that fills up takes part of a line, which would spoil the next one too.
        if (std::error_code ignored; !isWritten)
            std::filesystem::resize_file(file, sizeBefore, ignored);
    }
    if (!isWritten && !isFailing)
        Log::Warning(Format("Cannot write to {}", file.string()));
    isFailing = !isWritten;
}

bool Journal::DropOlderHalf() {
    std::ifstream in(file);
    in.seekg(-static_cast<std::streamoff>(sizeCap / 2), std::ios::end);
    std::string cutLine, newerHalf;
    // The rest as it stands, NULs that a crash left in it included.
    if (std::getline(in, cutLine))
        newerHalf.assign(std::istreambuf_iterator<char>(in), {});
    in.close();

    // The newer half goes to a file of its own, which then takes the old one's place: a game killed at any
    // moment leaves one of the two whole.
    std::filesystem::path newerFile = file;
    newerFile += ".new";
    if (WriteNewFile(newerFile, newerHalf)) {
        std::error_code failure;
        std::filesystem::rename(newerFile, file, failure);
        if (!failure)
            return true;
        ::unlink(newerFile.c_str());
    }
    // Where no such file can be made, the journal is cut where it stands, as a kill now could spoil it.
    if (!std::exchange(isCuttingInPlace, true))
        Log::Warning(Format("Cannot write to {}; the journal is cut in place", newerFile.string()));
    return (std::ofstream(file, std::ios::trunc) << newerHalf << std::flush).good();
}

}  // namespace Sdk
