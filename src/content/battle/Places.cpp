// The three places: their skies, road segments and roadside scenery.

#include "battle/road/AreaObject.h"
#include "battle/road/CollisionIdentifier.h"
#include "battle/road/SegmentData.h"
#include "content/battle/BattleContent.h"
#include "content/battle/Pieces.h"
#include "platform/animation/Animator.h"
#include "platform/render/Lighting.h"

namespace TavroZumbit {
namespace {

// Width of the solid box under a segment, centred on it, so it reaches 14 to each side. The walls
// do not follow from it: they are placed by kWallMargin.
constexpr float kRoadWidth = 28;
/// A segment's bounds are those of the moving root. The walls stand this much further out, clear of both guns.
constexpr float kWallMargin = 5;
// The three places share these distances, so Places() leaves them out and BuildSky writes them in.
constexpr float kFogStart = 145;
constexpr float kFogEnd = 195;

// The name is also part of template and model names: "meadow" leads to "Skies/meadow",
// "backdrop_meadow", "road_meadow" and "scenery_meadow_a". A renamed place needs models to match.
struct Place {
    std::string name;
    Atmosphere atmosphere;
};

/// The shadows painted into each place's models follow its sun, and its backdrop fades into its fog.
std::vector<Place> Places() {
    return {{"meadow",
             {.sunDirection = {0.45f, -0.76f, 0.47f},
              .sun = {0.35f, 0.34f, 0.2f, 1},
              .skyFill = {0.7f, 0.7f, 0.82f, 1},
              .groundFill = {0.72f, 0.7f, 0.7f, 1},
              .rim = {0.2f, 0.22f, 0.24f, 1},
              .skyTop = Rgb(0x3D9BF5),
              .skyHorizon = Rgb(0xBDE6FF),
              .fog = Rgb(0xCDEEF5)}},
            {"canyon",
             {.sunDirection = {-0.52f, -0.68f, 0.52f},
              .sun = {0.42f, 0.34f, 0.18f, 1},
              .skyFill = {0.65f, 0.65f, 0.8f, 1},
              .groundFill = {0.78f, 0.68f, 0.66f, 1},
              .rim = {0.3f, 0.2f, 0.14f, 1},
              .skyTop = Rgb(0x9A62C4),
              .skyHorizon = Rgb(0xFFB07C),
              .fog = Rgb(0xFFC08E)}},
            {"town",
             {.sunDirection = {0.3f, -0.8f, 0.52f},
              .sun = {0.36f, 0.33f, 0.24f, 1},
              .skyFill = {0.66f, 0.68f, 0.8f, 1},
              .groundFill = {0.8f, 0.68f, 0.64f, 1},
              .rim = {0.16f, 0.22f, 0.34f, 1},
              .skyTop = Rgb(0x141446),
              .skyHorizon = Rgb(0x6A54B0),
              .fog = Rgb(0x54489C)}}};
}

/// On a road segment. A level's first segment brings the sky of its place, which then stays, and on a plain
/// road the start grid.
class LevelOpener final : public Component {
public:
    explicit LevelOpener(std::vector<Template> pieces) : pieces(std::move(pieces)) {}

private:
    void OnCreate() override {
        // Asked once for the whole list, not before each piece. The sky at its head brings a
        // Lighting of its own, and a test inside the loop could then drop the start grid behind
        // it.
        if (Lighting::Current()) return;
        for (const Template& piece : pieces) piece.Instantiate();
    }

