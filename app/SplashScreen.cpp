/*
 * Assembles the title card as one UI tree and hands back its root object. Backdrop, halo, drawing
 * and both lines of text all hang from a single canvas. The Splash component sits on that same
 * canvas object, so whoever holds the returned object holds the whole card.
 */
#include "app/SplashScreen.h"

#include "platform/core/GameObject.h"
#include "platform/graphics/Art.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/Splash.h"
#include "ui/Widgets.h"

namespace vf {

GameObject* SplashScreen::Build() {
    RectTransform* canvas = Widgets::MakeCanvas("Splash", 900);
    canvas->gameObject()->AddComponent<Splash>();

    // Touches on the card do not reach the menu underneath while it is up.
    Widgets::AddImage(Widgets::MakeFill(canvas, "Backdrop"), Palette::Night);
    // The halo and the drawing give up their raycasts, which leaves the backdrop to take touches.
    // The drawing is taller than the halo: centred at -70 it spans -340 to 200, against -295 to
    // 175.
    RectTransform* halo = Widgets::MakeRect(canvas, "Halo", {0.5f, 0.5f}, {0, -60}, {900, 470});
    Widgets::AddImage(halo, Palette::Dusk, 235)->raycastTarget = false;

    RectTransform* art = Widgets::MakeRect(canvas, "Duel", {0.5f, 0.5f}, {0, -70}, {540, 540});
    Image* picture = Widgets::AddImage(art, Color::White());
    picture->drawing = Art::Drawing("splash_duel");
    picture->preserveAspect = true;
    picture->raycastTarget = false;

    RectTransform* title = Widgets::MakeRect(canvas, "Title", {0.5f, 1}, {0, -28}, {1000, 150});
    Widgets::AddTitle(title, "VEXFOLD", 120, Palette::Gold);
    RectTransform* tagline = Widgets::MakeRect(canvas, "Tagline", {0.5f, 0}, {0, 22}, {1000, 50});
    Widgets::AddText(tagline, "Stick figures. Real physics. One weapon each.", 28, Palette::Muted);
    return canvas->gameObject();
}

} // namespace vf
