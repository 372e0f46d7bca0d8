// Kills' rewards: coins by class from the pool, a boss's coins flown to the ship, the power-up
// draw, and the coin's life (glide, pick-up counted once, drift out of view, back to the pool).
#include "support/CombatFixture.hpp"

#include "bosses/Boss.hpp"
#include "content/Pickups.hpp"
#include "core/EventManager.hpp"
#include "core/PrefsManager.hpp"
#include "enemies/Coin.hpp"
#include "level/Drop.hpp"
#include "enemies/Enemy.hpp"
#include "platform/physics/CircleCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "combat/Health.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::CombatFixture;

/// Counts copies of itself that were built.
struct Made : host::Component {
    // The counter belongs to the fixture, so it outlasts the copies and can be set back to zero
    // between runs.
    explicit Made(int* n) : count(n) {}
    int* count;
    void OnCreate() override { ++*count; }
};

// Sets up a ship tagged "Player", a pool of coins and a Drop. The tests kill nothing themselves:
// they raise ObjectDestroyed on the EventManager with a wreck, then look at the active coins, the
// pick-up total and the number of power-ups built.
class DropTest : public CombatFixture {
protected:
    DropTest() {
        RegisterPickups(engine);
        engine.templates().Register("Bonus", [this](host::Entity& e) { e.Add<Made>(&bonuses); });
        MainCamera();
        pools = &MakePools({std::string(content::kCoin)}, 4);
        host::Entity& s = scene().CreateEntity("Ship");
        s.tag = "Player";
        // The default wreck lies at (2, 1), so its coins drift left above the ship. The lowest
        // coin edge is at 1 - 0.2 - 0.2 = 0.6 and the top of the ship at 0.3, so they pass without
        // being picked up.
        s.SetPosition({-6, 0, 0});
        s.Add<host::CircleCollider2D>().radius = 0.3f;
        ship = &s;
        drop = &scene().CreateEntity("Drop").Add<Drop>();
        drop->coin = std::string(content::kCoin);
        drop->bonuses = {"Bonus"};
        Frames(1);
        engine.Service<LevelEvents>().OnCoinPickUp.Subscribe<&DropTest::PickedUp>(this);
    }
    // The subscription holds a plain pointer to this fixture, so it has to end before the fixture
    // does.
    ~DropTest() override { engine.Service<LevelEvents>().OnCoinPickUp.Unsubscribe<&DropTest::PickedUp>(this); }
    void PickedUp(int value) { picked += value; }

    /// A wreck at `at`: an enemy ship of `type`, a boss, or (neither) a bare part tagged "Enemy".
    host::Entity& Wreck(std::optional<Enemy::Types> type, bool boss = false, host::Vec3 at = {2, 1, 0}) {
        host::Entity& e = scene().CreateEntity("Wreck");
        e.tag = "Enemy";
        e.SetPosition(at);
        e.SetActive(false);  // a dead ship: its own behaviour plays no part
        if (type) e.Add<Enemy>().type = *type;
        if (boss) {
            e.Add<Health>();
            e.Add<Boss>();
        }
        return e;
    }
    // Active pooled objects are the coins still in play, whether gliding, drifting or flying to
    // the ship. References whose entity is gone are skipped.
    std::vector<Coin*> ActiveCoins() {
        std::vector<Coin*> out;
        for (const auto& pool : pools->poolsList())
            for (const host::EntityRef& ref : pool->pooledObjects)
                if (host::Entity* e = ref.Get(); e && e->activeSelf()) out.push_back(e->Get<Coin>());
        return out;
    }

    Pools* pools = nullptr;
    host::Entity* ship = nullptr;
    Drop* drop = nullptr;
    int bonuses = 0;
    // Sum of the values announced by OnCoinPickUp, kept apart from the stored balance so that the
    // tests can compare the two.
    int picked = 0;
};

TEST_F(DropTest, CoinsByClassAndNoneForEscapesOrBareParts) {
    drop->bonusDropEnabled = false;
    struct Case {
        std::optional<Enemy::Types> type;
        bool boss;
        bool byPlayer;
        std::size_t coins;
    };
    // The last row repeats the Cruiser with byPlayer false: the same ship that pays 10 coins when
    // shot pays none when it escapes.
    const Case cases[] = {
        {Enemy::Types::Fighter, false, true, 2}, {Enemy::Types::Frigate, false, true, 5},
        {Enemy::Types::Cruiser, false, true, 10}, {Enemy::Types::Turret, false, true, 3},
        {std::nullopt, true, true, 40},          {std::nullopt, false, true, 0},
        {Enemy::Types::Cruiser, false, false, 0},
    };
    for (const Case& c : cases) {
        // Clears the coins of the case before. Otherwise the Frigate's 5 would be counted together
        // with the Fighter's 2.
        for (Coin* coin : ActiveCoins()) coin->Reset();
        engine.Service<EventManager>().ObjectDestroyed(&Wreck(c.type, c.boss), c.byPlayer);
        EXPECT_EQ(ActiveCoins().size(), c.coins) << "type " << (c.type ? static_cast<int>(*c.type) : -1)
                                                 << " boss " << c.boss << " by player " << c.byPlayer;
    }
}

