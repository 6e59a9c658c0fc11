// Places for a screenshot tool to hang from. They do nothing themselves.
#pragma once

#include "framework/variables/Singleton.h"
#include "framework/variables/SingletonAsset.h"

namespace Framework::Tools::ScreenShot {

class ScreenshotsEditor {};

class ScreenshotsManager : public Utilities::Singleton<ScreenshotsManager> {};

class Screenshot : public Utilities::SingletonAsset<Screenshot> {
public:
    ScreenshotsEditor Screenshots;
};

}  // namespace Framework::Tools::ScreenShot
