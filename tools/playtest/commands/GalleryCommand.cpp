/*
 * Starts a run only for its display and has the gallery written from it.
 */
#include "playtest/Gallery.h"
#include "playtest/commands/Commands.h"

namespace playtest {

platform::Action GalleryCommand(CLI::App& command, Session& session) {
    command.description("Write contact sheets of every model and every sprite to the shots folder");
    // The empty set-up takes the place of SetUpGame.
    return [&session] { WriteGallery(session.Start([](const auto&) {}).GetDisplay(), session.options.shots); };
}

} // namespace playtest
