/*
 * Writes small data folders and loads them, to check how the loader merges presets, shares assets,
 * expands short forms and reports mistakes. The folder starts out complete and valid, and a test
 * then overwrites one file of it, so that a result or an error comes from that change. Loading
 * happens inside a short-lived engine that knows just the templates named by the data. The last
 * test does the same for settings, where a second file overrides the built-in one.
 */
#include <fmt/core.h>

#include "foundation/data/GameData.h"
#include "foundation/data/Settings.h"
#include "platform/core/Paths.h"
#include "support/Fails.h"
#include "support/Near.h"
#include "support/TemporaryFolder.h"

using namespace TavroZumbit;
using namespace testing;

namespace {

// Presets may build on each other and are merged member by member: a gunner takes its speed of 3
// from the robot but has its own health of 60. The values are chosen to lie at limits that the
// tests cross, such as a level's 50 coins, which just pay for a step costing 50. The preset that
// names itself does no harm until a level uses it.
constexpr const char* kPresets = R"({
  "run": {"sagmentDataScriptable": "meadow",
          "eachSagmentData": {"gameModeType": "ForwardMovement", "m_Speed": 0.2, "horizontalSpeed": 2,
                              "MinValue": -9, "MaxValue": 9, "startingTrigger": -40}},
  "level": {"WinDistance": 150, "CoinAmount": 50, "AutoKillEnemyThreshhold": -20, "AttackRangeOfTarget": 70,
            "AttackRangeOfTargetbackward": -5, "OwnPlayer": {"Prefab": "Heroes/Tavro"},
            "AllSagments": [{"preset": "run"}, {"preset": "run"}, {"preset": "run"}]},
  "robot": {"Prefab": "Robots/Tin", "TransformData": {"rotation": [0, 90, 0], "scale": [2, 2, 2]},
            "controllerClass": {"isEnemy": true, "TotalHealth": 20, "moveSpeed": 3}},
  "gunner": {"preset": "robot", "controllerClass": {"TotalHealth": 60, "weaponData": "pistol"}},
  "gate": {"prefab": "Boosters/Gate", "boosterData": {"isStatic": true}},
  "step": {"totalHealth": 100, "totalCoinAmt": 50,
           "gunData": {"Damage": 5, "MaxDamage": 50, "bullet_range": 60, "FireSpeed": 6000, "GateUpdateValue": 1}},
  "pistol": {"GunPrefab": "Guns/Pop", "BullateGunObjects": [{"BullatePrefab": "Shots/Pea"}],
             "UpgradeData": [{"preset": "step"}, {"preset": "step"}]},
  "car": {"LevelupName": "Zumbit", "eachGunBehaviour": ["pistol"]},
  "pair": [[-2, 0], [2, 3]],
  "ouroboros": {"preset": "ouroboros"}
})";

// The three cars share a preset and differ only in their card, which is set beside the preset's
// name.
constexpr const char* kCampaign = R"({
  "levelProgessClasses": [{"ModelUnProgress": "icons/coin", "AllLevelData": ["01", "02", "03"]}],
  "AllLevelUpData": ["tavro", {"preset": "car", "cardType": "Z1"}, {"preset": "car", "cardType": "Z2"},
                     {"preset": "car", "cardType": "Z3"}]
})";

// Ten entries, because the loader asks for the steps 0 to 9.
constexpr const char* kTutorial = R"([{}, {"ImageId": 4, "TimeInterval": 10}, {}, {}, {}, {"ImageId": -1},
  {"ImageId": -2}, {"ImageId": 5, "TimeInterval": 40}, {}, {"ImageId": -3}])";

/// The smallest data folder that loads.
struct DataFolder : TemporaryFolder {
    DataFolder() {
        Write("presets/all.json", kPresets);
        Write("campaign.json", kCampaign);
        Write("tutorial.json", kTutorial);
        Write("roads/meadow.json", R"({"MainObject": "Roads/lane"})");
        Write("weapons/pistol.json", R"({"preset": "pistol"})");
        Write("upgrades/tavro.json", R"({"LevelupName": "Tavro", "eachGunBehaviour": ["pistol"]})");
        // Each level needs its own number but nothing else special; the one member given here
        // keeps the text after the comma from being empty.
        for (int number = 1; number <= 3; ++number) WriteLevel(number, R"("cardValue": 1)");
        // The real sound table is used, since the loaded list is expected to have an entry for
        // each clip name.
        std::filesystem::copy(ProgramFolder() + "/data/sounds.json", Path());
    }

