/*
 * Holds the colour table that arena pieces are painted from, and works out a piece's own look when
 * it overrides some colours. Hex strings go through Make into one MaterialLook per material,
 * BuildLooks gathers those into an array indexed by the enum, and LookOf(Material) builds that
 * array once and hands out references into it. LookOf(ArenaPiece) recolours a copy of an entry, so
 * the shared table stays the same for other pieces. Shade and Mix supply the derived tones.
 */
#include "arenas/ArenaMaterials.h"

#include <array>

namespace vf {
namespace {

Color Hex(const char* text) {
    Color c;
    Color::FromHex(text, c);
    return c;
}

// The return list fills MaterialLook by position, so a change in the order of its fields has to be
// made here too. Materials without a trim can leave out the last two arguments.
MaterialLook Make(const char* fill, const char* deep, const char* top, const char* highlight, float thickness,
                  Pattern pattern, const char* patternColor, TopTrim trim = TopTrim::None,
                  const char* trimColor = "#000000") {
    return {Hex(fill), Hex(deep), Hex(top), Hex(highlight), thickness, pattern, Hex(patternColor), trim, Hex(trimColor)};
}

// The size comes from Void, so Void has to stay the last enumerator of Material: one added after
// it would index past the end here and in LookOf. A material with no set call keeps the struct's
// defaults, a strip thickness of 0.4 and no pattern.
std::array<MaterialLook, static_cast<size_t>(Material::Void) + 1> BuildLooks() {
    std::array<MaterialLook, static_cast<size_t>(Material::Void) + 1> looks{};
    auto set = [&](Material m, MaterialLook look) { looks[static_cast<size_t>(m)] = look; };
    set(Material::Grass, Make("#7a5234", "#2e1c12", "#5cbf3c", "#a6e86a", 0.55f, Pattern::Spots, "#5e3e26",
                              TopTrim::Blades, "#4aa830"));
    set(Material::Dirt, Make("#8a5e3b", "#2f1d10", "#a8774c", "#c99a68", 0.3f, Pattern::Spots, "#6b4529",
                             TopTrim::Pebbles, "#5a3a22"));
    set(Material::Wood, Make("#a8703f", "#4a2c14", "#c98f55", "#e8b47a", 0.3f, Pattern::Planks, "#6e4421"));
    set(Material::Stone, Make("#8d93a3", "#33374a", "#b4bac8", "#d8dce6", 0.35f, Pattern::Blocks, "#6a7082"));
    set(Material::Brick, Make("#a4493a", "#3e1a15", "#c46a55", "#e39178", 0.3f, Pattern::Bricks, "#7a2f25"));
    set(Material::Marble, Make("#e6e0d4", "#8a8478", "#f7f3ea", "#ffffff", 0.35f, Pattern::Blocks, "#c4bcac"));
    set(Material::Sand, Make("#e0b56e", "#7a5328", "#f2d08e", "#fbe6b4", 0.4f, Pattern::Strata, "#c99a55",
                             TopTrim::Pebbles, "#c2904c"));
    set(Material::Snow, Make("#8fb2cf", "#2c415e", "#f4f8ff", "#ffffff", 0.65f, Pattern::Cracks, "#7597b8",
                             TopTrim::Drips, "#f4f8ff"));
    set(Material::Ice, Make("#8fd6f0", "#2a6a96", "#d2f3ff", "#ffffff", 0.3f, Pattern::Cracks, "#c8f0ff"));
    set(Material::Metal, Make("#6e7a8c", "#252b36", "#9aa6b8", "#cfd8e6", 0.3f, Pattern::Panels, "#525c6c",
                              TopTrim::Rivets, "#3c4452"));
    set(Material::Rock, Make("#9a6a4e", "#3a2218", "#bb8a66", "#dcae88", 0.3f, Pattern::Strata, "#7e523a",
                             TopTrim::Pebbles, "#6e4632"));
    set(Material::Basalt, Make("#3b3440", "#120e14", "#5a4e5e", "#7e6f80", 0.3f, Pattern::Cracks, "#ff6a2a"));
    set(Material::Roof, Make("#5e6470", "#22252c", "#80868f", "#a8aeb8", 0.35f, Pattern::Panels, "#4a4f59",
                             TopTrim::Tar, "#3a3d44"));
    set(Material::Cloud, Make("#e8f0ff", "#a9b8dc", "#ffffff", "#ffffff", 0.3f, Pattern::None, "#d0dcf4",
                              TopTrim::Puffs, "#ffffff"));
    set(Material::Asphalt, Make("#3c3f48", "#15161b", "#8a8e98", "#b4b8c2", 0.35f, Pattern::Road, "#e8d070"));
    set(Material::Tile, Make("#d8e4ea", "#6a8290", "#f2f8fa", "#ffffff", 0.3f, Pattern::Tiles, "#a8bcc8"));
    set(Material::Mud, Make("#5a4a30", "#1e180e", "#6e6a34", "#8f8a48", 0.35f, Pattern::Spots, "#463a24",
                            TopTrim::Moss, "#5c7a2c"));
    set(Material::Crate, Make("#b07a40", "#6a4420", "#c99050", "#e6b070", 0.2f, Pattern::CrateX, "#7a4e24"));
    set(Material::Jungle, Make("#5e4026", "#1c120a", "#3c9a3a", "#7ad060", 0.6f, Pattern::Spots, "#4a321e",
                               TopTrim::Moss, "#2e7a2c"));
    set(Material::Bounce, Make("#ffcc2e", "#e09a10", "#fff2a0", "#ffffff", 0.2f, Pattern::None, "#2b2f3d"));
    set(Material::Mushroom, Make("#e8423c", "#a01e1e", "#ff7a6a", "#ffb0a0", 0.2f, Pattern::Spots, "#fff4e6"));
    set(Material::CloudBounce, Make("#ffd6f0", "#d08ac0", "#ffffff", "#ffffff", 0.2f, Pattern::None, "#ffffff",
                                    TopTrim::Puffs, "#fff0fa"));
    set(Material::Lava, Make("#ff6a1a", "#9a1a08", "#ffd23c", "#fff0a0", 0.2f, Pattern::None, "#ff9a2a"));
    set(Material::Water, Make("#2a8ac8", "#0a2a5a", "#9ae0ff", "#ffffff", 0.15f, Pattern::None, "#4ab0e8"));
    set(Material::Spikes, Make("#4a4f5c", "#1a1c24", "#c8d0dc", "#ffffff", 0.2f, Pattern::None, "#8a92a0"));
    set(Material::Electric, Make("#2b2f3d", "#101218", "#f2d23c", "#ffffff", 0.2f, Pattern::None, "#6ac8ff"));
    set(Material::Void, Make("#05060c", "#000000", "#05060c", "#05060c", 0, Pattern::None, "#000000"));
    return looks;
}

} // namespace

// The static is built on the first call and lives until the program ends, so callers may hold on
// to the reference. The material is used directly as an index, with no range check.
const MaterialLook& LookOf(Material material) {
    static const auto looks = BuildLooks();
    return looks[static_cast<size_t>(material)];
}

MaterialLook LookOf(const ArenaPiece& piece) {
    // Copies the entry, because the overrides below must not leak into the table.
    MaterialLook look = LookOf(piece.material);
    // One override recolours the whole body, so the lower shade and the pattern keep matching it.
    // A fill with red 0.5 gives a deep red of 0.175 and a pattern red of 0.4.
    if (piece.fill) {
        look.fill = *piece.fill;
        look.deep = Shade(*piece.fill, 0.35f);
        look.patternColor = Shade(*piece.fill, 0.8f);
    }
    // The strip, its edge and its trim change together in the same way. A top with red 0.2 gets a
    // highlight red of 0.2 + 0.8 * 0.45 = 0.56 and a trim red of 0.17.
    if (piece.top) {
        look.top = *piece.top;
        look.highlight = Mix(*piece.top, Color::White(), 0.45f);
        look.trimColor = Shade(*piece.top, 0.85f);
    }
    return look;
}

// Alpha is passed through, so darkening a translucent colour does not also fade it. The result is
// not clamped, so a factor above 1 can push a channel past 1.
Color Shade(Color c, float factor) { return {c.r * factor, c.g * factor, c.b * factor, c.a}; }

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

} // namespace vf
