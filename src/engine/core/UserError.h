#pragma once

#include <stdexcept>

namespace Engine {

/// Something that the person running the program can put right: a bad file, a missing font, no display. Its
/// message is one line that says what is wrong and what to do.
class UserError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Engine
