#pragma once

#include "foundation/objects/Singleton.h"

namespace TavroZumbit {

/// The camera's shake. Shots ask for one, but it is switched off: nothing sets `Instance`, and Shake does nothing.
class CameraShake final : public Singleton<CameraShake> {
public:
    void Shake() {}
    Routine ShakeCoroutine();

    static inline Ref<CameraShake> Instance;
    float shakeDuration = 0.2f;
    float shakeMagnitude = 0.1f;
    Vec3 originalPosition;

private:
    void OnEnable() override;
};

} // namespace TavroZumbit
