#pragma once

#include "foundation/Game.h"

namespace TavroZumbit {

/// One of the icons that fly from the result screen's reward into the rescue picture.
class FilIconImageAnim final : public Component {
public:
    Template FillParticleObject; ///< The burst just before it lands.

    /// Flies to `endObject`, jolts the picture and destroys itself.
    void StartAnim(SceneObject& endObject);

private:
    Routine StartAnimFillIcon(Ref<SceneObject> endObject);

    bool isGenerateparticle = false;
    const float duration = 0.7f;
};

} // namespace TavroZumbit
