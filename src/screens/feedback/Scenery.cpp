/*
 * Moves the background each frame: clouds glide along their own right axis and turn at world x
 * limits, while a backdrop follows the main camera and is resized to its view.
 */
#include "screens/feedback/Scenery.h"

#include "platform/paint/SpriteRenderer.h"
#include "platform/render/Camera.h"

namespace TavroZumbit {

void CloudAnimation::OnFrame() {
    Vec3 position = Object().Position() + Object().Right() * ((moveRight ? speed : -speed) * GameClock().delta);
    if (moveRight ? position.x > rightThreshold : position.x < leftThreshold) {
        // Putting the cloud back on the limit keeps the next frame from turning it again: with a
        // limit of 5, x = 5.03 becomes 5.
        position.x = moveRight ? rightThreshold : leftThreshold;
        moveRight = !moveRight;
    }
    Object().SetPosition(position);
}

void BackgroundBehavior::OnFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    // Stays just inside the far plane, since anything beyond it is clipped.
    Object().SetPosition(eye.Position() + eye.Forward() * (camera->farClip - 0.01f));
    Object().SetRotation(LookRotation(eye.Forward()));

    const Vec2 native = spriteRenderer->sprite.Size();
    const float shape = Ratio(native.x, native.y);
    const float height = 2 * camera->orthographicSize;
    const float width = height * camera->Aspect();
    // The sprite keeps its shape and overflows on one axis: a 2:1 sprite in a 15 by 10 view
    // becomes 20 by 10.
    spriteRenderer->size = camera->Aspect() > shape ? Vec2(width, Ratio(width, shape)) : Vec2(height * shape, height);
}

} // namespace TavroZumbit
