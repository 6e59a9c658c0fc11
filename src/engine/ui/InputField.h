#pragma once

#include "engine/input/InputEvent.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Control.h"

namespace Engine {

/// One line to type in. A tap begins an edit with all of it selected. Enter, Tab or a touch elsewhere ends
/// the edit; Escape, or hiding the field, drops it.
class InputField : public Control {
public:
    float textSize = 44;
    int maxLength = 24;  ///< Characters that can be typed.
    float cornerRadius = 18;
    Color textColor = Color::Black, backColor, editColor, invalidColor;
    CallbackList<const std::string&> onEndEdit;

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    bool IsEditing() const { return isEditing; }

    /// Shows that its text was refused, until the text changes.
    void MarkInvalid() { isInvalid = true; }
    bool IsInvalid() const { return isInvalid; }

    void Paint(Brush& brush) override;
    std::string_view ShownText() const override { return text; }

private:
    friend class UiSystem;

    void OnDisable() override { DropEdit(); }
    void OnFingerDown(Vec2 point) override;
    void Type(std::string_view typed);
    void Press(Key key);
    void EndEdit();
    void DropEdit();
    /// Replaces the selection if there is one, and otherwise the characters from `from` up to `to`.
    void Splice(int from, int to, std::u32string_view inserted);
    int Length() const;
    void LayOut(Rect bounds);
    /// From the middle of the rectangle.
    float CaretX() const;

    std::string text;
    std::string textBeforeEdit;
    TextLayout layout;
    int caret = 0;  ///< Characters before it.
    bool isEditing = false;
    bool isAllSelected = false;
    bool isInvalid = false;
};

}  // namespace Engine
