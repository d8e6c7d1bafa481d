/*
 * Gathers the whole cast in one list, so that all models are built before the first is written,
 * then passes them singly to WriteGlb.
 */
#include "cast/Cast.h"

#include "cast/Bosses.h"
#include "cast/Guns.h"
#include "cast/Robots.h"
#include "cast/SmallThings.h"
#include "cast/Tavro.h"
#include "cast/Zumbit.h"
#include "kit/Glb.h"

namespace art {

void WriteCast(const std::filesystem::path& folder) {
    for (const auto& group : {{Tavro(), Zumbit()}, Robots(), Bosses(), Guns(), SmallThings()}) {
        for (const Model& model : group) WriteGlb(model, folder);
    }
}

} // namespace art
