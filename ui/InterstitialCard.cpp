/*
 * Builds a timed full-screen promotion and makes sure its end is reported once. Build picks the
 * promotion, fills the shared ad frame with its picture and text, and starts the countdown that
 * Update runs down and Refresh displays. Timeout, back key, tap, close button and destruction all
 * lead to Close, which uses the stored callback as its mark that the card is still open.
 * BuildArenas also keeps a starting position between cards, so the arenas shown change.
 */
#include "ui/InterstitialCard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/graphics/Art.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/GameData.h"
#include "ui/AdCards.h"
#include "ui/AdCardFrame.h"
#include "ui/MenuIcons.h"
#include "ui/Widgets.h"

namespace vf {
namespace {

struct Promo {
    const char* title;
    const char* tagline;
    Color band;
};

// The entries are in the order of the switch in Build: 0 is survival, 1 the arenas, 2 the
// tournament. Text and picture are chosen separately from the same number, so both places must
// change together.
constexpr Promo kPromotions[InterstitialCard::kPromos] = {
    {"SURVIVAL", "One life. How many fighters can you knock down in a row?", Palette::Red},
    {"PICK YOUR ARENA", "Every arena changes the fight. Choose one on the selection screen.", Palette::Blue},
    {"TOURNAMENT", "Eight fighters, three rounds, one trophy. Can you take it home?", Palette::Gold},
};

// The pivot is moved to the middle so that `position` gives the picture's centre. The picture
// ignores the pointer and leaves taps to the card behind it.
Image* AddPicture(RectTransform* parent, const std::string& name, Vector2 position, Vector2 size,
                  std::shared_ptr<const VectorDrawing> drawing) {
    RectTransform* rect = Widgets::MakeRect(parent, name, {0.5f, 0.5f}, position, size);
    rect->SetPivot({0.5f, 0.5f});
    Image* image = Widgets::AddImage(rect, Color::White());
    image->drawing = std::move(drawing);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A framed arena picture with its name under it.
void AddArena(RectTransform* parent, const MapData& map, float x) {
    RectTransform* frame = Widgets::MakeRect(parent, "Arena_" + map.Name, {0.5f, 0.5f}, {x, 20}, {270, 190});
    frame->SetPivot({0.5f, 0.5f});
    Image* back = Widgets::AddImage(frame, Palette::Ink, 18);
    back->raycastTarget = false;
    // The inner picture is 20 units narrower than its frame and raised by 14, which leaves room
    // for the name at the bottom. It is stretched to fill that area.
    Image* picture = AddPicture(frame, "Picture", {0, 14}, {250, 140}, map.Icon);
    picture->preserveAspect = false;
    Widgets::AddTitle(Widgets::MakeRect(frame, "Name", {0.5f, 0}, {0, 6}, {260, 34}), map.Name, 26);
}

void BuildArenas(RectTransform* art) {
    auto catalogue = GameData::LoadCatalogue();
    // At least two entries are needed, the random choice and one arena. This also keeps `arenas`
    // above zero for the remainders taken below.
    if (!catalogue.Ok() || (*catalogue)->Maps.size() < 2) return;
    const std::vector<MapData>& maps = (*catalogue)->Maps;
    // Three arenas spread over the list (entry 0 is the random choice, not an arena), a different
    // three each time the promotion comes round.
    const size_t arenas = maps.size() - 1;
    static thread_local size_t s_first = 0;
    // With 9 arenas the step is 3: the first card shows entries 1, 4 and 7, the next one 2, 5 and
    // 8. With fewer than three arenas the step is held at 1 and the remainder repeats some, so two
    // arenas give 1, 2, 1.
    const size_t step = std::max<size_t>(1, arenas / 3);
    for (size_t i = 0; i < 3; ++i)
        AddArena(art, maps[1 + (s_first + i * step) % arenas], (static_cast<float>(i) - 1) * 300);
    s_first = (s_first + 1) % arenas;
}

void BuildSurvival(RectTransform* art) {
    Image* course = AddPicture(art, "Course", {0, 20}, {520, 230}, Art::Drawing("Maps/survival"));
    course->preserveAspect = false;
}

void BuildTournament(RectTransform* art) {
    AddPicture(art, "Trophy", {0, 26}, {200, 200}, MenuIcons::Trophy());
    auto catalogue = GameData::LoadCatalogue();
    if (!catalogue.Ok()) return;
    // Rival faces on each side of the trophy (entry 0 is the random choice, not a face).
    const std::vector<FaceData>& faces = (*catalogue)->Faces;
    const float xs[] = {-340, -200, 200, 340};
    // Entry 0 is skipped by reading i + 1, and the loop ends early when the catalogue is short:
    // with three faces only the two on the left appear.
    for (size_t i = 0; i < 4 && i + 1 < faces.size(); ++i) {
        // Each face on a head in a side's colour, as the fighters wear them.
        RectTransform* head = Widgets::MakeRect(art, "Rival" + std::to_string(i), {0.5f, 0.5f}, {xs[i], 10}, {118, 118});
        head->SetPivot({0.5f, 0.5f});
        // A radius of 59 is half of the 118 side, which makes the square a circle. The first two
        // heads are blue and lie left of the trophy, the others are red and lie right.
        Image* disc = Widgets::AddImage(head, i < 2 ? Palette::Blue : Palette::Red, 59);
        disc->outlineWidth = 5;
        disc->outlineColor = Palette::Ink;
        disc->raycastTarget = false;
        AddPicture(head, "Face", {0, 0}, {100, 100}, faces[i + 1].Icon);
    }
}

} // namespace

InterstitialCard* InterstitialCard::Build(Transform* parent, int promo, float seconds, std::function<void()> closed) {
    BuildScope scope;
    // The double remainder also handles negative numbers, for which C++ gives a negative
    // remainder: -1 becomes -1 + 3 = 2, the last promotion.
    const Promo& shown = kPromotions[((promo % kPromos) + kPromos) % kPromos];
    AdCardFrame frame = AdCardFrame::Make(parent, "InterstitialAd", shown.title, shown.band);
    auto* card = frame.root->gameObject()->AddComponent<InterstitialCard>();
    // The lower limit of 0.1 keeps seconds_ above zero, because Refresh divides by it. It also
    // lets a card asked for with zero or negative time start as open.
    card->seconds_ = card->left_ = std::max(seconds, 0.1f);
    card->closed_ = std::move(closed);

    switch (((promo % kPromos) + kPromos) % kPromos) {
    case 0: BuildSurvival(frame.art); break;
    case 1: BuildArenas(frame.art); break;
    default: BuildTournament(frame.art); break;
    }
    Widgets::AddText(Widgets::MakeRect(frame.panel, "Tagline", {0.5f, 0}, {0, 96}, {900, 44}), shown.tagline, 30);

    Button* close = frame.AddCloseButton("closeAdButton");
    close->focusFirst = true;
    close->onClick.Subscribe([card] { card->Close(); });

    RectTransform* track = Widgets::MakeRect(frame.panel, "TimeTrack", {0.5f, 0}, {0, 40}, {700, 16});
    Widgets::AddImage(track, Palette::Ink.WithAlpha(0.6f), 8)->raycastTarget = false;
    Image* bar = Widgets::AddImage(Widgets::MakeFill(track, "TimeBar"), shown.band, 8);
    bar->raycastTarget = false;
    bar->type = Image::Type::Filled;
    card->timeBar = bar;
    card->timeText = Widgets::AddText(Widgets::MakeRect(frame.panel, "TimeText", {1, 0}, {-40, 30}, {220, 36}), "", 22,
                                      Palette::Muted, TextAnchor::MiddleRight);
    // Update compares against this frame number. Refresh then fills in the bar and the text at
    // once, so the first frame does not show an empty label.
    card->builtFrame_ = Time::frameCount();
    card->Refresh();
    return card;
}

// Once Close has set left_ to 0 the first test stops any further countdown or key handling, even
// if the object lives on for a while.
void InterstitialCard::Update() {
    // The frame that put the card up has had its input: a key pressed in it was for the game.
    if (left_ <= 0 || Time::frameCount() == builtFrame_) return;
    left_ -= Time::unscaledDeltaTime();
    Refresh();
    if (left_ <= 0 || Input::GetKeyDown(Key::Back)) Close();
}

void InterstitialCard::Refresh() {
    if (timeBar) timeBar->fillAmount = std::clamp(left_ / seconds_, 0.0f, 1.0f);
    // Rounding up shows 5 for 4.2 seconds left and reaches 0 only when the time has run out.
    if (timeText) timeText->text = "Closes in " + std::to_string(static_cast<int>(std::ceil(std::max(left_, 0.0f))));
}

void InterstitialCard::OnPointerClick(PointerEventData&) { Close(); }

void InterstitialCard::OnDestroy() {
    // A card taken away some other way still tells the network it is gone.
    Close();
}

// Can be called repeatedly: the first call takes the callback and later ones return early. The
// `closed` given to Build must therefore be callable, since an empty one reads as already closed.
void InterstitialCard::Close() {
    left_ = 0;
    if (!closed_) return;
    // The member is emptied before the callback runs, so a callback that leads back into Close
    // finds nothing to call and cannot report the end twice.
    std::function<void()> closed = std::move(closed_);
    closed_ = nullptr;
    closed();
    // The object may already be on its way out, for example because the callback asked for it, and
    // then no second request is made.
    if (!gameObject()->IsDestroyRequested()) Runtime::Current().Destroy(gameObject());
}

} // namespace vf
