// One arena as its data file describes it (data/Arenas/<id>.json): the solid and deadly pieces,
// where the fighters start, the outer bounds, the decorations, the slots with their props and the
// background. ArenaCatalog reads the files at start-up; ArenaBuilder, BackgroundBuilder and
// ArenaThumbnail turn a layout into objects and pictures.
//
// World units, y up; the fighters' feet start on y = 0. Pieces and decorations marked "mirror"
// also exist mirrored about x = 0, which keeps the gameplay pieces fair by construction.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Result.h"
#include "platform/store/DataFolder.h"

namespace vf {

// What a piece does to a fighter: feet spring on ground and platforms, walls stop, bouncy pads
// throw up, kill pieces end the match.
enum class PieceKind { Ground, Platform, Wall, Bouncy, Kill };
enum class PieceShape { Box, Polygon, Edge };

// The look of a piece; each kind accepts its own group (solid, bouncy or hazard materials).
enum class Material {
    // Solid.
    Grass, Dirt, Wood, Stone, Brick, Marble, Sand, Snow, Ice, Metal, Rock, Basalt, Roof, Cloud, Asphalt, Tile,
    Mud, Crate, Jungle,
    // Bouncy.
    Bounce, Mushroom, CloudBounce,
    // Hazards.
    Lava, Water, Spikes, Electric, Void,
};

struct ArenaPiece {
    PieceKind kind = PieceKind::Ground;
    PieceShape shape = PieceShape::Box;
    Vector2 center;              // box
    Vector2 size;                // box: full width and height
    float rotation = 0;          // box: degrees, counter-clockwise
    std::vector<Vector2> points; // polygon outline or edge chain
    float thickness = 0.5f;      // edge: drawn and solid this thick
    Material material = Material::Stone;
    std::optional<Color> fill;   // overrides the material's body colour
    std::optional<Color> top;    // overrides the material's lit top strip
    bool trigger = true;         // kill pieces: a trigger area (true) or a solid surface (false)

    // The outline in world units (a box's rotated corners, an edge's thick band), counter-clockwise.
    std::vector<Vector2> Outline() const;
    // The same piece mirrored about x = 0.
    ArenaPiece Mirrored() const;
};

enum class DecorationType {
    Rock, Bush, Grass, Flower, Tree, Pine, Palm, Cactus, Lamp, Torch, Lantern, Flag, Banner, Crate, Barrel, Pipe,
    Neon, Fence, Column, Crystal, Mushroom, DeadTree, Reeds, Vent, Antenna, Umbrella, Gear, Monitor, Tank, Chain,
    Statue, Skull, Coral, Shell,
};

// Scenery without collisions. "front" ones draw over the fighters (grass tufts, reeds).
struct Decoration {
    DecorationType type = DecorationType::Rock;
    Vector2 position; // where it stands (its base)
    float scale = 1;
    bool flip = false;
    bool front = false;
    std::optional<Color> color;
};

enum class PropKind { Lift, Shuttle, Turnstile, Gear, Breakable, Crumbling, Bouncer, Mine, FireStatue, TimeBomb, BlockRain };

// A prop standing in a slot, built by the fight scene's prop builder. The slot is a platform's or a
// block's centre; the base of a mine, a fire statue or a gear; where a time bomb starts (it then
// falls); the spawner's place for a block rain, whose ranges are in world units. Each kind reads its
// own fields only (defaults in brackets); any other field is an error:
//   lift        size, style, riseUnits, upUnitsPerSecond, downUnitsPerSecond, onTopSeconds (2)
//   shuttle     size, style, leg1UnitsPerSecond, leg1Steps, leg2UnitsPerSecond, leg2Steps, pauseSteps
//   turnstile   size, style, degreesPerStep (its direction is drawn when the match starts)
//   gear        radius, degreesPerFrame, color (scenery: nothing collides with it)
//   breakable   size, style (17 weapon hits break it)
//   crumbling   size, style (shrinks away once touched)
//   bouncer     size
//   mine        damage (0.2)
//   fireStatue  facing ("left" or "right"), delayStartSteps (0), coolDownSteps (100), warningSteps (50),
//               fireLengthUnits (5), damage (0.06)
//   timeBomb    damage (0.25)
//   blockRain   size, style, xRange, heightRange, pool (3), firstSeconds (5), everySeconds (10)
struct ArenaProp {
    PropKind kind = PropKind::Lift;

