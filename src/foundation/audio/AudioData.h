/*
 * Defines the names by which clips are requested and the record that ties a name to its clip and
 * playback values.
 */
#pragma once

#include "foundation/Game.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/EnumName.h"

namespace TavroZumbit {

BOOST_DEFINE_ENUM_CLASS(ClipName, Music_GamePlay, Music_Dashboard, Sound_ButtonClick, Sound_GameWin, Sound_GameLoss,
                        Sound_AbilityGain, Sound_AbilityLoss, Enemy_Kill, Area_Fill);

/// One entry of the clip table.
struct AudioData {
    ClipName Name{};
    AudioClip Clip;
    // The default of 0 doesn't pass CheckSounds, so each entry must set it.
    float pitch = 0;
    float volume = 0; ///< 0 to 1.
};

} // namespace TavroZumbit
