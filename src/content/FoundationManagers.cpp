/*
 * Adds three child objects to a scene, each carrying one manager. The registry and the audio
 * player are filled from the loaded GameData at once, so that data must be complete before the
 * call. The progress hub takes nothing from it.
 */
#include "content/FoundationManagers.h"

#include "foundation/audio/AudioManager.h"
#include "foundation/data/DDOLData.h"
#include "foundation/data/GameData.h"
#include "foundation/state/ScoreHandles.h"

namespace TavroZumbit {

void AddFoundationManagers(SceneObject& scene, const GameData& data) {
    auto& registry = scene.AddChild("DDOLData").Add<DDOLData>();
    registry.AllLevelUpData = data.AllLevelUpData;
    registry.LevelProgressData = data.LevelProgressData;

    scene.AddChild("ScoreHandles").Add<ScoreHandles>();

    auto& audio = scene.AddChild("AudioManager").Add<AudioManager>();
    audio.AudioDataList = data.AudioDataList;
    // Gives each channel an AudioSource of its own on the shared object; a channel missing from
    // this list would stay unset.
    for (Ref<AudioSource>* source :
         {&audio.BGMAudioSource_Background, &audio.BGMAudioSource1, &audio.BGMAudioSource2, &audio.SFXAudioSource1,
          &audio.SFXAudioSource2, &audio.SFXAudioSource3, &audio.SFXAudioSource4}) {
        *source = audio.Object().Add<AudioSource>();
    }
}

} // namespace TavroZumbit