TEST_F(DropTest, ScatteredCoinsGlideToTheSquareAroundTheWreckThenDriftLeftOutOfViewUncounted) {
    drop->bonusDropEnabled = false;
    const int before = engine.Service<PrefsManager>().Coins();
    engine.Service<EventManager>().ObjectDestroyed(&Wreck(Enemy::Types::Cruiser), true);
    const std::vector<Coin*> coins = ActiveCoins();
    ASSERT_EQ(coins.size(), 10u);
    // The farthest landing point is a corner of the square, 0.2 * sqrt(2) = 0.283 units away,
    // which takes 0.14 s at 2 units per second.
    RunFor(0.2);  // the square's half side is the coin's radius, 0.2: glides of at most 0.14 s
    bool spread = false;
    for (Coin* c : coins) {
        EXPECT_TRUE(c->spawned());
        const host::Vec3 p = c->entity().position();
        EXPECT_LE(std::abs(p.x - 2), 0.2f + 0.02f);  // the drift has begun: 0.01 units so far
        // The drift is horizontal, so the height gets only a rounding tolerance while x is also
        // allowed the distance drifted.
        EXPECT_LE(std::abs(p.y - 1), 0.2f + 1e-4f);
        spread |= std::abs(p.x - 2) > 0.01f;
    }
    EXPECT_TRUE(spread) << "the coins of one kill land apart";
    const float x = coins[0]->entity().position().x;
    RunFor(1);
    EXPECT_LT(coins[0]->entity().position().x, x - 0.1f) << "a landed coin drifts left";
    RunFor(30);  // well past the left edge, 8.9 units from the wreck
    EXPECT_TRUE(ActiveCoins().empty()) << "coins out of view are back in their pool";
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), before);
    EXPECT_EQ(picked, 0);
}

TEST_F(DropTest, APauseOfAnyLengthLeavesEveryDriftingCoinAsItWas) {
    drop->bonusDropEnabled = false;
    engine.Service<EventManager>().ObjectDestroyed(&Wreck(Enemy::Types::Cruiser), true);
    RunFor(1);  // landed and drifting
    struct Motion {
        host::Vec3 at;
        // The pending force is compared too: a push added on every paused tick would pile up there
        // while position and velocity still looked unchanged.
        host::Vec2 velocity, force;
    };
    const auto motions = [this] {
        std::vector<Motion> out;
        // Coins are listed in pool order, so the same index means the same coin before and after a
        // pause.
        for (Coin* c : ActiveCoins()) {
            const auto* body = c->entity().Get<host::Rigidbody2D>();
            out.push_back({c->entity().position(), body->velocity, body->pendingForce()});
        }
        return out;
    };
    for (int pause : {1, 30, 600}) {  // ticks: one, half a second, ten seconds
        const std::vector<Motion> before = motions();
        ASSERT_EQ(before.size(), 10u);
        engine.clock().timeScale = 0;
        Frames(pause);  // game time stands still
        engine.clock().timeScale = 1;
        const std::vector<Motion> after = motions();
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Compared exactly, without a tolerance, since a paused coin must not change even by a
            // rounding step.
            EXPECT_EQ(after[i].at, before[i].at) << "coin " << i << " after a pause of " << pause << " ticks";
            EXPECT_EQ(after[i].velocity, before[i].velocity) << "coin " << i << " after a pause of " << pause << " ticks";
            EXPECT_EQ(after[i].force, before[i].force) << "coin " << i << " after a pause of " << pause << " ticks";
        }
        // Lets the coins move on, so each longer pause starts from a new state.
        RunFor(0.1);
    }
}

TEST_F(DropTest, ACoinCountsOnceAtTheFirstTouchEvenWhileGlidingThenFliesIntoTheShip) {
    drop->bonusDropEnabled = false;
    const int before = engine.Service<PrefsManager>().Coins();
    const int totalBefore = engine.Service<PrefsManager>().TotalCoins();
    // The wreck lies at the ship's centre, so its two coins touch the ship while they are still
    // gliding outwards.
    engine.Service<EventManager>().ObjectDestroyed(&Wreck(Enemy::Types::Fighter, false, {-6, 0, 0}), true);  // on the ship
    Frames(2);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), before + 2);
    EXPECT_EQ(engine.Service<PrefsManager>().TotalCoins(), totalBefore + 2);
    // The ship leaves and comes back over the coins while they fly to it: nothing more counts.
    ship->SetPosition({-5, 0, 0});
    // One unit is more than the two radii together, 0.3 + 0.2 = 0.5, so this frame ends the
    // contact and the return makes a new one.
    Frames(1);
    ship->SetPosition({-6, 0, 0});
    RunFor(1);
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), before + 2);
    EXPECT_TRUE(ActiveCoins().empty()) << "coins that reach the ship return to their pool";
}

