#pragma once
// The stretches of the way through the menus that many playtests share. Each is Stuck if it does not get there.

namespace playtest {

class Driver;

/// Until the dashboard stands uncovered and takes input, after the start-up or a scene switch.
void AwaitDashboard(Driver& driver);

bool ShowsTutorialStep(int step);
void AwaitTutorialStep(Driver& driver, int step);

/// From the home page, or from a switch that is under way, to the first moment of play, in the car that is offered.
void StartLevel(Driver& driver);

/// From any page to the upgrade popup of a controller, at rest.
void OpenUpgradePopup(Driver& driver, int controller);

} // namespace playtest
