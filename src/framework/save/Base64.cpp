/*
 * Turns bytes into padded Base64 text and back. Both directions shift their input into a 32-bit
 * accumulator and take groups off it as soon as enough bits wait: six at a time to encode, eight
 * to decode. Bits already used stay above the waiting ones, where the mask or the cast to a byte
 * cuts them away.
 */
#include "framework/save/Base64.h"

#include <stdexcept>

namespace GameAssets::Scripts::Base64 {
namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WhiteSpace = " \t\r\n";

}  // namespace

std::string Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text += Alphabet[bits >> (bitCount - 6) & 63];
    }
    // One or two bits groups are left unless the size divides by 3, so zeros fill the last digit:
    // the single byte 0xFF gives "/", then its last two bits give 48, "w", and padding makes
    // "/w==".
    if (bitCount > 0)
        text += Alphabet[bits << (6 - bitCount) & 63];
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

std::vector<std::uint8_t> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return WhiteSpace.find(c) != std::string_view::npos; });
    const std::size_t paddedSize = digits.size();
    digits.erase(digits.find_last_not_of('=') + 1);
    // With the padding stripped, an "=" in the middle fails the alphabet test, and a lone digit
    // such as "A===" fails for having three.
    if (paddedSize % 4 != 0 || paddedSize - digits.size() > 2 ||
        digits.find_first_not_of(Alphabet) != std::string::npos)
        throw std::invalid_argument('"' + std::string(text) + "\" is not Base64");

    std::vector<std::uint8_t> bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        bits = bits << 6 | static_cast<std::uint32_t>(Alphabet.find(digit));
        for (bitCount += 6; bitCount >= 8; bitCount -= 8)
            bytes.push_back(static_cast<std::uint8_t>(bits >> (bitCount - 8)));
    }
    return bytes;
}

}  // namespace GameAssets::Scripts::Base64
