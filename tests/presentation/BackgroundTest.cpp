// The scrolling backdrop tiles, the backdrop choice and the picture cycler.
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/RenderWorld.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/render/VisualRandom.hpp"
#include "platform/scene/Scene.hpp"
#include "platform/ui/Image.hpp"
#include "presentation/BackgroundPicker.hpp"
#include "presentation/BackgroundControl.hpp"
#include "presentation/ChangeBackgrounds.hpp"
#include "support/EngineFixture.hpp"
#include "support/LogCapture.hpp"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

using host::Entity;

namespace {

class BackgroundTileTest : public testing_support::EngineFixture {
protected:
    // Tiles come from a registered template because a tile makes its successor from its own
    // template. The lambda reads `speed` at each instantiation, so a test that wants another speed
    // sets it before the first tile.
    BackgroundTileTest() {
        engine.templates().Register("Tile", [this](Entity& root) {
            root.tag = "Background";
            root.Add<host::BoxCollider2D>().size = {20, 12};
            auto& control = root.Add<BackgroundControl>();
            control.camera_SPD = speed;
        });
    }
    /// The camera's collider: `width` wide, centred at x.
    Entity& Camera(float x, float width) {
        Entity& e = scene().CreateEntity("Main Camera");
        e.tag = "MainCamera";
        e.localPosition = {x, 0, -10};
        // Tiles react to this collider, not to what a camera would draw, so its width stands for
        // the view.
        e.Add<host::BoxCollider2D>().size = {width, 10};
        return e;
    }
    // Sorted from left to right, so front() and back() are the ends of the strip and a successor
    // follows its predecessor.
    std::vector<Entity*> Tiles() {
        std::vector<Entity*> out;
        for (Entity* e : scene().FindAllWithTag("Background")) out.push_back(e);
        std::sort(out.begin(), out.end(), [](Entity* a, Entity* b) { return a->position().x < b->position().x; });
        return out;
    }
    float speed = -2;
};

TEST_F(BackgroundTileTest, ATileCentredAtZeroSpawnsItsSuccessorAtTwentyWhenItFirstTouchesTheCamera) {
    // A tile that stands still makes contact only when the test moves the camera, and the
    // successor's place can be checked exactly.
    speed = 0;
    Entity& strip = scene().CreateEntity("Strip");
    Entity* tile = scene().Instantiate("Tile", {0, 1, 4}, 0, &strip);
    tile->name = "Far tile";
    tile->localScale = {1, 1, 1};
    Entity& camera = Camera(40, 2);  // x 39..41: not touching
    RunFor(0.2);
    EXPECT_EQ(Tiles().size(), 1u);
    camera.localPosition.x = 8.5f;  // x 7.5..9.5 now overlaps the tile, which reaches 10
    RunFor(0.02);
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    Entity* next = tiles[1];
    // One tile width to the right of the first: 0 + 20. Height and depth are taken over unchanged.
    EXPECT_FLOAT_EQ(next->position().x, 20);
    EXPECT_FLOAT_EQ(next->position().y, 1);
    EXPECT_FLOAT_EQ(next->position().z, 4);
    EXPECT_EQ(next->name, "Far tile");
    EXPECT_EQ(next->parent(), &strip);
    // The copy must be able to spawn in its turn, or the strip would end after two tiles.
    EXPECT_TRUE(next->Get<BackgroundControl>()->spawnNew);
    RunFor(1);  // the contact goes on, and the copy does not reach the camera: no other copy
    EXPECT_EQ(Tiles().size(), 2u);
}

TEST_F(BackgroundTileTest, AScrollingStripStaysEdgeToEdgeOverTheViewAndDropsTilesThatLeftIt) {
    Camera(0, 24);
    scene().Instantiate("Tile", {0, 0, 0});
    // At 2 units a second, 120 s move the strip 240 units, twelve tile widths, so many handovers
    // are covered.
    for (int second = 1; second <= 120; ++second) {
        RunFor(1);
        const auto tiles = Tiles();
        ASSERT_FALSE(tiles.empty());
        SCOPED_TRACE(testing::Message() << "after " << second << " s");
        // The view (x -12..12) is covered without a gap, and the tiles sit one width apart.
        EXPECT_LE(tiles.front()->position().x - 10, -12 + 1e-3f);
        // The right half of the view rule: the last tile's centre plus half its width must reach
        // the view's edge at 12.
        EXPECT_GE(tiles.back()->position().x + 10, 12);
        // Exactly: a drift of a fraction of a pixel between neighbours opens a seam.
        for (std::size_t i = 1; i < tiles.size(); ++i)
            EXPECT_EQ(tiles[i]->position().x - tiles[i - 1]->position().x, 20);
        // A tile left of the view lives 10 s more: at 2 units per second, 20 units of strip.
        EXPECT_GE(tiles.front()->position().x, -12 - 10 - 20 - 2 * 1.0f - 1e-3f);
        // A tile first touches the view with its centre at 22 and puts its successor at 42; it
        // dies near -42. Centres 20 apart within those 84 units make at most five tiles.
        EXPECT_LE(tiles.size(), 5u);
    }
}

TEST_F(BackgroundTileTest, ATileWithoutSpawnNewScrollsAndDiesButSpawnsNothing) {
    Camera(0, 24);
    Entity* tile = scene().Instantiate("Tile", {0, 0, 0});
    // Cleared before any physics step has run, since the tile already overlaps the camera and
    // would spawn at its first contact.
    tile->Get<BackgroundControl>()->spawnNew = false;
    // The reference turns false once the entity is gone, whereas the raw pointer must not be used
    // after that.
    const host::EntityRef ref = tile->ref();
    RunFor(1);
    EXPECT_EQ(Tiles().size(), 1u);
    EXPECT_NEAR(tile->position().x, -2, 0.05f);
    // Its right edge leaves the camera's left edge (-12) at x = -22, after 11 s; it dies 10 s later.
    RunFor(19.5);
    // 20.5 s have passed, half a second short of the 11 + 10 s of its life. The next second takes
    // it past the end.
    EXPECT_TRUE(ref);
    RunFor(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Tiles().empty());
}

TEST_F(BackgroundTileTest, OnlyTheCamerasColliderCountsAndATileNotMadeFromATemplateSaysItCannotSpawn) {
    testing_support::LogCapture log;
    Entity& other = scene().CreateEntity("Enemy");
    // This collider covers the whole tile but lacks the camera's tag, so the contact must not
    // produce a successor.
    other.Add<host::BoxCollider2D>().size = {30, 30};
    scene().Instantiate("Tile", {0, 0, 0});
    RunFor(0.5);
    EXPECT_EQ(Tiles().size(), 1u);

    Entity& handMade = scene().CreateEntity("Hand-made tile");
    handMade.tag = "Background";
    handMade.localPosition = {100, 0, 0};
    handMade.Add<host::BoxCollider2D>().size = {20, 12};
    handMade.Add<BackgroundControl>().camera_SPD = 0;
    // The camera spans x 88 to 112 and so touches the hand-made tile but not the first one near 0.
    // The contact lasts many steps, yet the warning comes once.
    Camera(100, 24);
    RunFor(0.5);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Hand-made tile", "no template"}), 1);
}

class BackdropChoiceTest : public testing_support::EngineFixture {};

TEST_F(BackdropChoiceTest, OneOfTheBackdropsIsActivatedAndTheOthersKeepTheirState) {
    std::vector<int> chosen(3, 0);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        // Fixed seeds make the choices repeatable from run to run. The generator lives for one
        // pass only, so the scene is unloaded and the pointer withdrawn before the pass ends.
        host::VisualRandom random(seed);
        engine.Provide<host::VisualRandom>(&random);
        engine.LoadScene("Test");
        Entity& root = scene().CreateEntity("Backgrounds");
        std::vector<Entity*> options;
        for (int i = 0; i < 3; ++i) {
            Entity& b = scene().CreateEntity("Backdrop " + std::to_string(i), &root);
            // All options start inactive, so whichever is active after the frame was switched on
            // by the picker.
            b.SetActive(false);
            options.push_back(&b);
        }
        auto& control = root.Add<BackgroundPicker>();
        // The list is filled before the first frame, because the picker makes its choice during
        // it.
        for (Entity* b : options) control.backgrounds.push_back(b->ref());
        Frames(1);
        int active = 0;
        for (int i = 0; i < 3; ++i)
            if (options[static_cast<std::size_t>(i)]->activeSelf()) {
                ++active;
                ++chosen[static_cast<std::size_t>(i)];
            }
        EXPECT_EQ(active, 1) << "seed " << seed;
        scene().Unload();
        engine.Provide<host::VisualRandom>(nullptr);
    }
    // An even choice gives each backdrop about 10 of the 30 passes; more than 3 leaves room for
    // chance but catches an option that is hardly ever chosen.
    for (int n : chosen) EXPECT_GT(n, 3);
}

