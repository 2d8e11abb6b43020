/*
 * Draws one bracket place as a stack of parts and switches them according to a state. Build
 * creates the parts and ends in the undecided state. SetCharacterData is the main way to change a
 * place: it hides every part, records the state, then shows the question mark or lets
 * LoadCharacter fill in the fighter's weapon, colour and face from the GameData catalogue. HideAll
 * leaves the recorded state alone, so a hidden place can still report that it is undecided.
 */
#include "ui/TournamentAvatar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/TournamentCharacter.h"
#include "ui/AvatarHelper.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

void Show(GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

// Guards the catalogue lookups: a picker index outside its list leaves the part's present look in
// place instead of reading past the end. Negative values are refused before the cast to an
// unsigned type.
template <class T>
bool Inside(int index, const std::vector<T>& list) {
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

} // namespace

TournamentAvatar* TournamentAvatar::Build(RectTransform* parent, const std::string& name, Vector2 position, float size,
                                          bool isLeft) {
    RectTransform* root = Widgets::MakeRect(parent, name, {0.5f, 0.5f}, position, {size, size});
    auto* avatar = root->gameObject()->AddComponent<TournamentAvatar>();

    // A corner radius of half the size turns the square into a disc; LoadCharacter later replaces
    // the muted colour with the fighter's own.
    Image* body = Widgets::AddImage(Widgets::MakeFill(root, "avatarImage"), Palette::Muted, size / 2);
    body->outlineWidth = 3;
    body->outlineColor = Palette::Ink;
    body->raycastTarget = false;
    avatar->avatarImage = body;

    RectTransform* faceHolder = Widgets::MakeFill(root, "faceHolder");
    // The face must remain the holder's first child, since HideAll and LoadCharacter reach it
    // through GetChild(0). Its inset is a tenth of the size on each side, so it covers 80% of the
    // disc's width.
    RectTransform* faceRect = Widgets::MakeFill(faceHolder, "Face");
    faceRect->SetOffsetMin({size * 0.1f, size * 0.1f});
    faceRect->SetOffsetMax({-size * 0.1f, -size * 0.1f});
    Image* face = Widgets::AddImage(faceRect, Color::White());
    face->preserveAspect = true;
    face->raycastTarget = false;
    // A starting picture for the face, which LoadCharacter leaves alone when the fighter's face
    // index is 0.
    if (GameData* data = GameData::Instance(); data && !data->Faces.empty()) face->drawing = data->Faces[0].FaceSprite;
    avatar->faceHolder = faceHolder->gameObject();

    const float icon = size * 0.55f;
    // The weapon hangs at the lower corner on the bracket's inner side: right for the left half,
    // left for the right half.
    Image* weapon = Widgets::AddImage(
        Widgets::MakeRect(root, "weaponIcon", {isLeft ? 1.0f : 0.0f, 0}, {isLeft ? -icon * 0.25f : icon * 0.25f, -4},
                          {icon, icon}),
        Color::White());
    weapon->preserveAspect = true;
    weapon->raycastTarget = false;
    avatar->weaponIcon = weapon;

    RectTransform* crown = Widgets::MakeRect(root, "gokuTocDai", {0.5f, 1}, {0, size * 0.3f}, {size * 0.5f, size * 0.5f});
    Image* crownArt = Widgets::AddImage(crown, Palette::Gold);
    crownArt->drawing = MenuIcons::Trophy();
    crownArt->preserveAspect = true;
    crownArt->raycastTarget = false;
    avatar->gokuTocDai = crown->gameObject();

    // A translucent veil with an X. It covers the fighter without replacing it, so a beaten
    // fighter can still be recognised.
    RectTransform* lose = Widgets::MakeFill(root, "loseImage");
    Widgets::AddImage(lose, Palette::Night.WithAlpha(0.6f), size / 2)->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeFill(lose, "Mark"), "X", size * 0.7f, Palette::Red)->raycastTarget = false;
    avatar->loseImage = lose->gameObject();

    RectTransform* ask = Widgets::MakeFill(root, "askImage");
    // The pointer has to be the first child of askImage and the chevron the first child of the
    // pointer, because SetQuestionImage finds both by position. The disc and the question mark
    // stay outside the pointer and are therefore not mirrored.
    RectTransform* pointer = Widgets::MakeRect(ask, "Pointer", {0.5f, 0.5f}, {0, 0}, {size, size});
    Widgets::AddText(Widgets::MakeRect(pointer, "Chevron", {1, 0.5f}, {size * 0.32f, 0}, {size * 0.3f, size * 0.5f}),
                     ">", size * 0.36f, Palette::Muted, TextAnchor::MiddleCenter, true)
        ->raycastTarget = false;
    Image* disc = Widgets::AddImage(Widgets::MakeFill(ask, "Disc"), Palette::Panel, size / 2);
    disc->outlineWidth = 2;
    disc->outlineColor = Palette::Muted.WithAlpha(0.6f);
    disc->raycastTarget = false;
    Widgets::AddTitle(Widgets::MakeFill(ask, "Mark"), "?", size * 0.55f, Palette::Muted)->raycastTarget = false;
    avatar->askImage = ask->gameObject();

    // Built inside the screen's build scope: the helper turns the mark when the scope ends.
    root->gameObject()->AddComponent<AvatarHelper>()->IsLeft = isLeft;
    // Comes last because it switches the parts assigned above; it leaves only the question mark
    // visible.
    avatar->SetCharacterData(nullptr, State::Ask);
    return avatar;
}

