/*
 * Edits one line of UTF-8 text, with the caret counted in decoded characters. Typing and deleting
 * go through Splice, which limits the length, moves the caret and clears the invalid mark. The
 * first tap saves the text so that DropEdit can put it back; EndEdit keeps the new text and
 * reports it.
 */
#include "engine/ui/InputField.h"

#include "engine/text/Utf8.h"
#include "engine/ui/Brush.h"

#include <utility>

namespace Engine {
namespace {

constexpr float BorderWidth = 6;
constexpr float Padding = 16;
constexpr float CaretWidth = 4;

bool IsControlCharacter(char32_t code) {
    return code < U' ' || code == U'\x7F';
}

}  // namespace

void InputField::SetText(std::string newText) {
    // During an edit, this also becomes the text that Escape goes back to.
    text = textBeforeEdit = std::move(newText);
    caret = Length();
    isInvalid = false;
}

void InputField::OnFingerDown(Vec2 point) {
    // Read before the flag is set: the first tap selects all, while a tap during the edit drops
    // the selection and places the caret.
    isAllSelected = !isEditing;
    if (!std::exchange(isEditing, true)) {
        textBeforeEdit = text;
        return;
    }
    const Rect bounds = rect.Frame().bounds;
    LayOut(bounds);
    // Counts the glyphs whose middle lies left of the finger: with middles at -10 and 10, a tap at
    // 4 puts the caret at 1.
    caret = static_cast<int>(std::ranges::count_if(layout.Glyphs(), [&](const PlacedGlyph& glyph) {
        return glyph.pen.x + glyph.advance / 2 < point.x - bounds.Center().x;
    }));
}

void InputField::Type(std::string_view typed) {
    std::u32string characters = Utf8::Decode(typed);
    std::erase_if(characters, IsControlCharacter);
    // Input of nothing but control characters must not reach Splice, which would delete the
    // selection.
    if (!characters.empty())
        Splice(caret, caret, characters);
}

void InputField::Press(Key key) {
    const auto moveCaret = [this](int to) {
        caret = std::clamp(to, 0, Length());
        isAllSelected = false;
    };
    switch (key) {
    case Key::Backspace: Splice(std::max(caret - 1, 0), caret, {}); break;
    // With the caret at the end, `to` is one past the text, and erase stops at the end.
    case Key::Delete: Splice(caret, caret + 1, {}); break;
    case Key::Left: moveCaret(isAllSelected ? 0 : caret - 1); break;
    case Key::Right: moveCaret(isAllSelected ? Length() : caret + 1); break;
    case Key::Home: moveCaret(0); break;
    case Key::End: moveCaret(Length()); break;
    case Key::SelectAll: isAllSelected = true; break;
    case Key::Enter:
    case Key::Tab: EndEdit(); break;
    case Key::Escape: DropEdit(); break;
    }
}

void InputField::EndEdit() {
    // The flag falls first and the callback gets a copy, so it may call SetText without changing
    // the string it was handed.
    if (std::exchange(isEditing, false))
        onEndEdit.Invoke(std::string(text));
}

void InputField::DropEdit() {
    if (std::exchange(isEditing, false) && text != textBeforeEdit)
        SetText(textBeforeEdit);
}

void InputField::Splice(int from, int to, std::u32string_view inserted) {
    std::u32string characters = Utf8::Decode(text);
    if (std::exchange(isAllSelected, false)) {
        from = 0;
        to = Length();
    }
    characters.erase(from, to - from);
    // SetText does not limit the length, so the room left may be negative, which counts as none.
    // With 22 of 24 characters there, five typed insert two.
    inserted = inserted.substr(0, std::max(maxLength - static_cast<int>(characters.size()), 0));
    text = Utf8::Encode(characters.insert(from, inserted));
    caret = from + static_cast<int>(inserted.size());
    isInvalid = false;
}

int InputField::Length() const {
    return static_cast<int>(Utf8::Decode(text).size());
}

void InputField::LayOut(Rect bounds) {
    layout.Set(text, {.size = textSize, .hasTags = false}, bounds.Grown(-Padding).Size());
}

float InputField::CaretX() const {
    const std::vector<PlacedGlyph>& glyphs = layout.Glyphs();
    return caret < std::ssize(glyphs) ? glyphs[caret].pen.x : layout.Size().x / 2;
}

void InputField::Paint(Brush& brush) {
    const Rect bounds = brush.Bounds();
    LayOut(bounds);
    const Color border = isInvalid ? invalidColor : isEditing ? editColor : backColor;
    const Color back = isInvalid ? Lerp(backColor, invalidColor, 0.35f) : backColor;
    brush.Draw({bounds, cornerRadius, border});
    brush.Draw({bounds.Grown(-BorderWidth), cornerRadius - BorderWidth, back});
    if (isEditing && isAllSelected)
        brush.Draw(
            {Rect::Around(bounds.Center(), layout.Size()).Grown(CaretWidth), 0, editColor.WithAlpha(0.45f)});
    else if (isEditing)
        brush.Draw({Rect::Around(bounds.Center() + Vec2{CaretX(), 0}, {CaretWidth, textSize}), 0, textColor});
    brush.Draw(layout, {.color = textColor});
}

}  // namespace Engine
