#pragma once
// Components with which a designer notes on a scene object the asset that it was laid out for.

#include "foundation/model/LevelData.h"

namespace TavroZumbit {

class LevelManager final : public Component {
public:
    Asset<LevelData> levelData;
    int levelNumber = 0;
};

class SagmentManager final : public Component {
public:
    std::string SagmentName;
    Asset<SagmentDataScriptable> sagmentData;
    std::vector<Asset<SagmentDataScriptable>> AllSagmentData;
};

} // namespace TavroZumbit
