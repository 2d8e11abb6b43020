// Changing only the opacity of an interface image or a sprite, keeping its colour.
#pragma once

namespace vf {

class Image;
class SpriteRenderer;

namespace ImageExtension {
void SetAlpha(Image* image, float alpha);
} // namespace ImageExtension

namespace SpriteRenderExtension {
void SetAlpha(SpriteRenderer* sprite, float alpha);
} // namespace SpriteRenderExtension

} // namespace vf
