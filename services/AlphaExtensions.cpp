/*
 * Sets the alpha of an image or sprite in place, leaving red, green and blue alone; null is
 * ignored.
 */
#include "services/AlphaExtensions.h"

#include "platform/graphics/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace vf {

void ImageExtension::SetAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void SpriteRenderExtension::SetAlpha(SpriteRenderer* sprite, float alpha) {
    if (sprite) sprite->color.a = alpha;
}

} // namespace vf
