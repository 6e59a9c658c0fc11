// Typed values on top of the stored settings. A boolean is the integer 1 or 0. Vectors, colours and arrays
// are the Base64 text of a block: a type code, then four bytes for each element, least significant first.
// Players' files hold these forms, so they must not change.
#pragma once

#include "framework/Prelude.h"
#include "framework/save/Keyword.h"

#include <span>

namespace GameAssets::Scripts::Preferences {

int GetInt(Keyword<int> keyword);
float GetFloat(Keyword<float> keyword);
bool GetBool(Keyword<bool> keyword);
bool GetBool(std::string_view key, bool fallback);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetBool(std::string_view key, bool value);
/// Adds to a stored counter, stopping at the ends of int.
void Increase(Keyword<int> keyword, int amount = 1);

/// The fallback is for an absent key. A block that is too short reads as all zero; so does one of the wrong
/// length or type, or with a number that is not finite, which is logged. Text that is not Base64 throws
/// `std::invalid_argument`.
Vec3 GetVector3(std::string_view key, Vec3 fallback);
Color GetColor(std::string_view key, Color fallback = Color::Clear);
/// Likewise, but a bad block reads as empty.
std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

void SetVector3(std::string_view key, Vec3 value);
void SetColor(std::string_view key, Color value);
void SetIntArray(std::string_view key, std::span<const int> values);

}  // namespace GameAssets::Scripts::Preferences
