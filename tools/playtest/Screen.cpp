/*
 * Works out from the scene what shows and what would take a tap. ShownObjects gathers objects from
 * the graphics in view, AnswersTap tests one of them against the pointer router and the graphic
 * hit at its middle, and the queries by name filter the same list through IsNamed. VisibleTexts
 * goes its own way, through world labels, canvas labels and the immediate GUI. Nothing is kept
 * between calls, so an answer can be out of date after the next step of the game.
 */
#include "playtest/Screen.h"

#include <unordered_set>

#include "platform/input/Input.h"
#include "platform/paint/Rects.h"
#include "platform/paint/WorldText.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/ImmediateGui.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Ui.h"

namespace playtest {

using namespace platform;

namespace {

const Rect kScreen{{}, kReferenceScreen};

struct Shown {
    SceneObject* object;
    Vec2 place;
};

bool IsInView(Vec2 point, const Placement& placement) {
    return kScreen.Contains(point) && (!placement.clip || placement.clip->Contains(point));
}

Vec2 MiddleOf(const SceneObject& object) {
    const auto* rect = object.Find<UiRect>();
    // Without a UiRect, the fourth column of the matrix tells where the object's own origin lands.
    return rect ? rect->ScreenCenter() : Vec2(LocalToScreen(object)[3]);
}

/// The objects with a graphic in view, and those above them.
std::vector<Shown> ShownObjects() {
    std::vector<Shown> shown;
    std::unordered_set<const SceneObject*> seen;
    VisitAllGraphics([&](const Graphic& graphic, const Placement& placement) {
        if (!IsInView(graphic.GetRect().ScreenCenter(), placement)) return;
        // Climbing stops at the first object already seen, since those above it were visited then.
        // An object whose middle is off the screen counts as seen but is not listed.
        for (SceneObject* object = &graphic.Object(); object && seen.insert(object).second; object = object->Parent()) {
            if (const Vec2 place = MiddleOf(*object); kScreen.Contains(place)) shown.push_back({object, place});
        }
    });
    return shown;
}

bool AnswersTap(const Shown& shown) {
    SceneObject* object = shown.object;
    const auto* router = Engine::Current().Find<PointerRouter>();
    const auto* button = object->Find<Button>();
    if (!router || !router->IsOpen() || (button && !button->interactable)) return false;

    const auto handlesFrom = [object](SceneObject* start) {
        return FindHandling<PointerClickHandler>(start) == object ||
               FindHandling<PointerDownHandler>(start) == object || FindHandling<PointerUpHandler>(start) == object;
    };
    // Asking the object itself first spares the hit test where it handles nothing. The hit may be
    // another object, such as a button's label, as long as its handler is this one.
    const Graphic* hit = handlesFrom(object) ? GraphicAt(shown.place) : nullptr;
    return hit && handlesFrom(&hit->Object());
}

bool IsNamed(const SceneObject& object, std::string_view path) {
    if (path == object.name) return true;
    if (!path.ends_with("/" + object.name)) return false;
    path.remove_suffix(object.name.size() + 1);
    // Objects in between may be left out: "Settings/Close" also fits a Close in a Panel in
    // Settings. The search goes on past a nearer object that has the right name but the wrong ones
    // above it.
    for (const SceneObject* above = object.Parent(); above; above = above->Parent()) {
        if (IsNamed(*above, path)) return true;
    }
    return false;
}

std::vector<Shown> ShownNamed(std::string_view name) {
    std::vector<Shown> shown = ShownObjects();
    std::erase_if(shown, [name](const Shown& one) { return !IsNamed(*one.object, name); });
    return shown;
}

void AddWorldTexts(std::vector<std::string>& texts) {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    for (const SceneObject* root : Use<World>().Roots()) {
        for (const WorldText* label : root->FindAllInChildren<WorldText>()) {
            const Vec3 seen = camera->WorldToScreen(label->Object().Position());
            // The depth test is needed because a point behind the camera can also project into the
            // screen's rectangle.
            const bool inView = seen.z > camera->nearClip && seen.z < camera->farClip && kScreen.Contains(seen);
            if (label->IsLive() && inView) texts.push_back(label->PlainText());
        }
    }
}

} // namespace

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    AddWorldTexts(texts);
    VisitAllGraphics([&texts](const Graphic& graphic, const Placement& placement) {
        const auto* label = dynamic_cast<const Text*>(&graphic);
        if (!label || label->color.a * placement.alpha <= 0) return;
        // A label scaled to nothing can still have its centre in view, so the transform is tried
        // on a rectangle to see whether an area is left.
        const bool hasSize = !IsEmpty(BoundsOf(placement.toScreen, kScreen));
        if (hasSize && IsInView(label->GetRect().ScreenCenter(), placement)) texts.push_back(label->PlainText());
    });
    if (const auto* gui = Engine::Current().Find<ImmediateGui>()) {
        for (const ImmediateGui::Entry& label : gui->Shown()) texts.push_back(label.text);
    }
    std::erase(texts, "");
    return texts;
}

std::vector<Tappable> Tappables() {
    std::vector<Tappable> tappables;
    for (const Shown& shown : ShownObjects()) {
        if (AnswersTap(shown)) tappables.push_back({shown.object->name, shown.place});
    }
    return tappables;
}

bool CanTap(std::string_view name) {
    return std::ranges::any_of(ShownNamed(name), AnswersTap);
}

std::optional<Vec2> PlaceOf(std::string_view name) {
    const std::vector<Shown> named = ShownNamed(name);
    if (named.empty()) return {};
    const auto answering = std::ranges::find_if(named, AnswersTap);
    return (answering != named.end() ? *answering : named.front()).place;
}

} // namespace playtest
