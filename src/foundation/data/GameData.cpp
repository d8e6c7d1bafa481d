/*
 * Turns the JSON files of a data folder into the records the game runs on, then hands them to the
 * rules. One DataReader serves the whole load: its constructor indexes the presets, and later
 * reads draw on them and on the assets already loaded. Reading recurses by type, so a record reads
 * its members, and a member that names an asset may open a further file. Along the way the reader
 * notes where assets and level entries were written. A file must be read in full before its check,
 * which looks those places up.
 */
#include "foundation/data/GameData.h"

#include <filesystem>
#include <list>
#include <set>

#include <fmt/core.h>

#include "foundation/data/DataDescriptions.h"
#include "foundation/data/Placement.h"
#include "platform/core/Paths.h"
#include "platform/storage/Files.h"
#include "platform/storage/RecordJson.h"

namespace TavroZumbit {
namespace {

constexpr std::string_view kPresetMember = "preset";
constexpr int kLongestPresetChain = 16;

/// The folder in which an asset of that kind is found by name.
constexpr std::string_view FolderOf(const LevelData*) {
    return "levels";
}
// In these overloads the pointer only selects the kind, so AssetNamed passes a null one of the
// type it wants.
constexpr std::string_view FolderOf(const SagmentDataScriptable*) {
    return "roads";
}
constexpr std::string_view FolderOf(const LevelUpScriptable*) {
    return "upgrades";
}
constexpr std::string_view FolderOf(const GunsBehavious*) {
    return "weapons";
}
constexpr std::string_view FolderOf(const UpgradeDataScriptable*) {
    return "weapons/steps";
}

/// A name stays inside its folder.
const std::string& FileName(const JsonField& json) {
    const std::string& name = json.Text();
    // Slashes pass, so "city/one" finds a file in a sub-folder. Two dots in a row are refused
    // anywhere, even in "a..b".
    json.Place().Require(name.find("..") == name.npos, "a name cannot contain \"..\"");
    return name;
}

/// Removes the member of that name from the list, and gives its value.
std::optional<JsonField> Take(std::vector<JsonMember>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &JsonMember::name);
    if (found == members.end()) return {};
    // Copied out before the erase, which moves the later members down over this one.
    const JsonField value = found->value;
    members.erase(found);
    return value;
}

/// The JSON dialect of the data folder: strict, with presets, and with references by name that are checked.
class DataReader : public StrictJson {
public:
    explicit DataReader(std::string dataFolder) : folder(std::move(dataFolder)) { FindPresets(); }

    /// Reads a file at the top of the folder, and gives its place.
    template <class T>
    JsonPlace ReadWhole(std::string_view name, T& value) {
        const JsonFile file(fmt::format("{}/{}", folder, name));
        ReadJson(file.Root(), value, *this);
        return file.Root().Place();
    }

    template <class Record>
    requires boost::describe::has_describe_members<Record>::value void Read(const JsonField& json, Record& record) {
        // For a LevelBoosterData this picks the overload that also knows "boosters"; other records
        // go to the template.
        ReadMembers(json.Members(), record);
    }

    /// A line of a level's enemies, obstacles or boosters may have a Placement, and stand for a whole formation.
    template <class Entry>
    requires requires(Placement placement, Entry entry) { placement.ApplyTo(entry); }
    void Read(const JsonField& json, std::vector<Entry>& entries) {
        // A list replaces the one that a preset gave, rather than adding to it.
        entries.clear();
        // Kept beside the entries, one for one, because their addresses change whenever the vector
        // grows.
        std::vector<JsonPlace> lines;
        for (const JsonField& line : json.Elements()) {
            std::vector<JsonMember> members = line.Members();
            Placement placement;
            if (const auto at = Take(members, "at")) Read(*at, placement.at);
            if (const auto time = Take(members, "time")) placement.time = time->Float();
            std::vector<Vec2> spots{Vec2()};
            if (const auto formation = Take(members, "formation")) ReadJson(PresetNamed(*formation), spots, *this);

            Entry entry;
            // The shorthand members have been taken out by now, so what is left belongs to the
            // entry or is its preset.
            ReadMembers(std::move(members), entry);
            // Each spot gives one copy of the entry. A line at (3, 40) whose formation has the
            // spots (-2, 0) and (2, 0) gives two, moved by (1, 40) and (5, 40), both with the
            // line's time.
            for (const Vec2& spot : spots) {
                Placement{placement.at + spot, placement.time}.ApplyTo(entries.emplace_back(entry));
                lines.push_back(line.Place());
            }
        }
        // The vector has its final size here, so the addresses hold. Moving the whole vector later
        // keeps them, but copying it or adding to it would not.
        for (size_t i = 0; i < entries.size(); ++i) places.entries[&entries[i]] = lines[i];
    }

