#pragma once
// The game's advertisements for itself. platform::HouseAdLooks explains the arguments.

#include "foundation/Game.h"
#include "platform/ads/HouseAds.h"

namespace TavroZumbit {

AdCard& BuildAdCard(SceneObject& root, AdFormat format, int turn);
void BuildAdBanner(SceneObject& root, Vec2 size, BannerPlace place);

} // namespace TavroZumbit