    // Pastes the members as text behind the preset and the number, so they must not be empty. For
    // level 2 and "Coins": 5 the file reads {"preset": "level", "LevelIndex": 2, "Coins": 5}. A
    // second call for the same number replaces the file.
    void WriteLevel(int number, std::string_view members) const {
        Write(fmt::format("levels/0{}.json", number),
              fmt::format(R"({{"preset": "level", "LevelIndex": {}, {}}})", number, members));
    }

    // The templates have to be registered before loading, as the loader looks up the prefabs by
    // name. Their builders can be empty, because nothing is instantiated. The engine ends with
    // this function, so a test may use the returned data but cannot count on the engine.
    GameData Load() const {
        Engine engine;
        for (const char* name : {"Heroes/Tavro", "Robots/Tin", "Obstacles/Box", "Boosters/Group", "Boosters/Gate",
                                 "Guns/Pop", "Shots/Pea", "Roads/lane"}) {
            Use<TemplateLibrary>().Add(name, [](SceneObject&) {});
        }
        return LoadGameData(Path());
    }
};

} // namespace

TEST(DataFiles, MergePresetsAndShareAssets) {
    const DataFolder folder;
    // The first enemy sets only its position and must keep the preset's rotation and scale. The
    // second gives its rotation as four numbers, a quaternion, where the preset uses three angles
    // in degrees.
    folder.WriteLevel(2, R"("AllEnemies": [{"preset": "gunner", "TransformData": {"position": [4, 0, 120]}},
                                           {"preset": "robot", "TransformData": {"rotation": [0, 1, 0, 0]}}])");
    const GameData data = folder.Load();
    const LevelData& level = *data.LevelProgressData->levelProgessClasses[0].AllLevelData[1];

    const PlayerControlData& gunner = level.AllEnemies[0];
    EXPECT_EQ(gunner.controllerClass.TotalHealth, 60);
    EXPECT_EQ(gunner.controllerClass.moveSpeed, 3);
    EXPECT_THAT(gunner.TransformData.position, IsNear(Vec3(4, 0, 120)));
    EXPECT_THAT(gunner.TransformData.scale, IsNear(Vec3(2)));
    // A turn of 90 degrees about the upright axis takes forward to the right.
    EXPECT_THAT(gunner.TransformData.rotation * kForward, IsNear(kRight));
    // The quaternion stands for half a turn, so this robot faces backward.
    EXPECT_THAT(level.AllEnemies[1].TransformData.rotation * kForward, IsNear(-kForward));
    // Compares the assets themselves and not their contents: a robot and a hero that name the same
    // weapon must share one object.
    EXPECT_EQ(gunner.controllerClass.weaponData, data.AllLevelUpData[0]->eachGunBehaviour[0]);

    // No file sets this member or the car, so both show what the loader leaves in place by
    // default.
    EXPECT_EQ(level.CameraAnimationTime, 2);
    EXPECT_FALSE(level.OwnCar.Prefab);
    EXPECT_THAT(data.AudioDataList, SizeIs(kEnumMembers<ClipName>.size()));
}