    // Platforms, blocks and the rain's blocks: full width and height, and the look.
    Vector2 size{4, 0.6f};
    Material material = Material::Stone;

    // Lift: its top stands riseUnits above the slot.
    float riseUnits = 5;
    float upUnitsPerSecond = 2;
    float downUnitsPerSecond = 2;
    float onTopSeconds = 2;

    // Shuttle: two legs in its own frame, then a pause.
    Vector2 leg1UnitsPerSecond;
    Vector2 leg2UnitsPerSecond;
    int leg1Steps = 1;
    int leg2Steps = 1;
    int pauseSteps = 1;

    // Turnstile.
    float degreesPerStep = 0.5f;

    // Gear.
    float radius = 1;
    float degreesPerFrame = 1;
    Color color{0.55f, 0.58f, 0.62f, 1};

    // Fire statue.
    bool facingLeft = false;
    int delayStartSteps = 0;
    int coolDownSteps = 100;
    int warningSteps = 50;
    float fireLengthUnits = 5;

    // Mine, time bomb: the blast's power, a hit's DAMAGE (a limb takes half, a head five sixths);
    // fire statue: the health a fighter caught in the flame loses.
    float damage = 0;

    // Block rain: x and height (world) of each new block are drawn in these ranges.
    Vector2 xRange;
    Vector2 heightRange;
    int pool = 3;
    float firstSeconds = 5;
    float everySeconds = 10;
};

// A named place a prop or hazard can stand on.
struct PropSlot {
    std::string name;
    Vector2 position;
    std::optional<ArenaProp> prop;
};

// Outer walls at x = -halfWidth and +halfWidth, up to top; the deep kill area lies at killY.
struct ArenaBounds {
    float halfWidth = 26;
    float top = 40;
    float killY = -40;
    Material wallMaterial = Material::Stone;
};

enum class CelestialKind { None, Sun, Moon, Planet };
enum class LayerKind {
    Stars, Clouds, Sea, Mountains, Hills, Skyline, Dunes, IceCliffs, Trees, Pines, Jungle, Buttes, Pagodas, Arches,
    Castle, Factory, Domes, Islands, Volcano, Cave, Crystals, Columns, Palms, Fog, Ruins, Aurora, Planets,
};

// One drifting layer of the background; what base and height mean depends on the kind (for
// silhouettes: the ground line and the tallest shape; for the sea: its surface and depth).
struct BackgroundLayer {
    LayerKind kind = LayerKind::Mountains;
    Color color;
    std::optional<Color> detail; // windows, highlights, snow caps, shimmer
    float base = 0;
    float height = 6;
    int count = 8;     // shapes across the layer (stars, clouds, buildings, trees...)
    int seed = 1;      // fixes where the shapes go, so the picture never changes
    float speed = 1;   // how strongly it drifts against the camera
};

// Positions are in world units as seen with the camera at its start, centred on (0, 4).
struct BackgroundDesc {
    Color skyTop, skyHorizon;
    std::optional<Color> skyBottom; // below the horizon; the horizon colour when absent
    float horizon = 0;
    CelestialKind celestial = CelestialKind::None;
    Vector2 celestialPosition{12, 12};
    float celestialRadius = 2.5f;
    Color celestialColor = Color::White();
    std::vector<BackgroundLayer> layers;
    Color waterColor{0.16f, 0.42f, 0.62f, 1}; // the map's water picture
};

// The quiet loop under a fight in this arena, if its place suggests one.
enum class AmbienceKind { None, Wind, Water, Lava, City };

struct ArenaLayout {
    std::string id;   // the file name without ".json"
    std::string name; // shown to players
    std::string file; // as messages name it
    int order = 0;
    Vector2 spawns[2] = {{-8, 0}, {8, 0}};
    ArenaBounds bounds;
    std::vector<ArenaPiece> pieces;
    std::vector<Decoration> decorations;
    std::vector<PropSlot> propSlots;
    BackgroundDesc background;
    AmbienceKind ambience = AmbienceKind::None;

    // Reads one record; mirrored pieces and decorations come right after their originals.
    static Result<ArenaLayout> FromRecord(const DataRecord& record);
};

} // namespace vf
