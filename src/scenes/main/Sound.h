#pragma once

namespace Cascade {

/// Adds `SFXPlayer`, with the sounds of content/sounds.json.
void AddSound();

}  // namespace Cascade
