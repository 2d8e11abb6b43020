/*
 * Checks a fighter's face, colours, weapon and face mirroring by calling its setters and reading
 * back the renderers and child objects they change. Every test starts from a fighter added after
 * the game data is on the session object, and the expected faces and colours are looked up in that
 * same data, not written out here. A setting or steering value is changed on a live fighter, so
 * several checks depend on what the step before left behind.
 */
#include "RigFixture.h"

#include "core/appearance/CharacterFace.h"
#include "core/appearance/CharacterGameSkin.h"
#include "core/appearance/SkinOrientation.h"
#include "core/rig/CharacterWeapon.h"
#include "platform/graphics/SpriteRenderer.h"
#include "progression/Constants.h"
#include "progression/GameData.h"
#include "progression/SaveGameData.h"

namespace vf::test {
namespace {

class AppearanceTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        session->gameObject()->AddComponent<GameData>();
        data = GameData::Instance();
        ASSERT_NE(data, nullptr);
        // Entry 0 stands for a random face, so more than two entries leave at least two real faces
        // to draw from.
        ASSERT_GT(data->Faces.size(), 2u);
        fighter = AddFighter(false, 0);
    }
    // Starts at 1 to skip the random entry. The -1 for "none found" fails the caller's ASSERT_GE
    // before it can be used as an index.
    int FullHeadFace() const {
        for (size_t i = 1; i < data->Faces.size(); ++i)
            if (data->Faces[i].FullHead) return static_cast<int>(i);
        return -1;
    }
    // Also passes over the special face, because the test expects an ordinary face to show no
    // decoration.
    int OrdinaryFace() const {
        for (size_t i = 1; i < data->Faces.size(); ++i)
            if (!data->Faces[i].FullHead && static_cast<int>(i) != Constants::GOKU_TOCDAI_INDEX) return static_cast<int>(i);
        return -1;
    }

    GameData* data = nullptr;
    Character* fighter = nullptr;
};

TEST_F(AppearanceTest, RandomFaceOfTheComputerIsNeverTheRandomEntry) {
    // The face is drawn at random, so one call would prove little; each of the 200 draws must fall
    // between 1 and size - 1.
    for (int i = 0; i < 200; ++i) {
        fighter->SetFace({0, 0, 0}, true);
        ASSERT_GE(fighter->characterFace->currentFace(), 1);
        ASSERT_LT(fighter->characterFace->currentFace(), static_cast<int>(data->Faces.size()));
    }
}

TEST_F(AppearanceTest, ColourPairTintsBodyAndOutlinesFollowTheSettingInTheirColour) {
    const ColorData& colour = data->Colors[3];
    fighter->SetColor({3, 0, 0});
    CharacterGameSkin* skin = fighter->characterColor;
    ASSERT_FALSE(skin->bodys.empty());
    EXPECT_EQ(skin->bodys[0]->color, colour.Body);
    EXPECT_EQ(skin->couplings[0]->color, colour.Body);
    EXPECT_EQ(skin->outlines[0]->color, colour.Outline);

    // No second SetColor follows: changing the setting alone must reach the outlines already on
    // the fighter.
    SaveGameData::Outline().SetValue(false);
    for (SpriteRenderer* s : skin->outlines) EXPECT_FALSE(s->gameObject()->activeSelf());
    EXPECT_EQ(skin->outlines[0]->color, colour.Outline) << "hidden outlines keep their colour";
    SaveGameData::Outline().SetValue(true);
    for (SpriteRenderer* s : skin->outlines) {
        EXPECT_TRUE(s->gameObject()->activeSelf());
        EXPECT_EQ(s->color, colour.Outline);
    }
}

TEST_F(AppearanceTest, FullHeadFaceHidesTheHeadOutlineAndTheSpecialFaceWearsItsDecoration) {
    int full = FullHeadFace(), ordinary = OrdinaryFace();
    ASSERT_GE(full, 1);
    ASSERT_GE(ordinary, 1);
    CharacterFace* face = fighter->characterFace;
    face->SetFace(full);
    EXPECT_FALSE(face->headOutLine->enabled());
    // Going from the full-head face to an ordinary one proves that the head outline comes back,
    // not just that it can be hidden.
    face->SetFace(ordinary);
    EXPECT_TRUE(face->headOutLine->enabled());
    EXPECT_FALSE(face->GokuTocdai->activeSelf());
    face->SetFace(Constants::GOKU_TOCDAI_INDEX);
    EXPECT_TRUE(face->GokuTocdai->activeSelf());
    EXPECT_EQ(face->FaceHolder->gameObject()->GetComponent<SpriteRenderer>()->drawing,
              data->Faces[static_cast<size_t>(Constants::GOKU_TOCDAI_INDEX)].FaceSprite);
}

TEST_F(AppearanceTest, WeaponChoiceShowsExactlyOneChildAndOutOfRangeChangesNothing) {
    Transform* holder = fighter->characterWeapon->weaponHolder;
    // The checks below read children 0 and 1 as "a" and "b", which holds only while the holder
    // starts without children.
    GameObject::Create("a", holder);
    GameObject::Create("b", holder);
    fighter->SetWeapon(1);
    EXPECT_FALSE(holder->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(holder->GetChild(1)->gameObject()->activeSelf());
    // Index 7 is past both children, and the earlier choice must stay visible instead of
    // everything being hidden.
    fighter->SetWeapon(7);
    EXPECT_TRUE(holder->GetChild(1)->gameObject()->activeSelf());
}

TEST_F(AppearanceTest, FaceTurnsToTheLastSteeringAndVerticalSteeringMirrorsIt) {
    SkinOrientation* turn = fighter->characterFace->FaceHolder->gameObject()->GetComponent<SkinOrientation>();
    SpriteRenderer* sprite = fighter->characterFace->FaceHolder->gameObject()->GetComponent<SpriteRenderer>();
    ASSERT_NE(turn, nullptr);
    Step(); // takes its sprite when it starts
    struct Case {
        Vector2 steering;
        bool mirrored;
    };
    // The order matters: a zero steering keeps the mirroring of the case before it, so {0, 0} is
    // expected true after {0, 1} and false after {0.8, 0.6}.
    for (Case c : {Case{{1, 0}, false}, Case{{-1, 0}, true}, Case{{0, 1}, true}, Case{{0, 0}, true}, Case{{0.8f, 0.6f}, false},
                   Case{{0, 0}, false}}) {
        fighter->playerDirection->direction = c.steering;
        // Called by hand with no step in between, so the direction set above is the one it reads.
        turn->inclineTime();
        EXPECT_EQ(sprite->flipX, c.mirrored) << c.steering.x << "," << c.steering.y;
    }
}

} // namespace
} // namespace vf::test
