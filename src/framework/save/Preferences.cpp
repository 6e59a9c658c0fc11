/*
 * Stores and reads typed values through the shared settings. Single numbers pass straight through
 * and booleans travel as integers, while vectors, colours and integer arrays go through
 * `WriteBlock` and `ReadBlock`, which must agree on one layout. The block readers look for the key
 * first, so the fallback covers absence alone and a bad block ends as zeros or an empty list.
 */
#include "framework/save/Preferences.h"

#include "engine/storage/Settings.h"
#include "framework/save/Base64.h"

#include <array>
#include <bit>

namespace GameAssets::Scripts::Preferences {
namespace {

constexpr std::size_t ElementSize = 4;

// Written as the first byte of a block, so a changed code would make blocks already stored fail
// the type check.
template <class T>
constexpr std::uint8_t TypeCode = std::is_same_v<T, float> ? 0 : 1;
template <class T>
constexpr std::string_view TypeLabel = std::is_same_v<T, float> ? "Float" : "Int32";

template <class T>
void WriteBlock(std::string_view key, std::span<const T> elements) {
    std::vector<std::uint8_t> block{TypeCode<T>};
    // Shifting fixes the byte order whatever the machine's own is: the int 258 becomes 2, 1, 0, 0,
    // after the type code 1.
    for (const T element : elements)
        for (std::size_t i = 0; i < ElementSize; ++i)
            block.push_back(static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(element) >> 8 * i));
    Settings().SetString(key, Base64::Encode(block));
}

template <class T>
std::vector<T> ReadBlock(std::string_view key) {
    const std::vector<std::uint8_t> block = Base64::Decode(Settings().GetString(key));
    // A whole block is one byte plus four for each element, so three floats take 13 and leave 1.
    // An empty block leaves 0 and is turned away here, before `block[0]` is read.
    if (block.size() % ElementSize != 1) {
        Log::Error(Format("Corrupt preference file for {}", key));
        return {};
    }
    if (block[0] != TypeCode<T>) {
        Log::Error(Format("{} is not a {} array", key, TypeLabel<T>));
        return {};
    }

    std::vector<T> elements;
    for (std::size_t start = 1; start < block.size(); start += ElementSize) {
        std::uint32_t bits = 0;
        for (std::size_t i = 0; i < ElementSize; ++i)
            bits |= std::uint32_t{block[start + i]} << 8 * i;
        elements.push_back(std::bit_cast<T>(bits));
    }
    // Matters for floats alone, as every int is finite. One NaN or infinity rejects the whole
    // block.
    if (!std::ranges::all_of(elements, [](T element) { return std::isfinite(element); })) {
        Log::Error(Format("Corrupt preference file for {}", key));
        return {};
    }
    return elements;
}

}  // namespace

int GetInt(Keyword<int> keyword) {
    return Settings().GetInt(keyword.key, keyword.fallback);
}

float GetFloat(Keyword<float> keyword) {
    return Settings().GetFloat(keyword.key, keyword.fallback);
}

bool GetBool(Keyword<bool> keyword) {
    return GetBool(keyword.key, keyword.fallback);
}

bool GetBool(std::string_view key, bool fallback) {
    // Any stored integer but 1 reads as false.
    return Settings().GetInt(key, fallback) == 1;
}

void SetInt(std::string_view key, int value) {
    Settings().SetInt(key, value);
}

void SetFloat(std::string_view key, float value) {
    Settings().SetFloat(key, value);
}

void SetBool(std::string_view key, bool value) {
    Settings().SetInt(key, value ? 1 : 0);
}

void Increase(Keyword<int> keyword, int amount) {
    // The sum is made in double, which holds the sum of two ints exactly, so it cannot overflow
    // before it is clamped.
    SetInt(keyword.key, SaturateToInt(static_cast<double>(GetInt(keyword)) + amount));
}

Vec3 GetVector3(std::string_view key, Vec3 fallback) {
    if (!Settings().Has(key))
        return fallback;
    const std::vector<float> v = ReadBlock<float>(key);
    // A rejected block arrives here empty and so becomes zero, not the fallback. Elements past the
    // third are ignored.
    return v.size() < 3 ? Vec3::Zero : Vec3{v[0], v[1], v[2]};
}

Color GetColor(std::string_view key, Color fallback) {
    if (!Settings().Has(key))
        return fallback;
    const std::vector<float> c = ReadBlock<float>(key);
    return c.size() < 4 ? Color::Clear : Color{c[0], c[1], c[2], c[3]};
}

std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    // `defaultSize` must not be negative, as it becomes the unsigned size of the vector.
    return Settings().Has(key) ? ReadBlock<int>(key) : std::vector<int>(defaultSize, defaultValue);
}

void SetVector3(std::string_view key, Vec3 value) {
    // The element type is spelt out because it cannot be deduced from an array through the span
    // parameter.
    WriteBlock<float>(key, std::array{value.x, value.y, value.z});
}

void SetColor(std::string_view key, Color value) {
    WriteBlock<float>(key, std::array{value.r, value.g, value.b, value.a});
}

void SetIntArray(std::string_view key, std::span<const int> values) {
    WriteBlock(key, values);
}

}  // namespace GameAssets::Scripts::Preferences
