#pragma once

#include "foundation/audio/AudioData.h"
#include "foundation/model/IntroData.h"
#include "foundation/model/LevelData.h"

namespace TavroZumbit {

/// All the designers' data. The scenes hand the run's, `Use<GameData>()`, to the managers that hold it.
struct GameData {
    Asset<TavroZumbit::LevelProgressData> LevelProgressData;
    std::vector<Asset<LevelUpScriptable>> AllLevelUpData;
    std::vector<IntroData> introDatas;
    std::vector<AudioData> AudioDataList;
};

/// Reads and checks the files described in docs/data.md. The templates they name must be in the run's library already.
/// Bad data is a Failure that names the file and the field.
GameData LoadGameData(const std::string& folder);

} // namespace TavroZumbit
