/*
 * Assembles the common shell of an ad card out of Widgets calls. Make builds from back to front,
 * from canvas and backdrop to the panel with its band, and returns the pointers a card needs to
 * add its own content. AddCloseButton is a separate step on a finished frame, since it hangs the
 * button on root. The frame only points into the object tree, so its copies share one canvas and
 * are of use only while that canvas exists.
 */
#include "ui/AdCardFrame.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/AdCards.h"
#include "ui/Widgets.h"
#include "ui/dialogs/DialogFrame.h"

namespace vf {
namespace {
constexpr float kBandHeight = 96;
constexpr float kCloseSize = 76;
} // namespace

AdCardFrame AdCardFrame::Make(Transform* parent, const std::string& name, const std::string& title, Color band) {
    AdCardFrame frame;
    frame.root = Widgets::MakeCanvas(name, AdCards::kCanvasOrder);
    if (parent) frame.root->transform()->SetParent(parent, false);
    // The one image in Make left as a raycast target; the glow, mark, panel and band switch theirs
    // off so that touches pass through to it.
    Widgets::AddImage(frame.root, Palette::Night);
    Widgets::AddImage(Widgets::MakeRect(frame.root, "Glow", {0.5f, 0.5f}, {0, 0}, {1500, 820}),
                      Palette::Dusk.WithAlpha(0.8f), 400)
        ->raycastTarget = false;

    RectTransform* mark = Widgets::MakeRect(frame.root, "AdMark", {0, 1}, {24, -24}, {74, 40});
    Widgets::AddImage(mark, Palette::Gold, 12)->raycastTarget = false;
    Widgets::AddText(Widgets::MakeFill(mark, "Label"), "AD", 24, Palette::Ink, TextAnchor::MiddleCenter, true);

    frame.panel = Widgets::MakeRect(frame.root, "Panel", {0.5f, 0.5f}, {0, -10}, kPanelSize);
    frame.panel->SetPivot({0.5f, 0.5f});
    Image* card = Widgets::AddImage(frame.panel, Palette::Panel.WithAlpha(1), 34);
    card->outlineWidth = 5;
    card->outlineColor = Palette::Ink;
    card->raycastTarget = false;

    RectTransform* bandRect = Widgets::MakeRect(frame.panel, "TitleBand", {0.5f, 1}, {0, 0}, {kPanelSize.x - 260, kBandHeight});
    // A centred pivot with no offset from the panel's top edge makes the band straddle that edge,
    // 48 units above and 48 below. The corner radius of half its height gives it round ends.
    bandRect->SetPivot({0.5f, 0.5f});
    Image* bandImage = Widgets::AddImage(bandRect, band, kBandHeight * 0.5f);
    bandImage->outlineWidth = 5;
    bandImage->outlineColor = Palette::Ink;
    bandImage->raycastTarget = false;
    frame.title = Widgets::AddTitle(Widgets::MakeFill(bandRect, "Title"), title, 52);

    // The area is 1000 by 300 and raised by 24, so its top lies 174 above the panel's middle,
    // clear of the band, whose lower edge is at 232.
    frame.art = Widgets::MakeRect(frame.panel, "Art", {0.5f, 0.5f}, {0, 24}, {kPanelSize.x - 80, 300});
    frame.art->SetPivot({0.5f, 0.5f});
    return frame;
}

Button* AdCardFrame::AddCloseButton(const std::string& name) const {
    Button* close = Widgets::MakeButton(root, name, "", {1, 1}, {-24, -24}, {kCloseSize, kCloseSize}, Palette::Red);
    auto* rect = close->gameObject()->GetComponent<RectTransform>();
    // The cast relies on MakeButton using an Image as the target graphic. A radius of 38 on a
    // 76-unit square makes it a circle.
    static_cast<Image*>(close->targetGraphic())->cornerRadius = kCloseSize * 0.5f;
    DialogFrame::AddIcon(rect, "Icon", "Dialogs/close", {0.5f, 0.5f}, {0, 0}, {kCloseSize * 0.8f, kCloseSize * 0.8f});
    return close;
}

} // namespace vf