TEST(DataFiles, PlaceAFormationOrARowOfBoostersFromOneLine) {
    const DataFolder folder;
    folder.WriteLevel(2, R"(
        "AllEnemies": [{"preset": "robot", "at": [1, 50], "formation": "pair", "time": 4}],
        "AllObstacle": [{"Prefab": "Obstacles/Box", "at": [5, 70], "obstcleData": {"HP": 1}, "boosterData":
                         {"prefab": "Boosters/Group", "transformData": {"position": [0, 4, 0]}, "boosters": [["gate", 7]]}}],
        "AllBoosterData": [{"prefab": "Boosters/Group", "at": [0, 90], "boosters": [["gate", 1], ["gate", 2], ["gate", 3]]}])");
    const GameData data = folder.Load();
    const LevelData& level = *data.LevelProgressData->levelProgessClasses[0].AllLevelData[1];

    ASSERT_THAT(level.AllEnemies, SizeIs(2));
    // The formation's second offset, 2 to the side and 3 ahead, is added to the place of the
    // entry: (1 + 2, 0, 50 + 3).
    EXPECT_THAT(level.AllEnemies[1].TransformData.position, IsNear(Vec3(3, 0, 53)));
    // The one short member "time" has to set both the way of spawning and the moment.
    EXPECT_EQ(level.AllEnemies[1].controllerClass.obstacleType, ObstacleSpawnType::SpawnByTime);
    EXPECT_EQ(level.AllEnemies[1].controllerClass.spawnTime, 4);

    const EachBoosterData& prize = level.AllObstacle[0].boosterData.boosterParentData.listBooster.at(0);
    // A prize stands relative to its obstacle: (5, 0, 70) plus the group's own (0, 4, 0).
    EXPECT_THAT(prize.transformData.position, IsNear(Vec3(5, 4, 70)));

    const auto& gates = level.AllBoosterData[0].boosterParentData.listBooster;
    ASSERT_THAT(gates, SizeIs(3));
    // The middle gate comes first in the list, although it was written second.
    EXPECT_EQ(gates[0].boosterData.BoosterValue, 2);
    for (const EachBoosterData& gate : gates) {
        // The values 1, 2 and 3 double as places from left to right, so x comes to -9, 0 and 9
        // whatever the order of the list.
        EXPECT_THAT(gate.transformData.position, IsNear(Vec3(9 * (gate.boosterData.BoosterValue - 2), 0, 90)));
    }
}

TEST(DataFiles, ABadLevelNamesItsFileAndField) {
    // Each case holds the members for level 2 and the start of the message they must cause.
    // Positions in a message count the entries as written: in the first case the pair becomes two
    // robots, yet the empty entry behind it is still number 1.
    const std::pair<const char*, const char*> cases[] = {
        {R"("AllEnemies": [{"preset": "robot", "formation": "pair"}, {}])", "AllEnemies[1].Prefab: must be set"},
        {R"("AllBoosterData": [{"boosters": [["gate"]]}])", "AllBoosterData[0].boosters[0]: must be a preset's name"},
        {R"("Coins": 5)", "Coins: there is no such field"},
        {R"("CoinAmount": "5")", "CoinAmount: must be a number"},
        {R"("CoinAmount": 49)", "CoinAmount: must pay the 50 coins"},
        {R"("cardType": "Z9")", "cardType: \"Z9\" is not one of TX, Z1, Z2, Z3"},
        {R"("AutoKillEnemyThreshhold": 20)", "AutoKillEnemyThreshhold: must be below 0"},
        {R"("OwnCar": {"TransformData": {"scale": [1]}})", "OwnCar.TransformData.scale: must be a list of 3"},
        {R"("AllEnemies": [{"Prefab": "TinBrut"}])", "AllEnemies[0].Prefab: no template named \"TinBrut\""},
        {R"("AllEnemies": [{"Prefab": "Guns/Pop"}])", "AllEnemies[0].Prefab: \"Guns/Pop\" is the wrong kind"},
        {R"("AllSagments": [{"preset": "run", "eachSagmentData": {"MaxValue": 100000}}])",
         "AllSagments[0].eachSagmentData.MaxValue: lies more than 50 to the side"},
        {R"("AllEnemies": [{"preset": "robt"}])", "AllEnemies[0].preset: no preset named \"robt\""},
        {R"("AllEnemies": [{"preset": "gunner", "controllerClass": {"weaponUpgrade": "Upgrade_3"}}])",
         "AllEnemies[0].controllerClass.weaponUpgrade: its weapon has no such step"},
        {R"("AllEnemies": [{"preset": "robot", "TransformData": {"position": [0, 0, 301]}}])",
         "AllEnemies[0].TransformData.position: lies beyond the road"},
        {R"("AllSagments": [{"preset": "run"}])", "AllSagments: a running level needs at least three"},
        {R"("AllSagments": [{"sagmentDataScriptable": "moon"}])",
         "AllSagments[0].sagmentDataScriptable: there is no file"},
        {R"("AllSagments": [{"sagmentDataScriptable": "../campaign"}])",
         "AllSagments[0].sagmentDataScriptable: a name cannot"},
        {R"("AllSagments": [{"preset": "run", "eachSagmentData": {"gameModeType": "JoystickMovement"}}])",
         "AllSagments[0].eachSagmentData.BottomValue: must be -23"},
        {R"("AllBoosterData": [{"prefab": "Boosters/Group", "boosterParentData": {"listBooster": [
             {"preset": "gate", "transformData": {"position": [-9, 0, 0]}}, {"preset": "gate"},
             {"preset": "gate", "transformData": {"position": [9, 0, 0]}}]}}])",
         "AllBoosterData[0].boosterParentData.listBooster[2].transformData.position: gates stand 9 apart"}};
    const DataFolder folder;
    for (const auto& [members, message] : cases) {
        // One folder serves for all cases, since each replaces the same level file and leaves
        // nothing of the case before.
        folder.WriteLevel(2, members);
        EXPECT_THAT([&] { folder.Load(); }, FailsWith(std::string("levels/02.json: ") + message));
    }
}