    /// An asset is named, or else written out in place.
    template <class T>
    void Read(const JsonField& json, Asset<T>& asset) {
        if (json.Value().As<std::string>()) {
            asset = AssetNamed<T>(json);
        } else {
            // Starts from a copy of the asset that a preset set, so omitted members keep its
            // values. Writing into the original would change it for every record that shares it.
            asset = asset ? std::make_shared<T>(*asset) : std::make_shared<T>();
            Read(json, *asset);
            places[asset] = json.Place();
        }
    }

    template <int kLength>
    void Read(const JsonField& json, glm::vec<kLength, float>& vector) {
        const std::vector<JsonField> numbers = json.Elements();
        if (numbers.size() != kLength) json.Reject(fmt::format("must be a list of {} numbers", kLength));
        for (int i = 0; i < kLength; ++i) vector[i] = numbers[i].Float();
    }

    void Read(const JsonField& json, Quat& rotation) {
        const std::vector<JsonField> numbers = json.Elements();
        if (numbers.size() == 3) {
            rotation = Euler({numbers[0].Float(), numbers[1].Float(), numbers[2].Float()});
        } else if (numbers.size() == 4) {
            // The file puts w last and the constructor takes it first, hence index 3 at the front.
            // Normalising lets rounded numbers such as 0.707 stand for a true rotation.
            rotation = Normalized(Quat(numbers[3].Float(), numbers[0].Float(), numbers[1].Float(), numbers[2].Float()));
        } else {
            json.Reject("must be three angles in degrees, or a quaternion's x, y, z and w");
        }
    }

    void Read(const JsonField& json, Template& prefab) {
        prefab = {json.Text()};
        // An unset template is let through, so optional fields may stay blank. Where one is
        // needed, RequireKind refuses it later.
        if (prefab && !Use<TemplateLibrary>().Has(prefab.name))
            json.Reject(fmt::format("no template named \"{}\"", prefab.name));
    }

    void Read(const JsonField& json, Sprite& sprite) {
        sprite = {FileName(json)};
        const std::string path = AssetPath("sprites/" + sprite.name + ".svg");
        if (sprite && !FileExists(path))
            json.Reject(fmt::format("no sprite named \"{}\": there is no file {}", sprite.name, path));
    }

    void Read(const JsonField& json, AudioClip& clip) {
        const std::string& name = FileName(json);
        // The constructor is given only the name, so its failure is thrown again through the
        // field, which knows the place in the data.
        try {
            clip = AudioClip(name);
        } catch (const Failure& failure) {
            json.Reject(failure.what());
        }
    }

    AssetPlaces places;

private:
    /// A record takes its preset's values first, and its own over them.
    template <class Record>
    void ReadMembers(std::vector<JsonMember> members, Record& record) {
        if (const auto preset = Take(members, kPresetMember)) {
            // Counts the presets being read one inside another, through nested records too. Two
            // that name each other would otherwise recurse until the stack ran out; here the
            // seventeenth level is rejected.
            if (++presetDepth > kLongestPresetChain) preset->Reject("the presets name each other in a circle");
            Read(PresetNamed(*preset), record);
            --presetDepth;
        }
        for (const JsonMember& member : members) ReadMember(member, record, *this);
    }

