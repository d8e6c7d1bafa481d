/*
 * Collects typed text while `typing` is set, and copies text, cursor or placeholder to the label
 * in each frame.
 */
#include "platform/ui/TextField.h"

#include "platform/input/Input.h"

namespace platform {
namespace {

void EraseLastCharacter(std::string& utf8) {
    // UTF-8 continuation bytes have the form 10xxxxxx. For "é", bytes C3 A9, the loop drops A9 and
    // the line after it drops C3.
    const auto continues = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (!utf8.empty() && continues(utf8.back())) utf8.pop_back();
    if (!utf8.empty()) utf8.pop_back();
}

} // namespace

void TextField::OnFrame() {
    if (typing) ReadKeys();
    if (label) label->text = typing ? text + "|" : text.empty() ? placeholder : text;
}

void TextField::OnPointerClick(const Pointer&) {
    typing = true;
    clickFrame = GameClock().frame;
}

void TextField::ReadKeys() {
    const Input& input = Use<Input>();
    text += input.TypedText();
    if (input.KeyWentDown(Key::Erase)) EraseLastCharacter(text);
    // A press in the same frame as the click does not count, or it would end the typing just
    // begun.
    const bool pressedAgain = input.PointerWentDown() && GameClock().frame != clickFrame;
    if (pressedAgain || input.KeyWentDown(Key::Enter)) typing = false;
}

} // namespace platform