TEST(DataFiles, AnyOtherBadFileIsNamedToo) {
    // The message names the file that holds the mistake, which need not be the one that was
    // written: a level that uses a faulty preset is reported under the presets' file. Limits are
    // tried one step beyond, as with a damage of 51 where the preset's maximum is 50.
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } cases[] = {
        {"campaign.json", "{\n,", "campaign.json: parse error at line 2"},
        {"levels/03.json", R"({"preset": "level", "LevelIndex": 4})", "03.json: LevelIndex: must be 3"},
        {"levels/03.json", R"({"preset": "ouroboros"})", "all.json: ouroboros.preset: the presets name each other"},
        {"levels/03.json", R"({"preset": "robot"})", "all.json: robot.Prefab: there is no such field"},
        {"presets/more.json", R"({"robot": {}})", "more.json: robot: there is a preset of this name"},
        {"upgrades/tavro.json", R"({"CardImage": "icons/nope"})", "tavro.json: CardImage: no sprite named"},
        {"upgrades/tavro.json", R"({"preset": "car"})", "tavro.json: LevelupName: the lead's name"},
        {"weapons/pistol.json",
         R"({"preset": "pistol", "UpgradeData": [{"preset": "step"}, {"preset": "step", "gunData": {"Damage": 51}}]})",
         "pistol.json: UpgradeData[1].gunData.Damage: must lie between its minimum (0) and its maximum (50)"},
        {"tutorial.json", "[{}]", "tutorial.json: needs the steps 0 to 9"},
        {"sounds.json", R"([{"Clip": "kazoo"}])", "sounds.json: [0].Clip: "},
        {"sounds.json", R"([{"Clip": "coin", "pitch": 1, "volume": 2}])", "sounds.json: [0].volume: must be from 0"}};
    for (const auto& [file, text, message] : cases) {
        // The cases write different files, so each needs a new folder; otherwise the bad file of
        // one case would still be there in the next.
        const DataFolder folder;
        folder.Write(file, text);
        EXPECT_THAT([&] { folder.Load(); }, FailsWith(message));
    }
}

TEST(DataFiles, SettingsAreOverriddenOneByOneAndChecked) {
    const TemporaryFolder folder;
    const std::string builtIn = ProgramFolder() + "/data/settings.json";
    const auto load = [&](const char* overrides) {
        // Writing gives back what the loader takes as its second file, so each call tests one set
        // of overrides on top of the built-in settings.
        return LoadSettings(builtIn, folder.Write("mine.json", overrides));
    };

    const Settings settings = load(R"({"Mail": "me@example.org"})");
    EXPECT_EQ(settings.Mail, "me@example.org");
    // A member that the second file leaves out must be the same as when the built-in settings are
    // loaded alone.
    EXPECT_EQ(settings.URL_TC, LoadSettings(builtIn).URL_TC);
    // The misspelt name must be refused and not ignored, or the player's setting would be lost
    // without a word.
    EXPECT_THAT([&] { load(R"({"Male": ""})"); }, FailsWith("mine.json: Male: there is no such field"));
    EXPECT_THAT([&] { load(R"({"CipherKey": "short"})"); }, FailsWith("mine.json: CipherKey: must be exactly 32"));
}
