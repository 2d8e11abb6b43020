/*
 * Registers getter and setter pairs under property names, so that animation can read and write
 * interface components by string. Each getter looks the component up on the object it is given and
 * returns nullopt when it is absent; each setter then does nothing. RegisterAll does its work
 * once, however often it is called.
 */
#include "platform/ui/UiAnimationTargets.h"

#include <mutex>

#include "platform/core/GameObject.h"
#include "platform/graphics/AnimationTargets.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vf {
namespace {

// G must have a color member with an a channel. The type text becomes the prefix of both names, so
// Image yields Image.color and Image.alpha.
template <class G>
void RegisterGraphic(const std::string& type) {
    AnimationTargets::RegisterColor(
        type + ".color",
        [](GameObject& go) -> std::optional<Color> {
            if (auto* g = go.GetComponent<G>()) return g->color;
            return std::nullopt;
        },
        [](GameObject& go, Color c) {
            if (auto* g = go.GetComponent<G>()) g->color = c;
        });
    // Alpha is the a channel of the same color, so writing the color property overwrites it too,
    // and the later of two writes wins.
    AnimationTargets::Register(
        type + ".alpha",
        [](GameObject& go) -> std::optional<float> {
            if (auto* g = go.GetComponent<G>()) return g->color.a;
            return std::nullopt;
        },
        [](GameObject& go, float a) {
            if (auto* g = go.GetComponent<G>()) g->color.a = a;
        });
}

} // namespace

void UiAnimationTargets::RegisterAll() {
    // call_once also makes a second thread wait until the first has finished registering.
    static std::once_flag once;
    std::call_once(once, [] {
        RegisterGraphic<Image>("Image");
        RegisterGraphic<Text>("Text");
        AnimationTargets::Register(
            "CanvasGroup.alpha",
            [](GameObject& go) -> std::optional<float> {
                if (auto* g = go.GetComponent<CanvasGroup>()) return g->alpha;
                return std::nullopt;
            },
            [](GameObject& go, float a) {
                if (auto* g = go.GetComponent<CanvasGroup>()) g->alpha = a;
            });
        // The lambdas capture axis by value, since they outlive the loop variable.
        for (int axis : {0, 1})
            AnimationTargets::Register(
                axis == 0 ? "RectTransform.anchoredPosition.x" : "RectTransform.anchoredPosition.y",
                [axis](GameObject& go) -> std::optional<float> {
                    if (auto* r = go.GetComponent<RectTransform>()) return axis == 0 ? r->anchoredPosition().x : r->anchoredPosition().y;
                    return std::nullopt;
                },
                [axis](GameObject& go, float v) {
                    if (auto* r = go.GetComponent<RectTransform>()) {
                        // Both coordinates are read first so that the axis not being animated
                        // keeps its value.
                        Vector2 p = r->anchoredPosition();
                        (axis == 0 ? p.x : p.y) = v;
                        r->SetAnchoredPosition(p);
                    }
                });
        AnimationTargets::Register(
            "Image.fillAmount",
            [](GameObject& go) -> std::optional<float> {
                if (auto* g = go.GetComponent<Image>()) return g->fillAmount;
                return std::nullopt;
            },
            [](GameObject& go, float v) {
                if (auto* g = go.GetComponent<Image>()) g->fillAmount = v;
            });
    });
}

} // namespace vf
