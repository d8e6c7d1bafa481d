/*
 * Keeps open panels in a first-in, first-out queue and sends the back key to the one at its head.
 * Pressing the key only clicks that panel's close button; the entry leaves the queue when
 * PopScreeen is called. Pushing and peeking first drop destroyed panels, so a dead entry can't
 * block the head.
 */
#include "screens/input/QueueManager.h"

#include "foundation/utility/LogData.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "screens/input/InputController.h"
#include "services/ads/RewardManager.h"

namespace TavroZumbit {

void QueueManager::OnFrame() {
    // The back key obeys the global input lock, so it can't close a panel while input is off.
    if (!Use<Input>().KeyWentDown(Key::Back) || !InputController::CanInput) return;
    if (RewardManager::instance->IsAdShowing()) return;
    IsBackButtonClicked = true;
    OnBackButtonPressed();
}

void QueueManager::PushScreen(PopupEnumAction* enumAction) {
    DropDestroyedPanels();
    std::optional<Ref<PopupEnumAction>> entry;
    if (enumAction) entry.emplace(enumAction);
    // Entries without a value compare equal, so the queue holds at most one of them from here.
    if (std::ranges::find(Queues, entry) == Queues.end()) Queues.push_back(entry);
}

PopupEnumAction* QueueManager::PopScreeen() {
    // Peeking first clears destroyed panels, so the entry removed next is the one returned.
    PopupEnumAction* head = PeekScreen();
    if (!Queues.empty()) Queues.pop_front();
    return head;
}

PopupEnumAction* QueueManager::PeekScreen() {
    DropDestroyedPanels();
    // Null means either an empty queue or a head without a PopupEnumAction; in both cases the back
    // key does nothing.
    return !Queues.empty() && Queues.front() ? Queues.front()->Get() : nullptr;
}

void QueueManager::OnBackButtonPressed() {
    LogData::Log("OnBackButtonPressed called");
    const PopupEnumAction* head = PeekScreen();
    LogData::Log("Removing sceen" + (head ? head->Object().name : ""));
    if (!head) return;
    const Button& close = *head->CloseButton;
    if (close.interactable && close.Object().IsActiveSelf()) close.onClick();
}

void QueueManager::DropDestroyedPanels() {
    // Entries without a value are kept, because they hold a turn for a panel that can't be
    // tracked.
    std::erase_if(Queues, [](const auto& entry) { return entry && !*entry; });
}

} // namespace TavroZumbit
