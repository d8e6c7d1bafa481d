/*
 * Connects the debug panel's controls to the score and the saved level. The dropdown's last choice
 * is remembered and decides which card is handed out.
 */
#include "screens/debug/TestingControls.h"

#include <charconv>

#include "foundation/StaticData.h"
#include "foundation/state/ScoreHandles.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextField.h"

namespace TavroZumbit {

void TestingControls::OnFirstFrame() {
    dropdown->onValueChanged.Add(*this, [this](int index) { OnDropdownValueChanged(index); });
}

void TestingControls::OnAddCoin() {
    ScoreHandles::instance->AddCoins(1000);
}

void TestingControls::OnAddCard() {
    ScoreHandles::instance->AddCards(CardType(currentSelection), 5);
}

void TestingControls::OnLevelEnter() {
    const std::string_view typed = inputLevel->text;
    int level = 0;
    const auto [end, error] = std::from_chars(typed.begin(), typed.end(), level);
    // Requires the whole text to be a number, so "12a" is ignored, as is one too large for an int.
    // Typing 5 stores 4.
    if (error == std::errc{} && end == typed.end()) StaticData::playerData.LevelNumber = SaturatingAdd(level, -1);
}

} // namespace TavroZumbit
