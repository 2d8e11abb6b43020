/*
 * Builds the champion panel from code and fills it with one fighter's looks. Build lays out a
 * dimming layer, a card on it and the badge, weapon, crown and caption on the card, keeps the
 * parts that change later in the component's fields and leaves the panel hidden. SetPlayer then
 * takes drawings and colour from the GameData catalogue by the picker's indices, while Show
 * switches the panel on or off. The two are independent: SetPlayer does not reveal the panel, and
 * Show leaves the looks and caption as they were.
 */
#include "ui/TournamentWinplayerDisplay.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/TournamentCharacter.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {

TournamentWinplayerDisplay* TournamentWinplayerDisplay::Build(RectTransform* canvas) {
    RectTransform* root = Widgets::MakeFill(canvas, "winplayerTournament");
    // The component sits on the root, which stays active; Show hides the background below it.
    auto* display = root->gameObject()->AddComponent<TournamentWinplayerDisplay>();

    RectTransform* background = Widgets::MakeFill(root, "winTournamentBackground");
    Widgets::AddImage(background, Palette::Night.WithAlpha(0.72f));
    RectTransform* panel = Widgets::MakeRect(background, "Panel", {0.5f, 0.5f}, {0, -44}, {520, 340});
    Image* panelImage = Widgets::AddImage(panel, Palette::Panel, 36);
    panelImage->outlineWidth = 4;
    panelImage->outlineColor = Palette::Gold;
    // MakeRect uses the anchor as pivot too, so the trophy's top edge ends 30 above the card's top
    // and 34 of its 64 units overlap the card.
    Image* trophy = Widgets::AddImage(Widgets::MakeRect(panel, "Trophy", {0.5f, 1}, {0, 30}, {64, 64}), Palette::Gold);
    trophy->drawing = MenuIcons::Trophy();
    trophy->preserveAspect = true;
    display->winTournamentBackground = background->gameObject();

    RectTransform* badge = Widgets::MakeRect(panel, "winTournamentPlayer", {0.5f, 0.5f}, {0, 14}, {160, 160});
    Image* body = Widgets::AddImage(badge, Palette::Blue, 80);
    body->outlineWidth = 5;
    body->outlineColor = Palette::Ink;
    display->winTournamentPlayer = body;
    RectTransform* faceRect = Widgets::MakeFill(badge, "wintournamentFace");
    // An inset of 18 on each side leaves the face 124 by 124 inside the 160 badge.
    faceRect->SetOffsetMin({18, 18});
    faceRect->SetOffsetMax({-18, -18});
    display->wintournamentFace = Widgets::AddImage(faceRect, Color::White());
    display->wintournamentFace->preserveAspect = true;
    RectTransform* weaponRect = Widgets::MakeRect(panel, "wintournamentWeapon", {0.5f, 0.5f}, {116, -14}, {92, 92});
    display->wintournamentWeapon = Widgets::AddImage(weaponRect, Color::White());
    display->wintournamentWeapon->preserveAspect = true;
    RectTransform* crown = Widgets::MakeRect(badge, "gokuWin", {0, 1}, {-6, 18}, {60, 60});
    Image* crownArt = Widgets::AddImage(crown, Palette::Gold);
    crownArt->drawing = MenuIcons::Trophy();
    crownArt->preserveAspect = true;
    display->gokuWin = crown->gameObject();
    display->caption =
        Widgets::AddTitle(Widgets::MakeRect(panel, "Caption", {0.5f, 0}, {0, 22}, {490, 50}), "CHAMPION", 34, Palette::Gold);
    display->Show(false);
    // Show does not touch the crown, so it needs its own switch to start hidden.
    display->gokuWin->SetActive(false);
    return display;
}

void TournamentWinplayerDisplay::Show(bool isShow) {
    // The other parts are descendants of the background, but each also has its own active flag, so
    // all four are set together. The crown keeps the state SetPlayer gave it and appears only
    // while the badge above it is active.
    if (winTournamentBackground) winTournamentBackground->SetActive(isShow);
    if (winTournamentPlayer) winTournamentPlayer->gameObject()->SetActive(isShow);
    if (wintournamentWeapon) wintournamentWeapon->gameObject()->SetActive(isShow);
    if (wintournamentFace) wintournamentFace->gameObject()->SetActive(isShow);
}

void TournamentWinplayerDisplay::SetPlayer(const TournamentCharacter& character) {
    Log::Info("TournamentWinplayerDisplay -> SetPlayer : " + std::to_string(character.Index));
    GameData* data = GameData::Instance();
    // Without a catalogue nothing changes, the crown and caption included.
    if (!data) return;
    const CharacterPicker& p = character.picker;
    // Accepts only indices that exist in the list: with 5 entries, 4 passes while 5 and -1 fail. A
    // part whose index fails keeps its former look.
    auto inside = [](int i, size_t n) { return i >= 0 && static_cast<size_t>(i) < n; };
    if (wintournamentWeapon && inside(p.weaponIndex, data->Weapons.size()))
        wintournamentWeapon->drawing = data->Weapons[static_cast<size_t>(p.weaponIndex)].Icon;
    if (winTournamentPlayer && inside(p.colorIndex, data->Colors.size()))
        winTournamentPlayer->color = data->Colors[static_cast<size_t>(p.colorIndex)].Body;
    if (wintournamentFace && inside(p.faceIndex, data->Faces.size()))
        wintournamentFace->drawing = data->Faces[static_cast<size_t>(p.faceIndex)].FaceSprite;
    Log::Info("Win player face Inndex: " + std::to_string(p.faceIndex));
    // Set both ways on each call, so a crown from an earlier champion goes away when the next one
    // has another face.
    if (gokuWin) gokuWin->SetActive(p.faceIndex == Constants::GOKU_TOCDAI_INDEX);
    // Slot 0 is the player's own; any other winner gets the plain caption.
    if (caption) caption->text = character.Index == 0 ? "YOU ARE THE CHAMPION" : "CHAMPION";
}

} // namespace vf
