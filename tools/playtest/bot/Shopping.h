#pragma once
// How the bot spends its coins. Controllers are given by their index: 0 is Tavro, and the cars follow.

namespace playtest {

class Driver;

/// From the home page, buys the cheapest step for Tavro or his best-liked car until the coins run out, and goes back.
/// He likes each new car better than the last, up to `favouriteCar`: what he spent on the earlier ones is lost.
void SpendCoins(Driver& driver, int favouriteCar);

/// As the upgrade popup shows it.
int AttackOf(int controller);

/// The unlocked car that shows the highest attack, up to `favouriteCar`.
int StrongestCar(int favouriteCar);

} // namespace playtest