TEST_F(BackdropChoiceTest, AnEmptyListChoosesNothingAndSaysSo) {
    testing_support::LogCapture log;
    scene().CreateEntity("Backgrounds").Add<BackgroundPicker>();
    Frames(1);
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Backgrounds", "no backgrounds"}), 1);
}

class ChangeBackgroundsTest : public testing_support::EngineFixture {};

TEST_F(ChangeBackgroundsTest, ChangeCyclesThroughTheImagesStartingWithTheSecond) {
    Entity& picture = scene().CreateEntity("Picture");
    auto& sprite = picture.Add<host::SpriteRenderer>();
    // The picture already shows the first image, so the first change has to go to the second.
    // After the third the cycle wraps to the first.
    sprite.SetSprite("bg_0");
    auto& change = scene().CreateEntity("Switch").Add<ChangeBackgrounds>();
    change.images = {host::SpriteId::Of("bg_0"), host::SpriteId::Of("bg_1"), host::SpriteId::Of("bg_2")};
    change.background = picture.ref();
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(change.CallOperation("Change"));
        shown.emplace_back(sprite.sprite());
    }
    EXPECT_THAT(shown, testing::ElementsAre("bg_1", "bg_2", "bg_0", "bg_1"));
}

TEST_F(ChangeBackgroundsTest, AnImageWidgetCanBeTheBackgroundAndNothingToShowIsReportedOnce) {
    testing_support::LogCapture log;
    Entity& panel = scene().CreateEntity("Panel");
    auto& image = panel.Add<host::Image>();
    auto& change = scene().CreateEntity("Switch").Add<ChangeBackgrounds>();
    change.background = panel.ref();
    change.Change();
    change.Change();
    EXPECT_EQ(log.Count(host::LogLevel::Warning, {"Switch", "no images"}), 1);
    EXPECT_EQ(image.sprite(), "");
    change.images = {host::SpriteId::Of("menu_a"), host::SpriteId::Of("menu_b")};
    change.Change();
    // The second image, although Change() ran twice before: calls with an empty list do not
    // advance the cycle.
    EXPECT_EQ(image.sprite(), "menu_b");
}

}  // namespace
