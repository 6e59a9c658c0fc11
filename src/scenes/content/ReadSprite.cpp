/*
 * Looks up a sprite by name and turns a failed lookup into a refusal of that JSON value.
 */
#include "scenes/content/ReadSprite.h"

#include "engine/core/UserError.h"

namespace Cascade {

std::shared_ptr<Texture> ReadSprite(const Json& name) {
    const std::string text = name.As<std::string>();
    try {
        return Sprite(text);
    } catch (const UserError&) {
        name.Refuse(Format("there is no sprite called \"{}\"", text));
    }
}

}  // namespace Cascade
