/*
 * Assembles a hidden button whose coin and video variants fill the same area, and lets the coin
 * price be rewritten. Both variants are left active here, so code that shows the button has to
 * switch one of them off or they overlap. SetPrice changes only the coin variant's text and leaves
 * visibility alone.
 */
#include "ui/UnlockButton.h"

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

// Also gives the variants' captions their width, so they span the button.
constexpr Vector2 kSize{176, 96};

Image* AddIcon(RectTransform* parent, Vector2 position, Vector2 size, std::shared_ptr<const VectorDrawing> drawing) {
    Image* icon = Widgets::AddImage(Widgets::MakeRect(parent, "Icon", {0, 0.5f}, position, size), Color::White());
    icon->drawing = std::move(drawing);
    icon->preserveAspect = true;
    // The icon lies over the button's face and must not take the press meant for it.
    icon->raycastTarget = false;
    return icon;
}

// One variant: a caption over its price or video mark, both inside the button.
RectTransform* MakeVariant(RectTransform* button, const char* name) {
    RectTransform* variant = Widgets::MakeFill(button, name);
    Widgets::AddText(Widgets::MakeRect(variant, "Caption", {0.5f, 1}, {0, -6}, {kSize.x, 26}), "UNLOCK", 22,
                     Palette::Text, TextAnchor::MiddleCenter, true);
    return variant;
}

} // namespace

Button* UnlockButton::Build(RectTransform* parent, const std::string& name, Vector2 anchor, Vector2 position) {
    BuildScope scope;
    Button* button = Widgets::MakeButton(parent, name, "", anchor, position, kSize, Palette::Orange);
    auto* rect = button->GetComponent<RectTransform>();
    auto* unlock = button->gameObject()->AddComponent<UnlockButton>();

    // MakeButton has already added its Label as child 0, so the variants start as children 1 and
    // 2. Moving Label to place 2 at the end shifts them to 0 and 1.
    RectTransform* coin = MakeVariant(rect, "CoinUnlock");
    AddIcon(coin, {14, -12}, {48, 48}, MenuIcons::Coin());
    // Empty until SetPrice is called. The box is pinned to the right edge and right-aligned, so
    // longer prices grow left towards the coin.
    unlock->coinText = Widgets::AddTitle(Widgets::MakeRect(coin, "Price", {1, 0.5f}, {-16, -12}, {100, 52}), "", 40,
                                         Palette::Text);
    unlock->coinText->alignment = TextAnchor::MiddleRight;

    RectTransform* video = MakeVariant(rect, "VideoUnlock");
    AddIcon(video, {16, -12}, {50, 38}, MenuIcons::Video());
    Widgets::AddTitle(Widgets::MakeRect(video, "Free", {1, 0.5f}, {-16, -12}, {86, 52}), "FREE", 30, Palette::Text)
        ->alignment = TextAnchor::MiddleRight;

    // The variants are the first two children, as the manager picks them by place.
    if (Transform* label = rect->transform()->Find("Label")) label->SetSiblingIndex(2);
    button->gameObject()->SetActive(false);
    return button;
}

void UnlockButton::SetPrice(int coin) {
    if (coinText) coinText->text = std::to_string(coin);
}

} // namespace vf