    /// A group may give its boosters from left to right, each as the name of a preset and a value.
    void ReadMembers(std::vector<JsonMember> members, LevelBoosterData& group) {
        const auto boosters = Take(members, "boosters");
        // The explicit argument calls the template above. Without it the call would choose this
        // same function and never end.
        ReadMembers<LevelBoosterData>(std::move(members), group);
        if (!boosters) return;
        for (const JsonField& json : boosters->Elements()) {
            const std::vector<JsonField> parts = json.Elements();
            if (parts.size() != 2) json.Reject("must be a preset's name and a value");
            EachBoosterData& booster = group.boosterParentData.listBooster.emplace_back();
            Read(PresetNamed(parts[0]), booster);
            // Set after the preset is read, so that the value in the pair wins over the preset's
            // own.
            booster.boosterData.BoosterValue = parts[1].Float();
        }
        // Comes last because it needs the full count and the group's final position. It overwrites
        // any position that a booster's preset gave.
        LineUpBoosters(group);
    }

    void FindPresets() {
        // With an error code to fill, a missing folder gives an empty walk instead of an
        // exception, and so no presets.
        std::error_code noFolder;
        // Directory order is unspecified. Sorting the paths makes the same duplicate the one
        // reported on every machine.
        std::set<std::string> paths;
        for (const auto& entry : std::filesystem::directory_iterator(folder + "/presets", noFolder)) {
            if (entry.path().extension() == ".json") paths.insert(entry.path());
        }
        for (const std::string& path : paths) {
            for (const auto& [name, value] : presetFiles.emplace_back(path).Root().Members()) {
                // A taken name leaves the map unchanged, and `held` then points at the earlier
                // preset, whose file the error can name.
                const auto [held, isNew] = presets.emplace(name, value);
                if (!isNew) value.Reject("there is a preset of this name in " + held->second.Place().file);
            }
        }
    }

    const JsonField& PresetNamed(const JsonField& name) const {
        const auto found = presets.find(name.Text());
        if (found == presets.end()) name.Reject(fmt::format("no preset named \"{}\"", name.Text()));
        return found->second;
    }

    template <class T>
    Asset<T> AssetNamed(const JsonField& name) {
        const std::string path =
            fmt::format("{}/{}/{}.json", folder, FolderOf(static_cast<T*>(nullptr)), FileName(name));
        // A second use of the name gets the same object, so whoever names an asset shares it.
        if (const auto found = assets.find(path); found != assets.end())
            return std::static_pointer_cast<T>(found->second);
        if (!FileExists(path)) name.Reject("there is no file " + path);

        const JsonFile file(path);
        auto asset = std::make_shared<T>();
        Read(file.Root(), *asset);
        assets.emplace(path, asset);
        places[asset] = file.Root().Place();
        return asset;
    }

    std::string folder;
    std::list<JsonFile> presetFiles; ///< Never moved, since `presets` points into them.
    std::map<std::string_view, JsonField> presets;
    // Held as void so that one map serves all kinds; a shared pointer still destroys the object as
    // the type it was made with.
    std::map<std::string, Asset<void>> assets; ///< By path.
    int presetDepth = 0;
};

} // namespace

GameData LoadGameData(const std::string& folder) {
    DataReader reader(folder);
    GameData data;

    Campaign campaign;
    // The arguments may be evaluated in any order: `campaign` and `places` go in by reference, and
    // ReadWhole has filled both before the check begins.
    CheckCampaign(campaign, reader.ReadWhole("campaign.json", campaign), reader.places);
    // Moved out only after the check, which needs the campaign whole.
    data.LevelProgressData = std::make_shared<LevelProgressData>(std::move(campaign.levelProgessClasses));
    data.AllLevelUpData = std::move(campaign.AllLevelUpData);

    CheckTutorial(data.introDatas, reader.ReadWhole("tutorial.json", data.introDatas));
    CheckSounds(data.AudioDataList, reader.ReadWhole("sounds.json", data.AudioDataList));
    return data;
}

} // namespace TavroZumbit
