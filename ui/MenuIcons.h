// The small pictures of the menus' buttons and marks, drawn in the house vector style (ink
// outlines, flat fills): made once per thread on first use and shared.
#pragma once

#include <memory>

namespace vf {

class VectorDrawing;

namespace MenuIcons {
std::shared_ptr<const VectorDrawing> Gear();
std::shared_ptr<const VectorDrawing> Coin();
std::shared_ptr<const VectorDrawing> BackArrow();
// A play triangle on a red screen: a rewarded video.
std::shared_ptr<const VectorDrawing> Video();
std::shared_ptr<const VectorDrawing> Padlock();
// A paint drop, white so that it takes a colour's tint.
std::shared_ptr<const VectorDrawing> PaintDrop();
// A ticked and an empty box.
std::shared_ptr<const VectorDrawing> CheckOn();
std::shared_ptr<const VectorDrawing> CheckOff();
std::shared_ptr<const VectorDrawing> Trophy();
// Two little fighters side by side, and one.
std::shared_ptr<const VectorDrawing> TwoPlayers();
std::shared_ptr<const VectorDrawing> OnePlayer();
} // namespace MenuIcons

} // namespace vf
