#include "sdk/Journal.h"

#include <fstream>

namespace Sdk {

using namespace Engine;

namespace {

std::uintmax_t SizeOf(const std::filesystem::path& file) {
    std::error_code isAbsent;
    const std::uintmax_t size = std::filesystem::file_size(file, isAbsent);
    return isAbsent ? 0 : size;
}

}  // namespace

Journal::Journal(std::filesystem::path file, std::uintmax_t sizeCap)
    : file(std::move(file)), sizeCap(sizeCap) {}

void Journal::Write(std::string_view service, std::string_view record) {
    Append(Format("{{\"service\":\"{}\",\"record\":{}}}\n", service, record));
    onRecord.EmitGuarded(service, record);
}

void Journal::Append(std::string_view line) {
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
    // The newer half goes to a file of its own, which then takes the old one's place: a game killed at any
    // moment leaves one of the two whole.
    std::filesystem::path newerFile = file;
    newerFile += ".new";
    std::ofstream out(newerFile, std::ios::trunc);
    if (!out)
        return false;
    std::ifstream in(file);
    in.seekg(-static_cast<std::streamoff>(sizeCap / 2), std::ios::end);
    std::string cutLine, newerHalf;
    std::getline(in, cutLine);
    std::getline(in, newerHalf, '\0');
    std::error_code failure;
    if ((out << newerHalf << std::flush).good()) {
        std::filesystem::rename(newerFile, file, failure);
        if (!failure)
            return true;
    }
    std::filesystem::remove(newerFile, failure);
    return false;
}

}  // namespace Sdk
