// The soft edges of the store and upgrade pages, which appear once their page has slid in.

#include "platform/ui/Ui.h"
#include "screens/dashboard/DashboardUI.h"

namespace TavroZumbit {
namespace {

using Edges = std::initializer_list<Ref<Image>>;

/// All take the first one's colour.
void Clear(Edges edges) {
    const Color clear{Vec3((*edges.begin())->color), 0};
    for (const Ref<Image>& edge : edges) edge->color = clear;
}

void FadeIn(Edges edges, float delay, float seconds) {
    Clear(edges);
    for (const Ref<Image>& edge : edges) tween::Fade(*edge, 1, seconds).Delay(delay);
}

} // namespace

void DashboardUI::FadeOutImages() {
    Clear({UpgradeTopFade, UpgradeBottomFade});
}

void DashboardUI::FadeOutStoreImages() {
    Clear({StoreTopFade, StoreTopFade1, StoreTopFade2, StoreBottomFade});
}

void DashboardUI::FadeUpGradeImages(float Delay, float Time) {
    FadeIn({UpgradeTopFade, UpgradeBottomFade}, Delay, Time);
}

void DashboardUI::FadeStoreImages(float Delay, float Time) {
    FadeIn({StoreTopFade, StoreTopFade1, StoreTopFade2, StoreBottomFade}, Delay, Time);
}

} // namespace TavroZumbit
