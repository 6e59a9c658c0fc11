#pragma once

#include "engine/streams/Stream.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace Sdk {

/// What the outside services have been given. What goes nowhere else is kept in a file, a line of JSON each.
class Journal {
public:
    static constexpr std::uintmax_t DefaultSizeCap = 1 << 20;

    /// A file that would outgrow `sizeCap` bytes loses its older half.
    explicit Journal(std::filesystem::path file, std::uintmax_t sizeCap = DefaultSizeCap);

    /// Everything, kept or not: the service's name, and the record as a JSON object.
    Engine::Subject<std::string_view, std::string_view> onRecord;

    /// Adds a record to the file and announces it.
    void Write(std::string_view service, std::string_view record);

private:
    void Append(std::string_view line);
    /// Leaves the newer half of the open `journal`, `size` bytes long, followed by `line`. Gives whether it
    /// could.
    bool DropOlderHalf(int journal, std::uintmax_t size, std::string_view line);

    std::filesystem::path file;
    std::uintmax_t sizeCap;
    bool isOff = false;             ///< It is not a regular file, and the log has said so.
    bool isFailing = false;         ///< The last write failed, and the log has said so.
    bool isCuttingInPlace = false;  ///< No file could be made beside it, and the log has said so.
};

}  // namespace Sdk