TEST_F(DropTest, APickUpAtTheLargestBalanceKeepsIt) {
    drop->bonusDropEnabled = false;
    // Adding even one coin to this balance would overflow an int, so the sum has to stop at the
    // maximum.
    engine.Service<PrefsManager>().SetCoins(std::numeric_limits<int>::max());
    engine.Service<EventManager>().ObjectDestroyed(&Wreck(Enemy::Types::Fighter, false, {-6, 0, 0}), true);  // on the ship
    Frames(2);
    // The pick-ups are still announced in full, although the balance cannot grow.
    EXPECT_EQ(picked, 2);
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), std::numeric_limits<int>::max());
}

TEST_F(DropTest, ABossSendsFortyCoinsToTheShipEachCountedOnceOnArrival) {
    drop->bonusDropEnabled = false;
    const int before = engine.Service<PrefsManager>().Coins();
    engine.Service<EventManager>().ObjectDestroyed(&Wreck(std::nullopt, true, {3, 2, 0}), true);
    ASSERT_EQ(ActiveCoins().size(), 40u);
    // At 10 units per second a coin covers about 0.17 units in a frame, far short of the ship.
    Frames(1);
    EXPECT_EQ(picked, 0) << "nothing counts before a coin arrives";
    // The flight from (3, 2) to (-6, 0) takes about 0.92 s, which leaves more than half a second
    // to spare.
    RunFor(1.5);  // 9.2 units at 10 units per second
    EXPECT_EQ(picked, 40);
    EXPECT_EQ(engine.Service<PrefsManager>().Coins(), before + 40);
    EXPECT_TRUE(ActiveCoins().empty());
    // A further second shows that no coin is counted again after its arrival.
    RunFor(1);
    EXPECT_EQ(picked, 40);
}

TEST_F(DropTest, FourKillsInAHundredLeaveAPowerUpFromTheSeededGenerator) {
    drop->coinsDropEnabled = false;
    constexpr int kKills = 5000;
    auto run = [&](std::uint32_t seed) {
        // Seed and counter are both reset, so a second run with the same seed must end on the same
        // number.
        random.SetSeed(seed);
        bonuses = 0;
        // One wreck serves for all the events of a run, as raising ObjectDestroyed here only
        // reports a kill.
        host::Entity& wreck = Wreck(std::nullopt);  // a bare part: power-ups, never coins
        for (int i = 0; i < kKills; ++i) engine.Service<EventManager>().ObjectDestroyed(&wreck, true);
        // If escapes also drew power-ups, the count would be near 400 and break the upper bound
        // below.
        for (int i = 0; i < kKills; ++i) engine.Service<EventManager>().ObjectDestroyed(&wreck, false);  // escapes: none
        return bonuses;
    };
    const int first = run(11);
    // 200 expected; three standard deviations are 41.
    EXPECT_GT(first, 159);
    // The deviation is sqrt(5000 * 0.04 * 0.96), about 13.9, so counts from 160 to 240 pass.
    EXPECT_LT(first, 241);
    EXPECT_EQ(run(11), first) << "the same seed gives the same drops";
    EXPECT_TRUE(ActiveCoins().empty());
}

struct PickUps {
    std::vector<DropType> seen;
    void Seen(DropType type) { seen.push_back(type); }
};

TEST_F(DropTest, APowerUpTouchedTwiceAnnouncesItselfOnceAndIsGoneAfterItsFlight) {
    PickUps heard;
    engine.Service<EventManager>().OnDropPickupEvent.Subscribe<&PickUps::Seen>(&heard);
    // Placed 0.1 units from the ship's centre, inside its radius of 0.3, so the first touch comes
    // without any movement.
    host::Entity* pickUp = scene().Instantiate(content::kPowerUpOverdrive, {-5.9f, 0, 0});
    ASSERT_NE(pickUp, nullptr);
    // A reference rather than the pointer, because the entity is removed during the test and the
    // reference then tests false.
    const host::EntityRef ref = pickUp->ref();
    Frames(2);
    ship->SetPosition({-3, 0, 0});
    Frames(1);
    // The second touch comes while the power-up is still in flight: the five frames up to the
    // check last about 0.08 s, against 0.241 s for the flight.
    ship->SetPosition({-6, 0, 0});
    Frames(2);
    engine.Service<EventManager>().OnDropPickupEvent.Unsubscribe<&PickUps::Seen>(&heard);
    EXPECT_THAT(heard.seen, testing::ElementsAre(DropType::Overdrive));
    RunFor(0.3);
    EXPECT_FALSE(ref) << "removed 0.241 s after the pick-up";
}

}  // namespace
