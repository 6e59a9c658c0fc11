/*
 * Replaces listed sprites, inactive images included; a match without a partner in `newSprites`
 * makes `at` throw `std::out_of_range`.
 */
#include "progression/shop/SpriteChanger.h"

#include "engine/ui/UiImage.h"

namespace GameAssets::Scripts::UI {

void SpriteChanger::Change() {
    for (const Ref<UiImage>& image : object.FindAllBelow<UiImage>(SceneObject::Include::Inactive))
        for (std::size_t i = 0; i < curSprites.size(); ++i)
            if (image->sprite == curSprites[i])
                image->sprite = newSprites.at(i);
}

}  // namespace GameAssets::Scripts::UI
