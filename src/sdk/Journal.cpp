#include "sdk/Journal.h"

#include <fstream>

namespace Sdk {

using namespace Engine;

Journal::Journal(std::filesystem::path file, std::uintmax_t sizeCap)
    : file(std::move(file)), sizeCap(sizeCap) {}

void Journal::Write(std::string_view service, std::string_view record) {
    Append(Format("{{\"service\":\"{}\",\"record\":{}}}\n", service, record));
    onRecord.EmitGuarded(service, record);
}

void Journal::Append(std::string_view line) {
    std::error_code error;
    if (const auto size = std::filesystem::file_size(file, error); !error && size + line.size() > sizeCap)
        DropOlderHalf();

    const bool isWritten = (std::ofstream(file, std::ios::app) << line << std::flush).good();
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