    std::vector<Template> pieces;
};

// Returns the mesh so that callers can go on with it: BuildSky marks it as the backdrop, and
// Scenery hands it to its AreaObject.
MeshRenderer& AddGround(SceneObject& object, const std::string& model) {
    auto& mesh = object.Add<MeshRenderer>(Model{model});
    mesh.castsShadows = false;
    return mesh;
}

void BuildSky(SceneObject& root, const Place& place) {
    // A reference into the new component, so the fog distances below land in the sky itself and
    // not in the const `place`.
    Atmosphere& atmosphere = root.Add<Lighting>(place.atmosphere).atmosphere;
    atmosphere.fogStart = kFogStart;
    atmosphere.fogEnd = kFogEnd;
    AddGround(root, "backdrop_" + place.name).isBackdrop = true;
}

/// A volume that the segment sizes from its level's record.
BoxCollider& Marker(SceneObject& root, std::string name, float x, AllLayers layer, ObjectType type) {
    SceneObject& object = pieces::Point(root, std::move(name), kRight * x);
    object.Add<CollisionIdentifier>().objectType = type;
    // The box starts with no size at all. Until the segment has sized it, it covers nothing.
    return pieces::StandingBox(object, layer, {});
}

void BuildSegment(SceneObject& root, const std::string& model, std::vector<Template> opening) {
    AddGround(root, model);
    root.Add<LevelOpener>(std::move(opening));
    // The box is 1 high and stands on an origin at -1, so its top lies at height 0, level with the
    // segment's origin.
    pieces::StandingBox(pieces::Point(root, "Surface", -kUp), AllLayers::Road, {kRoadWidth, 1, SegmentData::kLength});

    auto& segment = root.Add<SegmentData>();
    segment.pathParent = root.AddChild("Path");
    // Start and End lie half a length behind and ahead, so the segment's origin is the middle of
    // its path, not its beginning.
    segment.StartPosition = pieces::Point(*segment.pathParent, "Start", kForward * (-SegmentData::kLength / 2));
    segment.EndPosition = pieces::Point(*segment.pathParent, "End", kForward * (SegmentData::kLength / 2));
    // Only the margin is given here, -5 and 5, which is well inside the road's half width of 14.
    // The level's bounds are no part of these offsets.
    segment.SideWallLeft = Marker(root, "LeftWall", -kWallMargin, AllLayers::SideWall, ObjectType::SagmentSideWall);
    segment.SideWallRight = Marker(root, "RightWall", kWallMargin, AllLayers::SideWall, ObjectType::SagmentSideWall);
    segment.StartingTrigger = Marker(root, "Entry", 0, AllLayers::StartingTrigger, ObjectType::SagmentStartTrigger);
    // Marker makes a solid box, as the walls need. The entry has to let things pass and only
    // report them.
    segment.StartingTrigger->isTrigger = true;
}

Builder Scenery(std::string model) {
    // The model's name is captured by value, because the builder runs long after this call has
    // returned.
    return [model](SceneObject& root) { root.Add<AreaObject>().ObjectData.meshRenderers = AddGround(root, model); };
}

/// Scenery whose wheels, cogs and balloons move.
Builder Roadside(std::string model) {
    return [still = Scenery(std::move(model))](SceneObject& root) {
        still(root);
        root.Add<Animator>().Loop("idle");
    };
}

} // namespace

// The builders capture names, places and sky templates by value. The list from Places() lives only
// as long as the loop, so a captured reference would dangle by the time a level is built.
void AddPlaceTemplates(TemplateLibrary& library) {
    library.Add("StartGrid", [](SceneObject& root) { AddGround(root, "start_grid"); });
    for (const Place& place : Places()) {
        const std::string& name = place.name;
        const Template sky{"Skies/" + name};
        library.Add("Skies/" + name, [place](SceneObject& root) { BuildSky(root, place); });
        library.Add("Roads/" + name, [name, sky](SceneObject& root) {
            // The sky comes first and the start grid second; LevelOpener creates them in this
            // order.
            BuildSegment(root, "road_" + name, {sky, {"StartGrid"}});
        });
        // An arena opens with the sky alone, so a level that begins in one has no start grid.
        library.Add("Arenas/" + name, [name, sky](SceneObject& root) { BuildSegment(root, "arena_" + name, {sky}); });
        // The same model as the "Roads/" template, but as mere scenery: no surface, walls, path or
        // entry.
        library.Add("Scenery/" + name + "_road", Scenery("road_" + name));
        for (const char* variant : {"_a", "_b", "_c", "_d"}) {
            library.Add("Scenery/" + name + variant, Roadside("scenery_" + name + variant));
        }
    }
}

} // namespace TavroZumbit
