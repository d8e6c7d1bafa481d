#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// One of the icons that fly from the result screen's reward into the rescue picture.
class FilIconImageAnim final : public Component {
public:
    /// Flies to `endObject`, jolts the picture and destroys itself.
    void StartAnim(SceneObject& endObject);

private:
    bool isGenerateparticle = false;

public:
    Template FillParticleObject; ///< The burst just before it lands.

private:
    Routine StartAnimFillIcon(Ref<SceneObject> endObject);

    const float duration = 0.7f;
};

} // namespace TavroZumbit