// Hides the face picture rather than its holder; LoadCharacter switches that same child back on.
// The badge's root stays active, so anything else attached to it, such as the menu's player ring,
// remains visible.
void TournamentAvatar::HideAll() {
    if (avatarImage) avatarImage->gameObject()->SetActive(false);
    if (weaponIcon) weaponIcon->gameObject()->SetActive(false);
    Show(askImage, false);
    Show(loseImage, false);
    if (faceHolder && faceHolder->transform()->GetChild(0)) faceHolder->transform()->GetChild(0)->gameObject()->SetActive(false);
    Show(gokuTocDai, false);
}

// With a null character, Win shows nothing and Lose shows only the defeat mark, yet the state is
// recorded all the same.
void TournamentAvatar::SetCharacterData(const TournamentCharacter* character, State state) {
    HideAll();
    state_ = state;
    switch (state) {
    case State::Ask: Show(askImage, true); break;
    case State::Win:
        if (character) LoadCharacter(*character);
        break;
    case State::Lose:
        if (character) LoadCharacter(*character);
        Show(loseImage, true);
        break;
    }
}

// Only switches parts on and fills them. It does not hide the question mark, the defeat mark or an
// earlier crown, so it relies on HideAll having run first, as it does in SetCharacterData.
void TournamentAvatar::LoadCharacter(const TournamentCharacter& character) {
    GameData* data = GameData::Instance();
    if (avatarImage) avatarImage->gameObject()->SetActive(true);
    if (weaponIcon) weaponIcon->gameObject()->SetActive(true);
    // Without the catalogue the disc and weapon appear with the look they already had, and the
    // face stays hidden.
    if (!data) return;
    const CharacterPicker& p = character.picker;
    if (weaponIcon && Inside(p.weaponIndex, data->Weapons)) weaponIcon->drawing = data->Weapons[static_cast<size_t>(p.weaponIndex)].Icon;
    if (avatarImage && Inside(p.colorIndex, data->Colors)) avatarImage->color = data->Colors[static_cast<size_t>(p.colorIndex)].Body;
    Transform* faceRect = faceHolder ? faceHolder->transform()->GetChild(0) : nullptr;
    if (!faceRect) return;
    faceRect->gameObject()->SetActive(true);
    // Face 0 (a random face) keeps the picture the place already shows.
    if (p.faceIndex != 0 && Inside(p.faceIndex, data->Faces)) {
        if (auto* face = faceRect->gameObject()->GetComponent<Image>()) face->drawing = data->Faces[static_cast<size_t>(p.faceIndex)].FaceSprite;
        // Sits inside the branch for a specific face, so with face 0 the crown stays as HideAll
        // left it.
        Show(gokuTocDai, p.faceIndex == Constants::GOKU_TOCDAI_INDEX);
    }
}

// Mirrors the pointer by a negative x scale, which carries the chevron from the right edge to the
// left one. The scale is set to 1 or -1 rather than multiplied, so repeated calls do not flip it
// back.
void TournamentAvatar::SetQuestionImage(bool isLeft) {
    Transform* mark = askImage ? askImage->transform()->GetChild(0) : nullptr;
    if (!mark) return;
    Vector3 scale = mark->localScale();
    scale.x = isLeft ? 1.0f : -1.0f;
    mark->SetLocalScale(scale);
    // Mirroring moves the pointer to the inner side; glyphs are not mirrored, so it turns itself.
    if (Transform* chevron = mark->GetChild(0))
        if (auto* text = chevron->gameObject()->GetComponent<Text>()) text->text = isLeft ? ">" : "<";
}

} // namespace vf
