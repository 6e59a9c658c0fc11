#pragma once

#include <fmt/core.h>

#include <string>

namespace Engine {

/// Fills the braces of `pattern`, as in Format("关卡 {0}", level). Never depends on the locale; a float takes
/// its shortest form, so 1.0f is "1".
template <class... Values>
std::string Format(fmt::format_string<Values...> pattern, Values&&... values) {
    return fmt::format(pattern, std::forward<Values>(values)...);
}

}  // namespace Engine
