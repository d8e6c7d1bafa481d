/*
 * Declares the builders that fill the start scene, the dashboard and the templates. The
 * dashboard's page, popup and dialog builders take the DashboardUI, whose fields they fill in. The
 * template builders get only a root to fill, and AddScreenTemplates registers them by name.
 */
#pragma once
// The screens' builders, one file each.

#include "foundation/Game.h"

namespace TavroZumbit {

// Forward declarations are enough here, since these classes appear only as reference parameters.
class DashBoardButtonManager;
class DashboardConfig;
class DashboardUI;

// In the start scene

/// `keptRoot` must outlive the start scene.
void AddStartUpScreen(SceneObject& keptRoot);
void AddUpdateDialog(SceneObject& scene);
void AddRateDialog(SceneObject& scene);
void AddPopupStack(SceneObject& scene);
void AddToasts(SceneObject& scene);
void AddTutorial(SceneObject& scene);
void AddResultScreen(SceneObject& scene);

// On the dashboard

void BuildStorePage(SceneObject& page, DashboardUI& dashboard);
void BuildHomePage(SceneObject& page, DashboardUI& dashboard, DashboardConfig& tabs);
void BuildUpgradePage(SceneObject& page, DashboardUI& dashboard);
void AddRescueScreen(DashboardUI& dashboard);
// Hangs the popup on dashboard.mainCanvas, as AddSettingsDialog does, so that field must be set
// beforehand.
void AddUpgradePopup(DashboardUI& dashboard);
void AddSettingsDialog(DashboardUI& dashboard, DashBoardButtonManager& buttons);
void AddDebugPanel(SceneObject& parent, Vec2 at);

// Templates

void BuildLoadingPopup(SceneObject& root);
void BuildToast(SceneObject& root);
void BuildFillIcon(SceneObject& root);
void BuildFillBurst(SceneObject& root);
// Reads UpgradeScrollView::instance and DDOLData::instance, so both must exist before a card is
// made.
void BuildUpgradeCard(SceneObject& root);
void BuildCarCard(SceneObject& root);

} // namespace TavroZumbit
