// Makes the interface's animatable properties known to keyframe clips: "Image.color",
// "Image.alpha", "Text.color", "Text.alpha", "CanvasGroup.alpha", "Image.fillAmount" and
// "RectTransform.anchoredPosition.x" / ".y".
// Done once per process, when the first event system is made, before any clip is played.
#pragma once

namespace vf::UiAnimationTargets {
void RegisterAll();
} // namespace vf::UiAnimationTargets
