#pragma once

#include "engine/render/View.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

/// Looks along its object's z. It draws to the screen, over the sky, unless it has a target texture.
class Camera : public Component {
public:
    /// Degrees from the bottom to the top of the picture. A wide window sees more to the sides; one narrower
    /// than 9:16 keeps that shape's width and sees more above and below.
    float fieldOfView = 60;
    bool isOrthographic = false;  ///< Such a camera sees no haze.
    float orthographicSize = 5;   ///< Half the height that it sees.
    float nearClip = 0.5f;
    float farClip = 300;
    LayerMask cullingMask = LayerMask::All();
    std::shared_ptr<RenderTexture> targetTexture;

    /// The first running camera that draws to the screen, or absent.
    static Ref<Camera> Main();
    /// Every running one, in the order they were switched on.
    static std::vector<Ref<Camera>> All();

    /// Pixels from the bottom left of its picture, with the distance ahead as z: negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    /// For a picture of `size` pixels.
    View GetView(Vec2 size) const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
