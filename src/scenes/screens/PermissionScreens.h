// The questions that the outside services put to the player. Each shows itself when its service asks, in
// whatever scene, so they are added once and survive scene loads.
#pragma once

namespace Cascade {

void AddPushPrompt();
/// Says what is sent to the publisher, and lets the player change their answer.
void AddPrivacyScreen();
void AddConsentDialog();

}  // namespace Cascade
