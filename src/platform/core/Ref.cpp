/*
 * Hands out the slots by which a Ref tells whether its object still lives.
 */
#include "platform/core/Ref.h"

#include <vector>

namespace platform {
namespace {

struct SlotTable {
    std::vector<uint32_t> generations{0};
    std::vector<uint32_t> free;
};

SlotTable& Slots() {
    static auto* table = new SlotTable; // Never freed: static Refs may still be read while the program exits.
    return *table;
}

} // namespace

Tracked::Tracked() {
    SlotTable& table = Slots();
    if (table.free.empty()) {
        slot = uint32_t(table.generations.size());
        table.generations.push_back(0);
        // Growing may move the array, so the pointer that each Ref reads through is renewed.
        generations = table.generations.data();
    } else {
        slot = table.free.back();
        table.free.pop_back();
    }
}

Tracked::~Tracked() {
    SlotTable& table = Slots();
    // Must change before the slot is reused: a Ref that noted generation 0 finds 1 and reads as
    // empty, even with a new object in the slot.
    ++table.generations[slot];
    table.free.push_back(slot);
}

void Tracked::FailEmpty(std::string_view type) {
    Fail("used an empty Ref<" + std::string(type) + ">: it was never set, or its object has been destroyed");
}

} // namespace platform
