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
    if (SizeOf(file) + line.size() > sizeCap)
        DropOlderHalf();

    const std::uintmax_t sizeBefore = SizeOf(file);
    const bool isWritten = (std::ofstream(file, std::ios::app) << line << std::flush).good();
    // A disk that fills up takes part of a line, which would spoil the next one too.
    if (std::error_code ignored; !isWritten)
        std::filesystem::resize_file(file, sizeBefore, ignored);
    if (!isWritten && !isFailing)
        Log::Warning(Format("Cannot write to {}", file.string()));
    isFailing = !isWritten;
}

void Journal::DropOlderHalf() {
    std::ifstream in(file);
    in.seekg(-static_cast<std::streamoff>(sizeCap / 2), std::ios::end);
    std::string cutLine, newerHalf;
    std::getline(in, cutLine);
    std::getline(in, newerHalf, '\0');
    std::ofstream(file, std::ios::trunc) << newerHalf;
}

}  // namespace Sdk
